#pragma once
// The device model of a TarnD with old firmware (discovery variant 0): the same commands and
// change events as the current model, over the framework's legacy transport and legacy
// presets, with the whole state in its status. Not started when built.
#include "devices/tarnd/models/IDevice.h"
#include "devices/tarnd/models/impl/CommandSender.h"
#include "devices/tarnd/models/impl/legacy/DeviceState.h"
#include "vt/device/models/impl/DeviceOf.h"

#include <memory>

namespace Devices::TarnD::Models::Impl::Legacy
{

class Device
    : public Vt::Device::Models::Impl::DeviceOf<Impl::CommandSender, Legacy::DeviceState, Models::IDevice>
{
public:
    explicit Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
                    std::shared_ptr<Vt::Network::IUdpHub> hub = nullptr);

private:
    Device(std::shared_ptr<const Vt::Device::Models::DeviceInfo> info,
           std::shared_ptr<Vt::Network::IUdpHub> hub);
};

} // namespace Devices::TarnD::Models::Impl::Legacy
