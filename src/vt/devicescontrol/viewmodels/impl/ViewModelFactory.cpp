/*
 * Builds the view models that last as long as the page and hands out a fresh network settings view
 * model on request. The device manager and selector arrive ready-made and are taken over; the rest
 * are made here.
 */
#include "vt/devicescontrol/viewmodels/impl/ViewModelFactory.h"

#include "vt/devicescontrol/viewmodels/impl/NetworkSettingsVm.h"

#include <stdexcept>
#include <utility>

namespace Vt::DevicesControl::ViewModels::Impl
{

ViewModelFactory::ViewModelFactory(Vt::Common::ViewModels::IMainFrameVm& mainFrameVm,
                                   Vt::Discovery::ViewModels::IDiscoveryVm& discoveryVm,
                                   std::unique_ptr<DeviceManagerVm> deviceManager,
                                   std::unique_ptr<Impl::DeviceSelectorVm> deviceSelector,
                                   Vt::Lib::AppSettings::ISetter& settingsSetter)
    : m_settingsSetter(settingsSetter), m_mainFrameVm(mainFrameVm), m_discoveryVm(discoveryVm),
      m_settingsSelectorVm(std::make_unique<Impl::SettingsSelectorVm>()),
      m_meterSettingsVm(std::make_unique<Impl::MeterSettingsVm>(settingsSetter)),
      m_maintenanceSettingsVm(std::make_unique<Impl::MaintenanceSettingsVm>(settingsSetter)),
      m_deviceManagerVm(std::move(deviceManager)), m_deviceSelectorVm(std::move(deviceSelector))
{
    // The check looks at the members, since the parameters are empty after the moves.
    if (!m_deviceManagerVm || !m_deviceSelectorVm)
        throw std::invalid_argument("The devices page needs its device manager and device selector");
    // Made in the body, not in the initialiser list, because it dereferences the selector, which
    // must first be known to be non-null.
    m_mainPageVm = std::make_unique<Impl::MainPageVm>(*m_deviceSelectorVm);
}

std::shared_ptr<INetworkSettingsVm> ViewModelFactory::NetworkSettingsVm() const
{
    return std::make_shared<Impl::NetworkSettingsVm>(m_settingsSetter);
}

} // namespace Vt::DevicesControl::ViewModels::Impl
