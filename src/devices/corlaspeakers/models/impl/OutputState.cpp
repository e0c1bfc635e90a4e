/*
 * Carries the volume and its limits between the panel, the local copy and the speaker. The Send
 * methods change the local copy first, then send the command and raise the code; UpdateFrom and
 * UpdateVolume bring in what the speaker said and send nothing back. Both directions stop at a
 * value already held, so a report that merely confirms a sent change stays silent.
 */
#include "devices/corlaspeakers/models/impl/OutputState.h"

#include "devices/corlaspeakers/DeviceDefs.h"
#include "devices/corlaspeakers/models/impl/LocalFirst.h"

#include <algorithm>

namespace Devices::CorlaSpeakers::Models::Impl
{

void OutputState::SendMinVolume(std::uint8_t index)
{
    SendChange(
        m_localState.SetMinVolume(index), m_localState, [&] { m_commandSender.SendMinVolume(index); },
        m_onReport, OutputStateReportType::MinVolume);
}

void OutputState::SendVolume(std::int32_t volume)
{
    // Limited before the comparison: 200 becomes 127, and if 127 is already held, nothing is sent.
    const std::int32_t v = std::clamp(volume, DeviceDefs::MinVolumeIndex, DeviceDefs::MaxVolumeIndex);
    if (!m_localState.SetVolume(v))
        return;
    // The cast loses nothing, as v lies within 0-127 here.
    m_commandSender.SendVolume(static_cast<std::uint8_t>(v));
    m_onReport.Raise(OutputStateReportType::Volume);
}

void OutputState::SendVolumeBoost(std::uint8_t index)
{
    SendChange(
        m_localState.SetVolumeBoost(index), m_localState, [&] { m_commandSender.SendVolumeBoost(index); },
        m_onReport, OutputStateReportType::VolumeBoost);
}

void OutputState::SendVolumeLimit(std::uint8_t index)
{
    SendChange(
        m_localState.SetVolumeLimit(index), m_localState, [&] { m_commandSender.SendVolumeLimit(index); },
        m_onReport, OutputStateReportType::VolumeLimit);
}

// Raises the codes without a change, so that listeners read all four values again.
void OutputState::ForceUpdate()
{
    m_onReport.Raise(OutputStateReportType::VolumeBoost);
    m_onReport.Raise(OutputStateReportType::VolumeLimit);
    m_onReport.Raise(OutputStateReportType::MinVolume);
    m_onReport.Raise(OutputStateReportType::Volume);
}

void OutputState::UpdateFrom(const Raw::State& report)
{
    // A boost of 9 is stored as 4, so the same report coming again compares equal and raises
    // nothing.
    if (m_localState.SetVolumeBoost(std::min(report.VolumeBoost(), LastOption<CorlaSpeakers::VolumeBoost>())))
        m_onReport.Raise(OutputStateReportType::VolumeBoost);
    if (m_localState.SetVolumeLimit(std::min(report.VolumeLimit(), LastOption<CorlaSpeakers::VolumeLimit>())))
        m_onReport.Raise(OutputStateReportType::VolumeLimit);
    if (m_localState.SetMinVolume(std::min(report.MinVolume(), LastOption<CorlaSpeakers::MinVolume>())))
        m_onReport.Raise(OutputStateReportType::MinVolume);
}

void OutputState::UpdateVolume(std::int32_t volume)
{
    if (!m_localState.SetVolume(std::clamp(volume, DeviceDefs::MinVolumeIndex, DeviceDefs::MaxVolumeIndex)))
        return;
    m_localState.Touch();
    m_onReport.Raise(OutputStateReportType::Volume);
}

} // namespace Devices::CorlaSpeakers::Models::Impl
