/*
 * Keeps two copies of a unit's values: m_device, as last read from a report, and m_cache, as last
 * announced. A changed report goes through ReadFrom into m_device, then Announce compares the two,
 * copies m_device over m_cache and raises one event per difference. Presets are written from
 * m_cache and applied to it directly. Both copies share one lock, and events are raised after it
 * is released.
 */
#include "vt/device/models/impl/UnitState.h"

#include "vt/device/models/protocol/PresetType.h"
#include "vt/device/models/protocol/raw/DevicePreset.h"
#include "vt/device/models/protocol/raw/UnitReport.h"

namespace Vt::Device::Models::Impl
{

using Protocol::Raw::UnitReport;
using Op = UnitStateArgs::Opcode;

namespace
{

// The flag bits in the order their events are raised.
struct FlagEvent
{
    std::uint32_t mask;
    Op opcode;
    std::int32_t index;
};
// The index tells the two bits of a pair apart, since both raise the same opcode.
constexpr FlagEvent cFlagEvents[] = {
    {UnitReport::Link0, Op::LinkState, 0}, {UnitReport::Link1, Op::LinkState, 1},
    {UnitReport::Psu0, Op::PsuState, 0},   {UnitReport::Psu1, Op::PsuState, 1},
    {UnitReport::Poe0, Op::PoeState, 0},   {UnitReport::Poe1, Op::PoeState, 1},
};

} // namespace

std::int32_t UnitState::SampleRate() const
{
    std::lock_guard lock(m_mutex);
    return m_cache.sampleRate;
}

UnitState::Data UnitState::Cache() const
{
    std::lock_guard lock(m_mutex);
    return m_cache;
}

void UnitState::ForceUpdate()
{
    // Works on a snapshot, so the lock is free when handlers run. On the UI thread they run
    // inline, and one that calls SampleRate or Cache would otherwise lock the same non-recursive
    // mutex again. The result is twelve events, six values and six flags, whether or not anything
    // changed.
    const Data d = Cache();
    std::vector<UnitStateArgs> events{
        {Op::SampleRate, 0, d.sampleRate},   {Op::SrateChoice, 0, d.srateChoice},
        {Op::ClockSource, 0, d.clockSource}, {Op::ClockSourceChoice, 0, d.clockSourceChoice},
        {Op::AdcSettings, 0, d.adc},         {Op::DacSettings, 0, d.dac},
    };
    for (const auto& f : cFlagEvents)
        events.push_back({f.opcode, f.index, static_cast<std::int32_t>(d.flags & f.mask)});
    Raise(events);
}

bool UnitState::OnReportReceived(bool changed, std::span<const std::uint8_t> payload)
{
    if (!changed)
        return false;
    if (!ReadFrom(payload))
        return false;
    Announce();
    return true;
}

bool UnitState::ReadFrom(std::span<const std::uint8_t> payload)
{
    if (payload.size() != UnitReport::Size)
        return false;
    const auto r = UnitReport::Read(payload);
    std::lock_guard lock(m_mutex);
    // Leaves m_cache alone: Announce needs the old values there to find what changed.
    m_device = {static_cast<std::int32_t>(r.sampleRate),
                r.srateChoice,
                r.clockSource,
                r.clockSourceChoice,
                r.adc,
                r.dac,
                r.flags};
    return true;
}

void UnitState::Announce()
{
    std::vector<UnitStateArgs> events;
    {
        std::lock_guard lock(m_mutex);
        // Compare first, copy second: the other way round no difference would be left. One lock
        // spans both, so a preset applied on another thread cannot fall in between.
        Differences(m_cache, m_device, events);
        m_cache = m_device;
    }
    Raise(events);
}

void UnitState::WritePreset(BlockSerialiser& serialiser) const
{
    // Announced values are used, so a report read but not yet announced does not show. Each of the
    // four is narrowed to its low byte.
    const Data d = Cache();
    Protocol::Raw::DevicePreset part{static_cast<std::uint8_t>(d.adc), static_cast<std::uint8_t>(d.dac),
                                     static_cast<std::uint8_t>(d.srateChoice),
                                     static_cast<std::uint8_t>(d.clockSourceChoice)};
    std::uint8_t bytes[Protocol::Raw::DevicePreset::Size]{};
    part.Write(bytes);
    serialiser.StartBlock(static_cast<std::uint8_t>(Protocol::PresetType::Device)).WriteBytes(bytes);
    serialiser.EndBlock();
}

void UnitState::ReadPreset(std::span<const std::uint8_t> payload)
{
    if (payload.size() != Protocol::Raw::DevicePreset::Size)
        return;
    const auto part = Protocol::Raw::DevicePreset::Read(payload);
    const std::pair<std::int32_t Data::*, std::pair<Op, std::int32_t>> values[] = {
        {&Data::adc, {Op::AdcSettings, part.adcFilter}},
        {&Data::dac, {Op::DacSettings, part.dacFilter}},
        {&Data::srateChoice, {Op::SrateChoice, part.sampleRateChoice}},
        {&Data::clockSourceChoice, {Op::ClockSourceChoice, part.clockSourceChoice}},
    };
    std::vector<UnitStateArgs> events;
    {
        std::lock_guard lock(m_mutex);
        // Changes m_cache alone. If a preset moves adc from 1 to 2 and a later report still says
        // 1, Announce sees 2 against 1 and raises AdcSettings with 1.
        for (const auto& [field, change] : values)
        {
            if (m_cache.*field != change.second)
            {
                m_cache.*field = change.second;
                events.push_back({change.first, 0, change.second});
            }
        }
    }
    Raise(events);
}

void UnitState::Differences(const Data& from, const Data& to, std::vector<UnitStateArgs>& out)
{
    const std::pair<std::int32_t Data::*, Op> values[] = {
        {&Data::sampleRate, Op::SampleRate},   {&Data::srateChoice, Op::SrateChoice},
        {&Data::clockSource, Op::ClockSource}, {&Data::clockSourceChoice, Op::ClockSourceChoice},
        {&Data::adc, Op::AdcSettings},         {&Data::dac, Op::DacSettings},
    };
    for (const auto& [field, opcode] : values)
    {
        if (from.*field != to.*field)
            out.push_back({opcode, 0, to.*field});
    }
    // XOR leaves just the bits that changed. If Link1 alone becomes set, one LinkState event with
    // index 1 follows, its value being the mask bit itself rather than 1; a cleared flag gives 0.
    // Changed bits without a row in cFlagEvents raise nothing.
    const std::uint32_t d = from.flags ^ to.flags;
    for (const auto& f : cFlagEvents)
    {
        if ((d & f.mask) != 0)
            out.push_back({f.opcode, f.index, static_cast<std::int32_t>(to.flags & f.mask)});
    }
}

void UnitState::Raise(const std::vector<UnitStateArgs>& events) const
{
    // Without this, a report that changed nothing would still cost the UI thread a hand-over.
    if (events.empty())
        return;
    // One hand-over per report keeps its events together and in order.
    m_ui.Invoke(
        [this, events]
        {
            for (const auto& e : events)
                m_onStateChanged.Raise(e);
        });
}

} // namespace Vt::Device::Models::Impl
