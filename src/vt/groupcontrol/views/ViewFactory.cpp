/*
 * Builds the widgets of the group control page by view type and lends the device manager a default
 * view source for as long as the factory lives. Each widget is wired to view models from the
 * shared view model factory; the main page also gets this factory and a shared pointer to it.
 */
#include "vt/groupcontrol/views/ViewFactory.h"

#include "vt/groupcontrol/views/DeviceSelector.h"
#include "vt/groupcontrol/views/MainPage.h"
#include "vt/groupcontrol/views/MasterDevice.h"

#include <QLabel>

namespace Vt::GroupControl::Views
{

using ViewModels::ViewType;

const char* const ViewFactory::cEmptyMasterText =
    "Select a device to use as the settings master, then\nselect the devices that should be updated from it.";

ViewFactory::ViewFactory(std::shared_ptr<ViewModels::Impl::ViewModelFactory> viewModelFactory,
                         Vt::Common::ViewModels::IMainFrameVm& mainFrameVm,
                         Vt::DevicesControl::PageClock clock)
    : m_viewModelFactory(std::move(viewModelFactory)), m_mainFrameVm(mainFrameVm), m_clock(std::move(clock))
{
    m_viewModelFactory->DeviceManagerVm().SetDefaultViewSource(&m_defaultViewSource);
}

ViewFactory::~ViewFactory()
{
    // The view model factory is shared and may outlive this object, so the pointer is withdrawn
    // before m_defaultViewSource is destroyed.
    m_viewModelFactory->DeviceManagerVm().SetDefaultViewSource(nullptr);
}

QWidget* ViewFactory::CreateView(std::int32_t viewType, Vt::Lib::INotifyPropertyChanged*)
{
    ViewModels::Impl::ViewModelFactory& vms = *m_viewModelFactory;
    switch (static_cast<ViewType>(viewType))
    {
    case ViewType::MainPage:
        // shared_from_this throws std::bad_weak_ptr unless a shared pointer already owns this
        // factory.
        return new MainPage(vms.MainPageVm(), m_mainFrameVm, *this, m_clock, shared_from_this());
    case ViewType::DeviceSelector:
        return new DeviceSelector(vms.DeviceSelectorVm(), vms.DeviceManagerVm());
    case ViewType::MasterDevice:
        return new MasterDevice(vms.DeviceManagerVm());
    case ViewType::EmptyMasterDevice:
    {
        auto* text = new QLabel(QString::fromUtf8(cEmptyMasterText));
        text->setObjectName(QStringLiteral("emptyMaster"));
        text->setContentsMargins(30, 0, 10, 0);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return text;
    }
    }
    return nullptr;
}

} // namespace Vt::GroupControl::Views
