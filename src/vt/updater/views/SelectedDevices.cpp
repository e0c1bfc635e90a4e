/*
 * Lays out one scrolled column and leaves the device panels in it to PopulatorStackPanel, which
 * gets the view descriptors and the factory.
 */
#include "vt/updater/views/SelectedDevices.h"

#include "vt/controls/PopulatorStackPanel.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace Vt::Updater::Views
{

SelectedDevices::SelectedDevices(std::vector<Vt::Common::ViewModels::ViewDescriptor> devices,
                                 Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SelectedDevices"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_viewer = new QScrollArea(this);
    m_viewer->setObjectName(QStringLiteral("viewer"));
    m_viewer->setFrameShape(QFrame::NoFrame);
    m_viewer->setWidgetResizable(true);
    auto* host = new QWidget(m_viewer);
    auto* hostLayout = new QVBoxLayout(host);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    m_devicePanel = new Vt::Controls::PopulatorStackPanel(std::move(devices), &viewFactory, host);
    m_devicePanel->setObjectName(QStringLiteral("devicePanel"));
    hostLayout->addWidget(m_devicePanel);
    // The stretch takes the spare height, so a few panels stay at the top instead of spreading
    // over the viewer.
    hostLayout->addStretch(1);
    // The host gets its layout before this call, as QScrollArea requires.
    m_viewer->setWidget(host);
    layout->addWidget(m_viewer);
}

} // namespace Vt::Updater::Views
