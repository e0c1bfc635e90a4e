#pragma once
// The "Dante Channel Names" page's view model: follows the device's channel names state while
// its view is loaded and sends renames and the restore through the command sender.
#include "vt/device/models/IDevice.h"
#include "vt/device/viewmodels/dantechannels/DirectionVm.h"
#include "vt/device/viewmodels/dantechannels/IFunctionEx.h"
#include "vt/device/viewmodels/impl/FunctionVm.h"

#include <array>
#include <memory>

namespace Vt::Device::ViewModels::DanteChannels
{

class FunctionVm : public ViewModels::Impl::FunctionVm, public virtual IFunctionEx
{
public:
    FunctionVm(std::shared_ptr<Models::IDevice> device, Vt::Common::ViewModels::INavigator& navigator);
    ~FunctionVm() override = default;

    std::string Caption() const override { return "Dante Channel Names"; }
    void OnViewLoaded() override;
    void OnViewUnloaded() override;

    const std::array<IDirectionVm*, 2>& DirectionVms() const override { return m_directionViews; }
    // A channel beyond the direction's count is not sent (its number would name another).
    void SendChannelName(Types::IoDirection direction, std::uint32_t index, const std::string& name) override;
    void SendRestoreDefaults() override;

    // The channel names state announced a channel (UI thread).
    void OnInputNameReport(std::int32_t channelNum);
    void OnOutputNameReport(std::int32_t channelNum);

private:
    DirectionVm& Direction(Types::IoDirection direction) const;

    std::shared_ptr<Models::IDevice> m_device;
    Models::IDeviceState& m_deviceState;
    Models::ICommandSender& m_commandSender;
    std::array<std::unique_ptr<DirectionVm>, 2> m_directionVms;
    std::array<IDirectionVm*, 2> m_directionViews{};
    Vt::Lib::Subscription m_inputSubscription;
    Vt::Lib::Subscription m_outputSubscription;
};

} // namespace Vt::Device::ViewModels::DanteChannels
