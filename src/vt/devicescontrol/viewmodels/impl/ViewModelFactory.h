/*
 * Owns a page's view models and lends them out by reference, so a reference from here is good just
 * as long as the factory. The network settings view model is the exception: it is returned as a
 * shared pointer and not kept. The main frame, discovery and the setter are borrowed.
 */
#pragma once
// The view models of one devices page over the shell's services: the page owns this factory,
// and with it the page's device manager and device selector.
#include "vt/devicescontrol/viewmodels/IViewModelFactory.h"
#include "vt/devicescontrol/viewmodels/impl/DeviceManagerVm.h"
#include "vt/devicescontrol/viewmodels/impl/DeviceSelectorVm.h"
#include "vt/devicescontrol/viewmodels/impl/MainPageVm.h"
#include "vt/devicescontrol/viewmodels/impl/MaintenanceSettingsVm.h"
#include "vt/devicescontrol/viewmodels/impl/MeterSettingsVm.h"
#include "vt/devicescontrol/viewmodels/impl/SettingsSelectorVm.h"
#include "vt/lib/AppSettings.h"

#include <memory>

namespace Vt::DevicesControl::ViewModels::Impl
{

class ViewModelFactory final : public IViewModelFactory
{
public:
    // The main frame's view model, discovery and the setter outlive the page.
    ViewModelFactory(Vt::Common::ViewModels::IMainFrameVm& mainFrameVm,
                     Vt::Discovery::ViewModels::IDiscoveryVm& discoveryVm,
                     std::unique_ptr<DeviceManagerVm> deviceManager,
                     std::unique_ptr<Impl::DeviceSelectorVm> deviceSelector,
                     Vt::Lib::AppSettings::ISetter& settingsSetter);
    // Declaring the copy operations deleted also suppresses the implicit moves, so the factory
    // stays where it was made.
    ViewModelFactory(const ViewModelFactory&) = delete;
    ViewModelFactory& operator=(const ViewModelFactory&) = delete;

    // The accessors are const yet return mutable objects, because constness does not pass through
    // a reference or a unique_ptr.
    Vt::Common::ViewModels::IMainFrameVm& MainFrameVm() const override { return m_mainFrameVm; }
    // Inside this class the accessor's name hides the class of the same name, hence the Impl:: in
    // front of the type.
    Impl::MainPageVm& MainPageVm() const override { return *m_mainPageVm; }
    Impl::DeviceSelectorVm& DeviceSelectorVm() const override { return *m_deviceSelectorVm; }
    const Vt::Common::ViewModels::IViewSourcesVm& OpenedDevicesVm() const override
    {
        return *m_deviceManagerVm;
    }
    ISettingsSelectorVm& SettingsSelectorVm() const override { return *m_settingsSelectorVm; }
    std::shared_ptr<INetworkSettingsVm> NetworkSettingsVm() const override;
    IMeterSettingsVm& MeterSettingsVm() const override { return *m_meterSettingsVm; }
    IMaintenanceSettingsVm& MaintenanceSettingsVm() const override { return *m_maintenanceSettingsVm; }
    Vt::Discovery::ViewModels::IDiscoveryVm& DiscoveryVm() const override { return m_discoveryVm; }

    // Gives the concrete manager, where OpenedDevicesVm shows the same object as a const
    // IViewSourcesVm.
    DeviceManagerVm& DeviceManager() const { return *m_deviceManagerVm; }

private:
    Vt::Lib::AppSettings::ISetter& m_settingsSetter;
    Vt::Common::ViewModels::IMainFrameVm& m_mainFrameVm;
    Vt::Discovery::ViewModels::IDiscoveryVm& m_discoveryVm;
    std::unique_ptr<Impl::SettingsSelectorVm> m_settingsSelectorVm;
    std::unique_ptr<Impl::MeterSettingsVm> m_meterSettingsVm;
    std::unique_ptr<Impl::MaintenanceSettingsVm> m_maintenanceSettingsVm;
    // Members are destroyed in reverse order: the main page's view model goes first, then the
    // selector it was built on, then the manager. Keep this order, as the later ones are
    // constructed with references to the earlier.
    std::unique_ptr<DeviceManagerVm> m_deviceManagerVm;
    std::unique_ptr<Impl::DeviceSelectorVm> m_deviceSelectorVm;
    std::unique_ptr<Impl::MainPageVm> m_mainPageVm;
};

} // namespace Vt::DevicesControl::ViewModels::Impl
