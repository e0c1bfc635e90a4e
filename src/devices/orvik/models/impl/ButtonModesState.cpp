/*
 * Caches the packed button modes and splits them into one event per button. Reports of the right
 * size pass through the intake to TakeOver, which updates the cache under m_locker and raises the
 * differences after unlocking. Presets write the packed bytes unchanged.
 */
#include "devices/orvik/models/impl/ButtonModesState.h"

#include "devices/orvik/models/PresetType.h"

#include <algorithm>
#include <vector>

namespace Devices::Orvik::Models::Impl
{

ButtonModesState::ButtonModesState()
    : m_intake([this](const Table&, const Table& report) { TakeOver(report); })
{
}

bool ButtonModesState::OnReportReceived(std::span<const std::uint8_t> data)
{
    if (data.size() != cNumButtonPairs)
        return false;
    Table report{};
    std::copy_n(data.begin(), cNumButtonPairs, report.begin());
    m_intake.TakeIn(report, Vt::Device::Models::Impl::ReportIntake<Table>::When::Changed);
    return true;
}

// The XOR shows which half of a pair changed: going from 0x21 to 0x31 gives 0x10, so only the odd
// button is announced, with mode 3.
void ButtonModesState::TakeOver(const Table& report)
{
    std::vector<ButtonModeReportArgs> events;
    {
        std::lock_guard lock(m_locker);
        for (std::size_t i = 0; i < cNumButtonPairs; ++i)
        {
            const std::uint8_t diff = report[i] ^ m_cachedData[i];
            if (diff == 0)
                continue;
            m_cachedData[i] = report[i];
            if ((diff & 0x0F) != 0)
                events.push_back({static_cast<std::uint8_t>(2 * i), report[i] & 0x0F});
            if ((diff & 0xF0) != 0)
                events.push_back({static_cast<std::uint8_t>(2 * i + 1), report[i] >> 4});
        }
    }
    for (const auto& e : events)
        m_onReport.Raise(e);
}

// Raises both buttons of each pair from a copy, changed or not, so no lock is held while handlers
// run.
void ButtonModesState::ForceUpdate()
{
    const auto modes = Modes();
    for (std::size_t i = 0; i < cNumButtonPairs; ++i)
    {
        m_onReport.Raise({static_cast<std::uint8_t>(2 * i), modes[i] & 0x0F});
        m_onReport.Raise({static_cast<std::uint8_t>(2 * i + 1), modes[i] >> 4});
    }
}

std::array<std::uint8_t, ButtonModesState::cNumButtonPairs> ButtonModesState::Modes() const
{
    std::lock_guard lock(m_locker);
    return m_cachedData;
}

// The cache already has the block's layout, so no repacking is needed.
void ButtonModesState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    serialiser.StartBlock(ToByte(SolvaneCommon::Models::SettingsType::ButtonModes)).WriteBytes(Modes());
    serialiser.EndBlock();
}

} // namespace Devices::Orvik::Models::Impl
