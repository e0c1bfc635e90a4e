#pragma once
// The Orvik's "Pot Ranges and Button Modes" page: the family's page fed, while loaded, by the
// button modes and pot settings states, whose events come on the receive thread. Each event is
// moved to the UI thread and dropped there once the page was unloaded (or destroyed) in between.
// Every load asks both states for the whole picture again.
#include "devices/orvik/models/impl/Device.h"
#include "devices/solvanecommon/viewmodels/buttonmodes/impl/FunctionVm.h"
#include "vt/device/viewmodels/impl/UiGuard.h"

#include <memory>
#include <optional>

namespace Devices::Orvik::ViewModels::ButtonModes::Impl
{

class FunctionVm final : public SolvaneCommon::ViewModels::ButtonModes::Impl::FunctionVm
{
public:
    // The device outlives the page (the device's controller holds it).
    FunctionVm(std::shared_ptr<Models::Impl::Device> device, Vt::Common::ViewModels::INavigator& navigator);

    void OnViewLoaded() override;
    void OnViewUnloaded() override;

    // UI thread. A control beyond the device's is ignored; a mode the list does not name is kept
    // as it is, so it shows no selection.
    void OnButtonModeReport(const Models::ButtonModeReportArgs& e);
    // Only the range is this page's.
    void OnPotSettingsReport(const Models::PotSettingsReportArgs& e);

private:
    std::shared_ptr<Models::Impl::Device> m_device;
    Models::IDeviceState& m_deviceState;
    // Lives from a load to its unload.
    std::optional<Vt::Device::ViewModels::Impl::UiGuard> m_loaded;
    Vt::Lib::Subscription m_modesSubscription;
    Vt::Lib::Subscription m_settingsSubscription;
};

} // namespace Devices::Orvik::ViewModels::ButtonModes::Impl
