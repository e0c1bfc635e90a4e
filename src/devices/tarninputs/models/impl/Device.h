#pragma once
// The device model of an input unit: the framework's device with no Dante receive channels, one
// transmit channel per input, the units' ADC filter choices, and the input commands, status and
// meters. Each model's own Device fixes the layout; a legacy model also brings its own status
// receiver and the legacy transport and presets. Not started when built.
#include "devices/tarninputs/models/IDevice.h"
#include "devices/tarninputs/models/InputUnitLayout.h"
#include "devices/tarninputs/models/impl/CommandSender.h"
#include "devices/tarninputs/models/impl/DeviceState.h"
#include "vt/device/models/impl/DeviceOf.h"

#include <memory>

namespace Devices::TarnInputs::Models::Impl
{

class Device
    : public Vt::Device::Models::Impl::DeviceOf<Impl::CommandSender, Impl::DeviceState, Models::IDevice>
{
public:
    Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity, const InputUnitLayout& layout,
           std::shared_ptr<Vt::Network::IUdpHub> hub = nullptr);

protected:
    Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity, const InputUnitLayout& layout,
           std::unique_ptr<Impl::StatusReceiver> statusReceiver, bool isLegacy,
           std::shared_ptr<Vt::Network::IUdpHub> hub);

private:
    Device(std::shared_ptr<const Vt::Device::Models::DeviceInfo> info, const InputUnitLayout& layout,
           std::unique_ptr<Impl::StatusReceiver> statusReceiver, std::shared_ptr<Vt::Network::IUdpHub> hub);
};

} // namespace Devices::TarnInputs::Models::Impl
