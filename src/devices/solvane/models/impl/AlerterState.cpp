/*
 * Keeps the alerter settings as one block of raw bytes and tells listeners which values moved.
 * Device reports go through the intake and presets go straight in, but both end in TakeOver, which
 * compares, stores and then raises. ForceUpdate runs the same comparison against nothing, so it
 * repeats the values in the same order.
 */
#include "devices/solvane/models/impl/AlerterState.h"

#include "devices/solvane/DeviceDefs.h"
#include "devices/solvane/models/PresetType.h"

#include <algorithm>

namespace Devices::Solvane::Models::Impl
{

using Raw::AlerterReport;
using Opcode = AlerterReportArgs::Opcode;

std::vector<AlerterReportArgs> AlerterState::Differences(const Data* was, const Data& now)
{
    std::vector<AlerterReportArgs> events;
    // Events carry the new value only. Example: when voice 1's chime volume goes from 10 to 12,
    // one event with voice 1, mix control 0 and value 12 is added.
    const auto add = [&](Opcode opcode, std::uint32_t at, std::uint32_t voice, std::uint32_t mixControl)
    {
        if (!was || (*was)[at] != now[at])
            events.push_back(
                {opcode, static_cast<std::uint8_t>(voice), static_cast<std::uint8_t>(mixControl), now[at]});
    };
    for (std::uint32_t k = 0; k < DeviceDefs::MaxAlertSenders; ++k)
        add(Opcode::Sender, AlerterReport::SendersAt + k, DeviceDefs::ToVoiceNum(k),
            DeviceDefs::ToMixControlNum(k));
    for (std::uint32_t k = 0; k < DeviceDefs::MaxAlertReceivers; ++k)
        add(Opcode::Receiver, AlerterReport::ReceiversAt + k, DeviceDefs::ToVoiceNum(k),
            DeviceDefs::ToMixControlNum(k));
    for (std::uint32_t v = 0; v < DeviceDefs::NumVoices; ++v)
        add(Opcode::ChimeVolume, AlerterReport::ChimeVolumesAt + v, v, 0);
    return events;
}

AlerterState::AlerterState() : m_intake([this](const Data&, const Data& report) { TakeOver(report); })
{
}

bool AlerterState::OnReportReceived(std::span<const std::uint8_t> data)
{
    // The size check also bounds the copy below, which would write past the end of `report` for a
    // longer body.
    if (data.size() != cSize)
        return false;
    Data report{};
    std::copy(data.begin(), data.end(), report.begin());
    m_intake.TakeIn(report);
    return true;
}

void AlerterState::TakeOver(const Data& now)
{
    // The list is built before the image is overwritten and raised afterwards, so a listener that
    // reads Cached() already finds the new settings.
    const auto events = Differences(&m_cachedData, now);
    m_cachedData = now;
    for (const auto& e : events)
        m_onReport.Raise(e);
}

void AlerterState::ForceUpdate()
{
    for (const auto& e : Differences(nullptr, m_cachedData))
        m_onReport.Raise(e);
}

void AlerterState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    serialiser.StartBlock(static_cast<std::uint8_t>(PresetType::Alerter)).WriteBytes(m_cachedData);
    serialiser.EndBlock();
}

void AlerterState::DeserialisePreset(std::span<const std::uint8_t> data)
{
    if (data.size() != cSize)
        return;
    Data block{};
    std::copy(data.begin(), data.end(), block.begin());
    TakeOver(block);
}

} // namespace Devices::Solvane::Models::Impl
