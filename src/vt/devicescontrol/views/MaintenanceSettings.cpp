/*
 * Lays out the log switch, the firmware source box and the button to the maintenance page, and
 * binds them to two view models. The log switch works both ways with the main frame. The source
 * box is bound one way from the settings view model, and its text goes back through
 * FirmwareBaseUrl_Edited, because a new source can be refused. The reason for a refusal arrives by
 * its own binding.
 */
#include "vt/devicescontrol/views/MaintenanceSettings.h"

#include "platform/UnhandledException.h"
#include "vt/common/AppPageType.h"
#include "vt/common/viewmodels/IMainFrameVm.h"
#include "vt/devicescontrol/viewmodels/IMaintenanceSettingsVm.h"
#include "vt/devicescontrol/views/DiscoverySettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Vt::DevicesControl::Views
{

// Both view models are kept as plain pointers that the bindings and slots use later, so they must
// outlive this widget.
MaintenanceSettings::MaintenanceSettings(Common::ViewModels::IMainFrameVm& mainFrame,
                                         ViewModels::IMaintenanceSettingsVm& settingsVm,
                                         bool hasMaintenancePage, QWidget* parent)
    : QWidget(parent), m_mainFrame(&mainFrame), m_settingsVm(&settingsVm)
{
    setObjectName(QStringLiteral("maintenanceSettings"));
    auto* layout = new QVBoxLayout(this);
    // Created without a parent, like the widgets below: adding them to the layout gives them to
    // this widget, which then deletes them.
    m_logPaneSwitch = new QCheckBox(tr("Show the log"));
    m_logPaneSwitch->setObjectName(QStringLiteral("logPaneSwitch"));
    layout->addWidget(m_logPaneSwitch);

    auto* sourceLabel = new QLabel(tr("Firmware source (web folder)"));
    layout->addWidget(sourceLabel);
    m_firmwareBaseUrl = new QLineEdit;
    m_firmwareBaseUrl->setObjectName(QStringLiteral("firmwareBaseUrl"));
    m_firmwareBaseUrl->setPlaceholderText(tr("https://..., Enter to use"));
    sourceLabel->setBuddy(m_firmwareBaseUrl);
    layout->addWidget(m_firmwareBaseUrl);
    m_refusal = DiscoverySettings::FaultLabel(QStringLiteral("firmwareBaseUrlRefusal"));
    m_refusal->setWordWrap(true);
    layout->addWidget(m_refusal);

    auto* maintenance = new QPushButton(tr("Firmware update..."));
    maintenance->setObjectName(QStringLiteral("maintenanceButton"));
    maintenance->setEnabled(hasMaintenancePage);
    if (!hasMaintenancePage)
        maintenance->setToolTip(tr("Firmware update is not available in this version"));
    layout->addWidget(maintenance);
    layout->addStretch(1);

    connect(maintenance, &QPushButton::clicked, this, &MaintenanceSettings::Maintenance_Click);
    // Qt emits editingFinished on Enter and when the box loses the focus, so half-typed text is
    // not sent on.
    connect(m_firmwareBaseUrl, &QLineEdit::editingFinished, this,
            &MaintenanceSettings::FirmwareBaseUrl_Edited);
    // textEdited comes from the user's typing and not from setText. The old reason thus goes as
    // soon as the text is being mended, while a text set by the binding leaves it alone.
    connect(m_firmwareBaseUrl, &QLineEdit::textEdited, m_refusal, &QWidget::hide);
    m_bindings.TwoWay(
        *m_mainFrame, m_mainFrame->cShowLogPaneProperty,
        [this] { m_logPaneSwitch->setChecked(m_mainFrame->ShowLogPane()); }, m_logPaneSwitch,
        &QCheckBox::toggled, [this] { m_mainFrame->SetShowLogPane(m_logPaneSwitch->isChecked()); });
    m_bindings.OneWay(
        *m_settingsVm, m_settingsVm->cFirmwareBaseUrlProperty,
        [this] { m_firmwareBaseUrl->setText(QString::fromStdString(m_settingsVm->FirmwareBaseUrl())); });
    // An empty reason means there is no refusal, and the label is hidden so that it takes no room
    // in the layout.
    m_bindings.OneWay(*m_settingsVm, m_settingsVm->cRefusalProperty,
                      [this]
                      {
                          m_refusal->setText(QString::fromStdString(m_settingsVm->Refusal()));
                          m_refusal->setVisible(!m_settingsVm->Refusal().empty());
                      });
}

void MaintenanceSettings::Maintenance_Click()
{
    // Not awaited: the frame leaves this page. A failure must not pass unseen.
    Platform::UnhandledException::Observe(
        m_mainFrame->NavigateTo(static_cast<std::int32_t>(Common::AppPageType::Maintenance)));
}

// The setter's result decides what the box shows. On true the stored value is read back, since it
// need not be the same as what was typed. The setText here emits neither editingFinished nor
// textEdited, so this method is not entered again.
void MaintenanceSettings::FirmwareBaseUrl_Edited()
{
    // A refused text stays in the box to be mended; a taken one shows as stored.
    if (m_settingsVm->SetFirmwareBaseUrl(m_firmwareBaseUrl->text().toStdString()))
        m_firmwareBaseUrl->setText(QString::fromStdString(m_settingsVm->FirmwareBaseUrl()));
}

} // namespace Vt::DevicesControl::Views
