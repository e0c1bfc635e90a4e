#pragma once
// A compact unit's state: the framework's (unit report, channel names, presets) plus the status
// receiver, the microphone state and the Ui state, which the model's Ui and Mic reports feed.
// Its own preset parts are the Ui image, then the Mic image.
#include "devices/compactunits/models/IDeviceState.h"
#include "devices/compactunits/models/impl/MicInputState.h"
#include "devices/compactunits/models/impl/StatusReceiver.h"
#include "devices/compactunits/models/impl/UiState.h"
#include "vt/device/models/impl/DeviceOf.h"

#include <array>
#include <memory>

namespace Devices::CompactUnits::Models::Impl
{

class DeviceState : public Vt::Device::Models::Impl::DeviceStateOf<Impl::StatusReceiver, Models::IDeviceState>
{
public:
    // The sender outlives the state (the device owns both).
    DeviceState(const Vt::Device::Models::DeviceInfo& info, const UnitLayout& layout,
                Models::ICommandSender& commandSender);

    Impl::MicInputState& MicInputState() override { return m_micInputState; }
    Impl::UiState& UiState() override { return m_uiState; }
    std::span<const std::uint8_t> CaptureMeters() override;

    // Network receive thread: a Ui or Mic report of a new generation is taken unless it is
    // short, which leaves its generation so that it is asked for again; Brennic's Alerts report
    // is taken unread; other types are the framework's.
    void ParseReport(std::uint8_t type, std::uint8_t generation,
                     std::span<const std::uint8_t> payload) override;

protected:
    std::shared_ptr<Vt::Device::Models::IPreset>
    SerialisePresets(const std::string& name, Vt::Device::Models::Impl::BlockSerialiser& serialiser) override;
    void DeserialisePresetPart(std::uint8_t type, std::span<const std::uint8_t> payload) override;

private:
    const std::int32_t m_numReportTypes;
    Impl::MicInputState m_micInputState;
    Impl::UiState m_uiState;
    std::array<std::uint8_t, 17> m_capturedMeters{};
};

} // namespace Devices::CompactUnits::Models::Impl
