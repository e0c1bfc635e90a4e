/*
 * Turns a table of setting bytes into single events, one per control and changed bit. A report
 * reaches TakeOver through the intake, which updates the copy and lets Collect gather the events;
 * ForceUpdate feeds the same Collect with every announced bit marked as changed. Events are
 * gathered first and raised afterwards, in control order.
 */
#include "devices/orvik/models/impl/PotSettingsState.h"

#include "devices/orvik/DeviceDefs.h"
#include "devices/orvik/models/PresetType.h"

#include <algorithm>

namespace Devices::Orvik::Models::Impl
{

using Op = PotSettingsReportArgs::Opcode;

void PotSettingsState::Collect(std::vector<PotSettingsReportArgs>& events, std::size_t control,
                               std::uint8_t value, std::uint8_t changedBits)
{
    // The table runs voice by voice: the quotient is the voice, the remainder the control within
    // it.
    const auto voice = static_cast<std::uint8_t>(control / DeviceDefs::NumMixControlsPerVoice);
    const auto mixControl = static_cast<std::uint8_t>(control % DeviceDefs::NumMixControlsPerVoice);
    const auto add = [&](Op op, std::uint8_t mask, std::uint8_t on)
    {
        // With value 0x06 and changed bits 0x02 only a Resolution event is added, carrying 2.
        // Resolution reports 2 when set, the other three report 1, and a cleared bit reports 0.
        if ((changedBits & mask) != 0)
            events.push_back(
                {op, voice, mixControl, static_cast<std::uint8_t>((value & mask) != 0 ? on : 0)});
    };
    add(Op::Range, cRangeMask, 1);
    add(Op::Resolution, cResolutionMask, 2);
    add(Op::VolumeLock, cVolumeLockMask, 1);
    add(Op::PanLock, cPanLockMask, 1);
}

PotSettingsState::PotSettingsState()
    : m_intake([this](const Table&, const Table& report) { TakeOver(report); })
{
}

bool PotSettingsState::OnReportReceived(std::span<const std::uint8_t> data)
{
    if (data.size() < cSize)
        return false;
    Table report{};
    std::copy_n(data.begin(), cSize, report.begin());
    m_intake.TakeIn(report, Vt::Device::Models::Impl::ReportIntake<Table>::When::Changed);
    return true;
}

void PotSettingsState::TakeOver(const Table& report)
{
    std::vector<PotSettingsReportArgs> events;
    {
        std::lock_guard lock(m_locker);
        for (std::size_t c = 0; c < cSize; ++c)
        {
            const std::uint8_t changed = report[c] ^ m_cachedData[c];
            if (changed == 0)
                continue;
            // The whole byte is stored, so a change in bits 4 to 7 alone updates the copy but adds
            // no event.
            m_cachedData[c] = report[c];
            Collect(events, c, report[c], changed);
        }
    }
    // The lock is released by now, so a handler may call Settings without deadlock.
    for (const auto& e : events)
        m_onReport.Raise(e);
}

void PotSettingsState::ForceUpdate()
{
    std::vector<PotSettingsReportArgs> events;
    // Works on a copy taken under the lock. The mask 0x0F below selects all four settings, which
    // makes 24 * 4 = 96 events.
    const auto settings = Settings();
    for (std::size_t c = 0; c < cSize; ++c)
        Collect(events, c, settings[c], 0x0F);
    for (const auto& e : events)
        m_onReport.Raise(e);
}

std::array<std::uint8_t, PotSettingsState::cSize> PotSettingsState::Settings() const
{
    std::lock_guard lock(m_locker);
    return m_cachedData;
}

void PotSettingsState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    serialiser.StartBlock(ToByte(SolvaneCommon::Models::SettingsType::PotSettings)).WriteBytes(Settings());
    serialiser.EndBlock();
}

} // namespace Devices::Orvik::Models::Impl
