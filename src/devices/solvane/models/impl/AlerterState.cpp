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

bool AlerterState::ReadFrom(std::span<const std::uint8_t> data)
{
    if (data.size() != cSize)
        return false;
    std::lock_guard lock(m_locker);
    std::copy(data.begin(), data.end(), m_deviceData.begin());
    return true;
}

bool AlerterState::OnReportReceived(std::span<const std::uint8_t> data)
{
    if (!ReadFrom(data))
        return false;
    std::vector<AlerterReportArgs> events;
    {
        std::lock_guard lock(m_locker);
        events = Differences(&m_cachedData, m_deviceData);
        m_cachedData = m_deviceData;
    }
    if (!events.empty())
    {
        m_ui.Invoke(
            [this, events = std::move(events)]
            {
                for (const auto& e : events)
                    m_onReport.Raise(e);
            });
    }
    return true;
}

void AlerterState::ForceUpdate()
{
    for (const auto& e : Differences(nullptr, Cached()))
        m_onReport.Raise(e);
}

AlerterState::Data AlerterState::Cached() const
{
    std::lock_guard lock(m_locker);
    return m_cachedData;
}

void AlerterState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    const Data bytes = Cached();
    serialiser.StartBlock(static_cast<std::uint8_t>(PresetType::Alerter)).WriteBytes(bytes);
    serialiser.EndBlock();
}

void AlerterState::DeserialisePreset(std::span<const std::uint8_t> data)
{
    if (data.size() != cSize)
        return;
    Data block{};
    std::copy(data.begin(), data.end(), block.begin());
    std::vector<AlerterReportArgs> events;
    {
        std::lock_guard lock(m_locker);
        events = Differences(&m_cachedData, block);
        m_cachedData = block;
    }
    for (const auto& e : events)
        m_onReport.Raise(e);
}

} // namespace Devices::Solvane::Models::Impl
