#pragma once
// A speaker's state: the framework's (unit report, channel names, presets) plus the status
// receiver and two copies of the report. The device copy holds the last report as received
// (the report intake's, under its lock); the local copy what the panel shows, which the three
// state objects keep (UI thread). Every report is handed to the UI thread as a copy, also one
// equal to the report before (the local copy may have moved ahead of the device), and compared
// there with the local copy; the status's volume goes to the output state. The speakers' preset
// part is the local copy's 36 bytes.
#include "devices/corlaspeakers/models/IDeviceState.h"
#include "devices/corlaspeakers/models/SpeakerModel.h"
#include "devices/corlaspeakers/models/impl/ChannelsState.h"
#include "devices/corlaspeakers/models/impl/OutputState.h"
#include "devices/corlaspeakers/models/impl/SpeakerState.h"
#include "devices/corlaspeakers/models/impl/StatusReceiver.h"
#include "vt/device/models/impl/DeviceOf.h"
#include "vt/device/models/impl/ReportIntake.h"

#include <array>
#include <memory>

namespace Devices::CorlaSpeakers::Models::Impl
{

class DeviceState : public Vt::Device::Models::Impl::DeviceStateOf<Impl::StatusReceiver, Models::IDeviceState>
{
public:
    // The command sender outlives the state (the device owns both); dfuVersion is the firmware
    // the speaker reports running.
    DeviceState(const Vt::Device::Models::DeviceInfo& info, Models::ICommandSender& commandSender,
                const SpeakerModel& model, std::uint32_t dfuVersion);

    Impl::ChannelsState& ChannelsState() override { return m_channelsState; }
    Impl::SpeakerState& SpeakerState() override { return m_speakerState; }
    Impl::OutputState& OutputState() override { return m_outputState; }
    Vt::Device::Models::Impl::UnitState& UnitState() override
    {
        return Vt::Device::Models::Impl::DeviceState::UnitState();
    }
    void InvalidateCache() override { StatusReceiver().InvalidateCache(); }
    std::span<const std::uint8_t> CaptureMeters() override;

    // UI thread: what the panel shows.
    const Raw::State& LocalState() const { return m_localState; }

    // Network receive thread: the speakers' report is taken once per generation, and its
    // generation only once it is taken (a short one is asked for again); other types are the
    // framework's.
    void ParseReport(std::uint8_t type, std::uint8_t generation,
                     std::span<const std::uint8_t> payload) override;

protected:
    std::shared_ptr<Vt::Device::Models::IPreset>
    SerialisePresets(const std::string& name, Vt::Device::Models::Impl::BlockSerialiser& serialiser) override;
    void DeserialisePresetPart(std::uint8_t type, std::span<const std::uint8_t> payload) override;

private:
    using ReportIntake = Vt::Device::Models::Impl::ReportIntake<Raw::State>;

    // False for fewer than 36 bytes; otherwise takes them in, to be compared on the UI thread.
    bool UpdateFromDevice(std::span<const std::uint8_t> payload);
    // UI thread: a report (or a preset part) compared with the local copy.
    void UpdateFrom(const Raw::State& report);

    Raw::State m_localState;
    Impl::ChannelsState m_channelsState;
    Impl::OutputState m_outputState;
    Impl::SpeakerState m_speakerState;
    std::array<std::uint8_t, 8> m_capturedMeters{};
    ReportIntake m_reportIntake;
    Vt::Lib::Subscription m_volumeSubscription;
};

} // namespace Devices::CorlaSpeakers::Models::Impl
