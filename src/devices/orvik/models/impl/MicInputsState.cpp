/*
 * Unpacks each mic input's gains and packed flags and turns the differences from a cached table
 * into one event per changed item. A report passes from OnReportReceived through the intake to
 * TakeOver, which updates the cache and then raises the events. ForceUpdate raises the full set
 * from the cache instead, and SerialisePreset writes the cache out.
 */
#include "devices/orvik/models/impl/MicInputsState.h"

#include "devices/orvik/models/PresetType.h"

#include <algorithm>
#include <vector>

namespace Devices::Orvik::Models::Impl
{

namespace
{

using Opcode = MicInputReportArgs::Opcode;

constexpr std::uint8_t cMaskMode = 3;
constexpr std::uint8_t cModeLine = 1;

// The flag fields after the mode, each one bit, in the order they are raised.
constexpr std::array<std::pair<Opcode, std::uint8_t>, 4> cFlags{{{Opcode::CompressorType, 4},
                                                                 {Opcode::LineModeCompressorEnable, 8},
                                                                 {Opcode::ModeLock, 16},
                                                                 {Opcode::GainLock, 32}}};

// A mode or flag event carries a single value, so the two remaining arguments stay zero.
MicInputReportArgs Args(Opcode opcode, std::size_t input, std::uint8_t value)
{
    return {opcode, static_cast<std::uint8_t>(input), value, 0, 0};
}

// The flag events of one input for the fields set in changed.
void AddFlags(std::vector<MicInputReportArgs>& events, std::size_t input, std::uint8_t flags,
              std::uint8_t changed, bool forced)
{
    // The mode is one two-bit field: a change from 2 to 3 flips only bit 0, yet the event carries
    // the whole mode, 3.
    if ((changed & cMaskMode) != 0)
    {
        const std::uint8_t mode = flags & cMaskMode;
        // A forced update presents mode 0 as line, while a report that changes the mode to 0
        // passes 0 on. The cache keeps the 0 either way.
        events.push_back(Args(Opcode::Mode, input, forced && mode == 0 ? cModeLine : mode));
    }
    // Flags going from 5 to 17 give changed = 20, so CompressorType is raised with 0 and ModeLock
    // with 1.
    for (const auto& [opcode, mask] : cFlags)
        if ((changed & mask) != 0)
            events.push_back(Args(opcode, input, (flags & mask) != 0 ? 1 : 0));
}

MicInputReportArgs GainsArgs(const std::array<std::uint8_t, MicInputsState::cSize>& data, std::size_t input)
{
    return {Opcode::Gains, static_cast<std::uint8_t>(input), data[4 * input], data[4 * input + 1],
            data[4 * input + 2]};
}

} // namespace

MicInputsState::MicInputsState() : m_intake([this](const Table&, const Table& report) { TakeOver(report); })
{
}

bool MicInputsState::OnReportReceived(std::span<const std::uint8_t> data)
{
    if (data.size() != cSize)
        return false;
    Table report{};
    std::copy_n(data.begin(), cSize, report.begin());
    m_intake.TakeIn(report, Vt::Device::Models::Impl::ReportIntake<Table>::When::Changed);
    return true;
}

void MicInputsState::TakeOver(const Table& report)
{
    std::vector<MicInputReportArgs> events;
    {
        // Events are only collected under the lock and raised after it, because a handler that
        // calls Cached would otherwise deadlock on the non-recursive mutex.
        std::lock_guard lock(m_locker);
        for (std::size_t i = 0; i < cNumInputs; ++i)
        {
            const std::size_t at = 4 * i;
            // The three gains travel in one event, so a change in one of them sends them all.
            if (!std::equal(report.begin() + at, report.begin() + at + 3, m_cachedData.begin() + at))
            {
                std::copy_n(report.begin() + at, 3, m_cachedData.begin() + at);
                events.push_back(GainsArgs(m_cachedData, i));
            }
            // The difference must be taken before the cached flags are overwritten on the next
            // line, or no flag change would show.
            const std::uint8_t diff = report[at + 3] ^ m_cachedData[at + 3];
            m_cachedData[at + 3] = report[at + 3];
            AddFlags(events, i, m_cachedData[at + 3], diff, false);
        }
    }
    for (const auto& e : events)
        m_onReport.Raise(e);
}

void MicInputsState::ForceUpdate()
{
    const auto cached = Cached();
    std::vector<MicInputReportArgs> events;
    for (std::size_t i = 0; i < cNumInputs; ++i)
    {
        events.push_back(GainsArgs(cached, i));
        // The mask 0xFF marks each field as changed, which gives six events per input including
        // the gains, 18 in all.
        AddFlags(events, i, cached[4 * i + 3], 0xFF, true);
    }
    for (const auto& e : events)
        m_onReport.Raise(e);
}

std::array<std::uint8_t, MicInputsState::cSize> MicInputsState::Cached() const
{
    std::lock_guard lock(m_locker);
    return m_cachedData;
}

void MicInputsState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    // The bytes go out as cached, so a mode of 0 is saved as 0 and not as the line mode a forced
    // update shows.
    serialiser.StartBlock(ToByte(PresetType::MicInputs)).WriteBytes(Cached());
    serialiser.EndBlock();
}

} // namespace Devices::Orvik::Models::Impl
