#include "vt/devicescontrol/views/MaintenanceSettings.h"

#include "platform/UnhandledException.h"
#include "vt/common/AppPageType.h"
#include "vt/common/viewmodels/IMainFrameVm.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace Vt::DevicesControl::Views
{

MaintenanceSettings::MaintenanceSettings(Common::ViewModels::IMainFrameVm& mainFrame, bool hasMaintenancePage,
                                         QWidget* parent)
    : QWidget(parent), m_mainFrame(&mainFrame)
{
    setObjectName(QStringLiteral("maintenanceSettings"));
    auto* layout = new QVBoxLayout(this);
    m_logPaneSwitch = new QCheckBox(tr("Show the log"));
    m_logPaneSwitch->setObjectName(QStringLiteral("logPaneSwitch"));
    layout->addWidget(m_logPaneSwitch);
    auto* maintenance = new QPushButton(tr("Firmware update..."));
    maintenance->setObjectName(QStringLiteral("maintenanceButton"));
    maintenance->setEnabled(hasMaintenancePage);
    if (!hasMaintenancePage)
        maintenance->setToolTip(tr("Firmware update is not available in this version"));
    layout->addWidget(maintenance);
    layout->addStretch(1);

    connect(maintenance, &QPushButton::clicked, this, &MaintenanceSettings::Maintenance_Click);
    m_bindings.TwoWay(
        *m_mainFrame, m_mainFrame->cShowLogPaneProperty,
        [this] { m_logPaneSwitch->setChecked(m_mainFrame->ShowLogPane()); }, m_logPaneSwitch,
        &QCheckBox::toggled, [this] { m_mainFrame->SetShowLogPane(m_logPaneSwitch->isChecked()); });
}

void MaintenanceSettings::Maintenance_Click()
{
    // Not awaited: the frame leaves this page. A failure must not pass unseen.
    Platform::UnhandledException::Observe(
        m_mainFrame->NavigateTo(static_cast<std::int32_t>(Common::AppPageType::Maintenance)));
}

} // namespace Vt::DevicesControl::Views
