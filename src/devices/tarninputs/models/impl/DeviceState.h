#pragma once
// An input unit's state: the framework's (unit report, channel names, presets) plus the channel
// status receiver and the captured meters. Its reports and presets are the framework's.
#include "devices/tarninputs/models/IDeviceState.h"
#include "devices/tarninputs/models/impl/StatusReceiver.h"
#include "vt/device/models/impl/DeviceOf.h"

#include <memory>
#include <vector>

namespace Devices::TarnInputs::Models::Impl
{

class DeviceState : public Vt::Device::Models::Impl::DeviceStateOf<Impl::StatusReceiver, Models::IDeviceState>
{
public:
    DeviceState(std::unique_ptr<Impl::StatusReceiver> statusReceiver,
                const Vt::Device::Models::DeviceInfo& info, std::uint32_t numChannels);

    std::span<const std::uint8_t> CaptureMeters() override;

private:
    std::vector<std::uint8_t> m_capturedMeters;
};

} // namespace Devices::TarnInputs::Models::Impl
