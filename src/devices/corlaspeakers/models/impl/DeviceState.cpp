/*
 * Routes what the speaker and its presets deliver into the one local copy that the three state
 * objects share. A changed report is loaded into a state of its own, passes the intake and reaches
 * UpdateFrom, which lets each state object take its part. A preset goes to the same three objects
 * without the intake, and a volume from the status goes to the output state alone.
 */
#include "devices/corlaspeakers/models/impl/DeviceState.h"

#include "devices/corlaspeakers/models/ProtocolDefs.h"
#include "devices/corlaspeakers/models/raw/ReportType.h"

#include <utility>

namespace Devices::CorlaSpeakers::Models::Impl
{

DeviceState::DeviceState(const Vt::Device::Models::DeviceInfo& info, Models::ICommandSender& commandSender,
                         const SpeakerModel& model, std::uint32_t dfuVersion)
    : DeviceStateOf(std::make_unique<Impl::StatusReceiver>(), info),
      m_channelsState(m_localState, commandSender), m_outputState(m_localState, commandSender),
      m_speakerState(m_localState, commandSender, model, dfuVersion),
      m_reportIntake([this](const Raw::State&, const Raw::State& report) { UpdateFrom(report); })
{
    // The handler captures this, so the subscription must not outlive the object.
    m_volumeSubscription = StatusReceiver().OnVolume().Subscribe([this](std::int32_t volume)
                                                                 { m_outputState.UpdateVolume(volume); });
}

std::span<const std::uint8_t> DeviceState::CaptureMeters()
{
    // The returned span views this member, so the next call overwrites what a caller still holds.
    StatusReceiver().GetMeterPeaks(m_capturedMeters);
    return m_capturedMeters;
}

void DeviceState::ParseReport(std::uint8_t type, std::uint8_t generation,
                              std::span<const std::uint8_t> payload)
{
    if (type != static_cast<std::uint8_t>(Raw::ReportType::All))
    {
        DeviceStateOf::ParseReport(type, generation, payload);
        return;
    }
    if (!IsChanged(type, generation))
        return;
    // Confirmed only after a successful load, so a rejected payload does not mark its generation
    // as taken.
    if (UpdateFromDevice(payload))
        Confirm(type, generation);
}

bool DeviceState::UpdateFromDevice(std::span<const std::uint8_t> payload)
{
    // Loading into a separate state leaves the local copy untouched when the payload is rejected.
    Raw::State report;
    if (!report.LoadFrom(payload))
        return false;
    m_reportIntake.TakeIn(std::move(report), ReportIntake::When::Always);
    return true;
}

void DeviceState::UpdateFrom(const Raw::State& report)
{
    m_channelsState.UpdateFrom(report);
    m_outputState.UpdateFrom(report);
    m_speakerState.UpdateFrom(report);
    m_localState.Touch();
}

std::shared_ptr<Vt::Device::Models::IPreset>
DeviceState::SerialisePresets(const std::string& name, Vt::Device::Models::Impl::BlockSerialiser& serialiser)
{
    // Saves the local copy, so a user's change is included even before the speaker reports it
    // back.
    serialiser.StartBlock(static_cast<std::uint8_t>(PresetType::All)).WriteBytes(m_localState.Bytes());
    serialiser.EndBlock();
    return DeviceStateOf::SerialisePresets(name, serialiser);
}

void DeviceState::DeserialisePresetPart(std::uint8_t type, std::span<const std::uint8_t> payload)
{
    if (type != static_cast<std::uint8_t>(PresetType::All))
        return;
    Raw::State preset;
    if (!preset.LoadFrom(payload))
        return;
    m_channelsState.UpdateFrom(preset);
    m_outputState.UpdateFrom(preset);
    m_speakerState.UpdateFrom(preset);
    // Takes the preset's own time stamp, where a report ends with Touch instead.
    m_localState.SetTimeStamp(preset.TimeStamp());
}

} // namespace Devices::CorlaSpeakers::Models::Impl
