#pragma once
// The typed base of a module's device model: the framework's device over the module's own
// command sender and device state, handed out as their own types, and the module's device
// interfaces (TInterfaces), whose accessors of the same names it implements.
#include "vt/device/models/impl/Device.h"

#include <memory>

namespace Vt::Device::Models::Impl
{

template <typename TSender, typename TState, typename... TInterfaces>
class DeviceOf : public Device, public TInterfaces...
{
public:
    DeviceOf(std::unique_ptr<TSender> sender, std::unique_ptr<TState> deviceState,
             std::shared_ptr<const Models::DeviceInfo> deviceInfo, std::shared_ptr<Network::IUdpHub> hub)
        : Device(std::move(sender), std::move(deviceState), std::move(deviceInfo), std::move(hub))
    {
    }

    const Models::DeviceInfo& DeviceInfo() const override { return Device::DeviceInfo(); }
    // The base holds exactly the objects handed in above.
    TSender& CommandSender() override { return static_cast<TSender&>(Device::CommandSender()); }
    TState& DeviceState() override { return static_cast<TState&>(Device::DeviceState()); }
};

// The same for a module's device state and its status receiver.
template <typename TReceiver, typename... TInterfaces>
class DeviceStateOf : public DeviceState, public TInterfaces...
{
public:
    DeviceStateOf(std::unique_ptr<TReceiver> statusReceiver, const Models::DeviceInfo& deviceInfo)
        : DeviceState(std::move(statusReceiver), deviceInfo)
    {
    }

    TReceiver& StatusReceiver() override { return static_cast<TReceiver&>(DeviceState::StatusReceiver()); }
    Impl::DanteChannelNamesState& DanteChannelNamesState() override
    {
        return DeviceState::DanteChannelNamesState();
    }
};

} // namespace Vt::Device::Models::Impl
