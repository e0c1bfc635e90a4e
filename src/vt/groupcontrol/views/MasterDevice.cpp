#include "vt/groupcontrol/views/MasterDevice.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace Vt::GroupControl::Views
{

MasterDevice::MasterDevice(ViewModels::IDeviceManagerVm& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel)
{
    setObjectName(QStringLiteral("MasterDevice"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("xMaster"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    auto* host = new QWidget(m_scroll);
    m_hostLayout = new QVBoxLayout(host);
    m_hostLayout->setContentsMargins(6, 12, 6, 6);
    m_hostLayout->addStretch(1);
    m_scroll->setWidget(host);
    layout->addWidget(m_scroll);

    m_bindings.OneWay(m_viewModel, ViewModels::IDeviceManagerVm::cMasterDeviceViewSourceProperty,
                      [this] { ShowSource(); });
}

MasterDevice::~MasterDevice()
{
    delete m_content;
}

QWidget* MasterDevice::CreateDevice(const Vt::Common::Views::IViewSource* source)
{
    if (!source)
        return nullptr;
    return source->ViewFactory().CreateView(source->ViewDescriptor());
}

void MasterDevice::ShowSource()
{
    const Vt::Common::Views::IViewSource* source = m_viewModel.MasterDeviceViewSource();
    // A load with the same master keeps its panel (and whatever box the user had open).
    if (m_content && source == m_shownSource)
        return;
    if (m_content)
    {
        // Hidden at once (it unloads while the old master's view models are still there), and
        // deleted once the event that led here is handled: the master may have been closed
        // from a button of its own panel.
        m_content->hide();
        m_content->setParent(nullptr);
        m_content->deleteLater();
        m_content = nullptr;
    }
    m_shownSource = source;
    m_content = CreateDevice(source);
    if (m_content)
    {
        m_hostLayout->insertWidget(0, m_content);
        m_content->show();
    }
}

void MasterDevice::Update()
{
    if (auto* updateable = dynamic_cast<Vt::Lib::IUpdateable*>(m_content))
        updateable->Update();
}

} // namespace Vt::GroupControl::Views
