#pragma once
// The view models of one devices page, made with the page and living as long as it; the
// network settings view model is new on every read (one per network settings view).
#include "vt/common/viewmodels/IMainFrameVm.h"
#include "vt/common/viewmodels/IViewSourcesVm.h"
#include "vt/devicescontrol/viewmodels/IDeviceSelectorVm.h"
#include "vt/devicescontrol/viewmodels/IMainPageVm.h"
#include "vt/devicescontrol/viewmodels/IMaintenanceSettingsVm.h"
#include "vt/devicescontrol/viewmodels/IMeterSettingsVm.h"
#include "vt/devicescontrol/viewmodels/INetworkSettingsVm.h"
#include "vt/devicescontrol/viewmodels/ISettingsSelectorVm.h"
#include "vt/discovery/viewmodels/IDiscoveryVm.h"

#include <memory>

namespace Vt::DevicesControl::ViewModels
{

class IViewModelFactory
{
public:
    virtual ~IViewModelFactory() = default;

    virtual Vt::Common::ViewModels::IMainFrameVm& MainFrameVm() const = 0;
    virtual IMainPageVm& MainPageVm() const = 0;
    virtual IDeviceSelectorVm& DeviceSelectorVm() const = 0;
    virtual const Vt::Common::ViewModels::IViewSourcesVm& OpenedDevicesVm() const = 0;
    virtual ISettingsSelectorVm& SettingsSelectorVm() const = 0;
    virtual std::shared_ptr<INetworkSettingsVm> NetworkSettingsVm() const = 0;
    virtual IMeterSettingsVm& MeterSettingsVm() const = 0;
    virtual IMaintenanceSettingsVm& MaintenanceSettingsVm() const = 0;
    virtual Vt::Discovery::ViewModels::IDiscoveryVm& DiscoveryVm() const = 0;
};

} // namespace Vt::DevicesControl::ViewModels
