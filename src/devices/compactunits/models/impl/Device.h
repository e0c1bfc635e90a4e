#pragma once
// The device model of a compact unit: the framework's device with eight Dante receive and
// transmit channels, the units' filter choices, no sample rate or clock choices, the current
// transport and presets, and the model's commands, status and reports as its UnitLayout says.
// Each model's own Device fixes the layout. Not started when built.
#include "devices/compactunits/models/IDevice.h"
#include "devices/compactunits/models/UnitLayout.h"
#include "devices/compactunits/models/impl/CommandSender.h"
#include "devices/compactunits/models/impl/DeviceState.h"
#include "vt/device/models/impl/DeviceOf.h"

#include <memory>

namespace Devices::CompactUnits::Models::Impl
{

class Device
    : public Vt::Device::Models::Impl::DeviceOf<Impl::CommandSender, Impl::DeviceState, Models::IDevice>
{
public:
    Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity, const UnitLayout& layout,
           std::shared_ptr<Vt::Network::IUdpHub> hub = nullptr);

    static std::shared_ptr<const Vt::Device::Models::DeviceInfo>
    MakeInfo(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity);

private:
    Device(std::shared_ptr<const Vt::Device::Models::DeviceInfo> info, const UnitLayout& layout,
           std::shared_ptr<Vt::Network::IUdpHub> hub, std::unique_ptr<Impl::CommandSender>&& sender);
    // senderRef: the object sender holds, which the state keeps.
    Device(std::shared_ptr<const Vt::Device::Models::DeviceInfo> info, const UnitLayout& layout,
           std::shared_ptr<Vt::Network::IUdpHub> hub, std::unique_ptr<Impl::CommandSender>&& sender,
           Impl::CommandSender& senderRef);
};

} // namespace Devices::CompactUnits::Models::Impl
