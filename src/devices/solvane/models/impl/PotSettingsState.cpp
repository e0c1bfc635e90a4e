/*
 * Keeps one 16-bit setting per pot and announces a pot when the range held in its setting changes.
 * Reports reach TakeOver through the intake, presets call it directly, and both are compared with
 * the same cached settings. SerialisePreset writes that cache back whole, including the bits
 * outside the range.
 */
#include "devices/solvane/models/impl/PotSettingsState.h"

#include "devices/solvane/DeviceDefs.h"
#include "devices/solvane/models/PresetType.h"

#include <array>

namespace Devices::Solvane::Models::Impl
{

namespace
{

using Raw::PotSettingsReport;

std::int32_t RangeOf(std::uint16_t setting)
{
    return (setting & PotSettingsReport::RangeMask) >> PotSettingsReport::RangePos;
}

PotRangeReportArgs Args(std::uint32_t index, std::uint16_t setting)
{
    return {static_cast<std::int32_t>(DeviceDefs::ToVoiceNum(index)),
            static_cast<std::int32_t>(DeviceDefs::ToMixControlNum(index)), RangeOf(setting)};
}

} // namespace

PotSettingsState::PotSettingsState()
    : m_intake([this](const PotSettingsReport&, const PotSettingsReport& report) { TakeOver(report); })
{
}

// Events are collected first and raised after the loop, so a handler that reads the settings finds
// them all updated. A change outside the range bits is stored without an event.
void PotSettingsState::TakeOver(const PotSettingsReport& settings)
{
    std::vector<PotRangeReportArgs> events;
    for (std::uint32_t i = 0; i < PotSettingsReport::NumMixControls; ++i)
    {
        const std::uint16_t now = settings.settings[i];
        const std::uint16_t was = m_cachedData.settings[i];
        m_cachedData.settings[i] = now;
        if (RangeOf(now) != RangeOf(was))
            events.push_back(Args(i, now));
    }
    for (const auto& e : events)
        m_onReport.Raise(e);
}

bool PotSettingsState::OnReportReceived(std::span<const std::uint8_t> data)
{
    // A longer body is accepted here, whereas a preset block must have the exact size.
    if (data.size() < PotSettingsReport::Size)
        return false;
    m_intake.TakeIn(PotSettingsReport::Read(data));
    return true;
}

void PotSettingsState::ForceUpdate()
{
    // The loop works on a copy, so a handler that causes the cache to change does not alter the
    // values still to be raised.
    const auto settings = m_cachedData;
    for (std::uint32_t i = 0; i < PotSettingsReport::NumMixControls; ++i)
        m_onReport.Raise(Args(i, settings.settings[i]));
}

void PotSettingsState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    std::array<std::uint8_t, PotSettingsReport::Size> bytes{};
    m_cachedData.Write(bytes);
    serialiser.StartBlock(static_cast<std::uint8_t>(PresetType::PotSettings)).WriteBytes(bytes);
    serialiser.EndBlock();
}

void PotSettingsState::DeserialisePreset(std::span<const std::uint8_t> data)
{
    if (data.size() != PotSettingsReport::Size)
        return;
    TakeOver(PotSettingsReport::Read(data));
}

} // namespace Devices::Solvane::Models::Impl
