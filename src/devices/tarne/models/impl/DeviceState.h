#pragma once
// A TarnE's state: the framework's (unit report, channel names, presets) plus the status
// receiver (meters, AES3 locks) and the function state of the Settings report. Its own preset
// parts are Inputs and Audio, made from the values last announced; it applies none of them
// itself (the device's next report brings them).
#include "devices/tarne/models/IDeviceState.h"
#include "devices/tarne/models/impl/FunctionState.h"
#include "devices/tarne/models/impl/StatusReceiver.h"
#include "vt/device/models/impl/DeviceOf.h"

#include <array>
#include <memory>

namespace Devices::TarnE::Models::Impl
{

class DeviceState : public Vt::Device::Models::Impl::DeviceStateOf<Impl::StatusReceiver, Models::IDeviceState>
{
public:
    DeviceState(std::unique_ptr<Impl::StatusReceiver> statusReceiver,
                const Vt::Device::Models::DeviceInfo& info);

    Impl::FunctionState& FunctionState() override { return m_functionState; }
    std::span<const std::uint8_t> CaptureMeters() override;

    // Network receive thread: a Settings report of the generation taken already is skipped,
    // and its generation is taken once the report is; other types are the framework's.
    void ParseReport(std::uint8_t type, std::uint8_t generation,
                     std::span<const std::uint8_t> payload) override;

protected:
    // A PresetSet, so that a preset made here selects its parts as a stored one does.
    std::shared_ptr<Vt::Device::Models::IPreset>
    SerialisePresets(const std::string& name, Vt::Device::Models::Impl::BlockSerialiser& serialiser) override;

private:
    Impl::FunctionState m_functionState;
    std::array<std::uint8_t, 32> m_capturedMeters{};
};

} // namespace Devices::TarnE::Models::Impl
