/*
 * Maps each view type of the devices page to a new widget built on the view model that the view
 * model factory supplies. The main page and the settings selector also receive this factory, so
 * that they can create their own inner views through it.
 */
#include "vt/devicescontrol/views/ViewFactory.h"

#include "vt/devicescontrol/views/DeviceSelector.h"
#include "vt/devicescontrol/views/DevicesView.h"
#include "vt/devicescontrol/views/DiscoverySettings.h"
#include "vt/devicescontrol/views/MainPage.h"
#include "vt/devicescontrol/views/MaintenanceSettings.h"
#include "vt/devicescontrol/views/MeteringSettings.h"
#include "vt/devicescontrol/views/NetworkSettings.h"
#include "vt/devicescontrol/views/SettingsSelector.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Vt::DevicesControl::Views
{

using ViewModels::ViewType;

ViewFactory::ViewFactory(std::shared_ptr<ViewModels::IViewModelFactory> viewModelFactory, PageClock clock,
                         OtherPages otherPages)
    : m_viewModelFactory(std::move(viewModelFactory)), m_clock(std::move(clock)), m_otherPages(otherPages)
{
}

// The view model argument is ignored, as the views take theirs from m_viewModelFactory. No parent
// is passed to the new view, so the caller has to place it in a widget tree or delete it.
QWidget* ViewFactory::CreateView(std::int32_t viewType, Vt::Lib::INotifyPropertyChanged*)
{
    ViewModels::IViewModelFactory& vms = *m_viewModelFactory;
    switch (static_cast<ViewType>(viewType))
    {
    case ViewType::DeviceSelector:
        return new DeviceSelector(vms.DeviceSelectorVm());
    case ViewType::Devices:
        return new DevicesView(vms.OpenedDevicesVm());
    case ViewType::SettingsSelector:
        // The selector keeps a plain pointer to this factory, which must outlive it.
        return new SettingsSelector(vms.SettingsSelectorVm(), *this);
    case ViewType::NetworkSettings:
        return new NetworkSettings(vms.NetworkSettingsVm());
    case ViewType::MeteringSettings:
        return new MeteringSettings(vms.MeterSettingsVm());
    case ViewType::MaintenanceSettings:
        return new MaintenanceSettings(vms.MainFrameVm(), vms.MaintenanceSettingsVm(),
                                       m_otherPages.maintenance);
    case ViewType::DiscoverySettings:
        return new DiscoverySettings(vms.DiscoveryVm());
    case ViewType::MainPage:
        // shared_from_this throws std::bad_weak_ptr unless a shared pointer already owns the
        // factory.
        return new MainPage(vms.MainPageVm(), vms.MainFrameVm(), *this, m_clock, m_otherPages.groupControl,
                            shared_from_this());
    }
    throw std::invalid_argument("No view of the devices page for view type " + std::to_string(viewType));
}

} // namespace Vt::DevicesControl::Views
