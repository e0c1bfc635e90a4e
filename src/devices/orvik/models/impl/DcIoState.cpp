/*
 * Keeps a cached copy of the DC pin settings and turns each difference between it and an incoming
 * report into an event. A report is decoded, passed to the intake and then handed to TakeOver,
 * which updates the cache part by part under the lock and raises the collected events once the
 * lock is released. Selecting another input or output, or calling a Force method, raises cached
 * values again without a new report. Presets are written from the same cache, in the report's
 * layout.
 */
#include "devices/orvik/models/impl/DcIoState.h"

#include "devices/orvik/models/PresetType.h"
#include "vt/lib/ByteOrder.h"

#include <algorithm>

namespace Devices::Orvik::Models::Impl
{

namespace
{

using Info = DcPinInfoReportArgs;
using Vt::Lib::ByteOrder;

// The offsets follow from the word counts: 12 operation words fill bytes 0 to 47, the modes word
// 48 to 51, four source words 52 to 67 and the directions word 68 to 71, which ends at cSize.
constexpr std::size_t cModesAt = 48;
constexpr std::size_t cSourcesAt = 52;
constexpr std::size_t cDirectionsAt = 68;
constexpr std::uint32_t cMaxMode = 6;
constexpr std::uint32_t cMaxOperation = 7;

// Shifts the pin's three bits down and caps them. With modes 0x1C0, pin 2 shifts by 6 and reads 7,
// which becomes 6; pins 0, 1 and 3 read 0.
std::uint32_t ModeOf(std::uint32_t modes, std::uint32_t pin)
{
    return std::min((modes >> (3 * pin)) & 7u, cMaxMode);
}

// One nibble per control, capped: word 0x95 gives 5 for control 0, and 9, so 7, for control 1.
std::uint32_t OperationOf(std::uint32_t word, std::uint32_t control)
{
    return std::min((word >> (4 * control)) & 0xFu, cMaxOperation);
}

Info InfoArgs(Info::Opcode opcode, std::uint32_t pin, std::uint32_t value)
{
    return {opcode, static_cast<std::uint8_t>(pin), value};
}

DcInputOperationReportArgs OperationArgs(std::uint32_t input, std::uint32_t voice, std::uint32_t word,
                                         std::uint32_t control)
{
    return {static_cast<std::uint8_t>(input), static_cast<std::uint8_t>(voice),
            static_cast<std::uint8_t>(control), OperationOf(word, control)};
}

// The selection setters store whatever index they get, so the Force methods ask here before they
// use it to index the cache.
bool IsPin(std::int32_t index)
{
    return index >= 0 && index < static_cast<std::int32_t>(DcIoState::cNumPins);
}

} // namespace

// The callback's first argument goes unused, because TakeOver compares the report with
// m_cachedData itself.
DcIoState::DcIoState() : m_intake([this](const Data&, const Data& report) { TakeOver(report); })
{
}

// Needs at least cSize bytes, which OnReportReceived checks before calling.
DcIoState::Data DcIoState::Data::Read(std::span<const std::uint8_t> b)
{
    Data d;
    for (std::size_t i = 0; i < cOperationsWords; ++i)
        d.operations[i] = ByteOrder::LoadLe<std::uint32_t>(b, 4 * i);
    d.modes = ByteOrder::LoadLe<std::uint32_t>(b, cModesAt);
    for (std::size_t i = 0; i < cNumPins; ++i)
        d.sources[i] = ByteOrder::LoadLe<std::uint32_t>(b, cSourcesAt + 4 * i);
    d.pinDirections = ByteOrder::LoadLe<std::uint32_t>(b, cDirectionsAt);
    return d;
}

// The inverse of Read: both must use the same offsets, or a saved preset block would not load back
// as it was.
std::array<std::uint8_t, DcIoState::cSize> DcIoState::Data::Bytes() const
{
    std::array<std::uint8_t, cSize> b{};
    for (std::size_t i = 0; i < cOperationsWords; ++i)
        ByteOrder::StoreLe<std::uint32_t>(b, 4 * i, operations[i]);
    ByteOrder::StoreLe<std::uint32_t>(b, cModesAt, modes);
    for (std::size_t i = 0; i < cNumPins; ++i)
        ByteOrder::StoreLe<std::uint32_t>(b, cSourcesAt + 4 * i, sources[i]);
    ByteOrder::StoreLe<std::uint32_t>(b, cDirectionsAt, pinDirections);
    return b;
}

// XOR leaves a 1 for each pin whose direction differs. Cached 0101 and reported 0110 give 0011, so
// pin 0 is raised with 0 and pin 1 with 1. Bits above pin 3 are cached but raise nothing.
void DcIoState::TakeDirections(const Data& report, std::vector<Event>& events)
{
    const std::uint32_t changed = m_cachedData.pinDirections ^ report.pinDirections;
    if (changed == 0)
        return;
    m_cachedData.pinDirections = report.pinDirections;
    for (std::uint32_t p = 0; p < cNumPins; ++p)
        if ((changed >> p & 1u) != 0)
            events.emplace_back(InfoArgs(Info::Opcode::Direction, p, report.pinDirections >> p & 1u));
}

void DcIoState::TakeModes(const Data& report, std::vector<Event>& events)
{
    const std::uint32_t old = m_cachedData.modes;
    if (old == report.modes)
        return;
    m_cachedData.modes = report.modes;
    // The raw fields are compared but the capped value is raised, so a change from 6 to 7 raises
    // mode 6 again.
    for (std::uint32_t p = 0; p < cNumPins; ++p)
        if ((old >> (3 * p) & 7u) != (report.modes >> (3 * p) & 7u))
            events.emplace_back(InfoArgs(Info::Opcode::Mode, p, ModeOf(report.modes, p)));
}

void DcIoState::TakeOperations(const Data& report, std::vector<Event>& events)
{
    for (std::uint32_t i = 0; i < cNumPins; ++i)
    {
        bool anyChanged = false;
        std::uint32_t all = 0;
        for (std::uint32_t v = 0; v < cOperationsWordsPerInput; ++v)
        {
            const std::size_t w = cOperationsWordsPerInput * i + v;
            const std::uint32_t word = report.operations[w];
            // Gathered before the unchanged words are skipped: the has-operations flag depends on
            // all three words, not just on those that changed.
            all |= word;
            const std::uint32_t changed = m_cachedData.operations[w] ^ word;
            if (changed == 0)
                continue;
            anyChanged = true;
            m_cachedData.operations[w] = word;
            // The word is already cached by now, so an input that is not selected stays up to date
            // and can be raised in full when it is selected later.
            if (static_cast<std::int32_t>(i) != m_masterInputIndex)
                continue;
            for (std::uint32_t c = 0; c < cOperationsPerWord; ++c)
                if ((changed >> (4 * c) & 0xFu) != 0)
                    events.emplace_back(OperationArgs(i, v, word, c));
        }
        // The flag can only flip when a word changed, and it is raised only on a flip: going from
        // one operation to two raises no HasOperations event.
        if (anyChanged && m_cachedHasOperations[i] != (all != 0))
        {
            m_cachedHasOperations[i] = all != 0;
            events.emplace_back(InfoArgs(Info::Opcode::HasOperations, i, all != 0 ? 1 : 0));
        }
    }
}

void DcIoState::TakeSources(const Data& report, std::vector<Event>& events)
{
    for (std::uint32_t o = 0; o < cNumPins; ++o)
    {
        // Bits 28 to 31 are not sources: kept out of the cache, so the preset holds only sources.
        const std::uint32_t old = m_cachedData.sources[o];
        const std::uint32_t word = report.sources[o] & cSourcesMask;
        const std::uint32_t changed = old ^ word;
        if (changed == 0)
            continue;
        m_cachedData.sources[o] = word;
        // Only a move to or from zero changes the flag. From 0x5 to 0x1 no HasSources event is
        // raised, but if the output is selected, source 2 is raised as off.
        if (old == 0)
            events.emplace_back(InfoArgs(Info::Opcode::HasSources, o, 1));
        else if (word == 0)
            events.emplace_back(InfoArgs(Info::Opcode::HasSources, o, 0));
        if (static_cast<std::int32_t>(o) != m_masterOutputIndex)
            continue;
        for (std::uint32_t s = 0; s < cNumSources; ++s)
            if ((changed >> s & 1u) != 0)
                events.emplace_back(DcOutputSourceReportArgs{
                    static_cast<std::uint8_t>(o), static_cast<std::uint8_t>(s), (word >> s & 1u) != 0});
    }
}

// Must run without m_locker held: a handler may call Cached or a selection getter, and these lock
// the same non-recursive mutex.
void DcIoState::Raise(const std::vector<Event>& events) const
{
    for (const auto& e : events)
        std::visit(
            [this](const auto& args)
            {
                using T = std::decay_t<decltype(args)>;
                if constexpr (std::is_same_v<T, DcPinInfoReportArgs>)
                    m_onPinInfoReport.Raise(args);
                else if constexpr (std::is_same_v<T, DcInputOperationReportArgs>)
                    m_onOperationReport.Raise(args);
                else
                    m_onSourceReport.Raise(args);
            },
            e);
}

bool DcIoState::OnReportReceived(std::span<const std::uint8_t> data)
{
    // Bytes past the first 72 are ignored, so a longer report is still read.
    if (data.size() < cSize)
        return false;
    m_intake.TakeIn(Data::Read(data), Vt::Device::Models::Impl::ReportIntake<Data>::When::Changed);
    return true;
}

void DcIoState::TakeOver(const Data& report)
{
    // Events are collected under the lock and raised after it, in the order directions, modes,
    // operations, sources. By the time the first handler runs, the whole report is in the cache.
    std::vector<Event> events;
    {
        std::lock_guard lock(m_locker);
        TakeDirections(report, events);
        TakeModes(report, events);
        TakeOperations(report, events);
        TakeSources(report, events);
    }
    Raise(events);
}

DcIoState::Data DcIoState::Cached() const
{
    std::lock_guard lock(m_locker);
    return m_cachedData;
}

std::int32_t DcIoState::MasterInputIndex() const
{
    std::lock_guard lock(m_locker);
    return m_masterInputIndex;
}

std::int32_t DcIoState::MasterOutputIndex() const
{
    std::lock_guard lock(m_locker);
    return m_masterOutputIndex;
}

// Selecting the same input again raises nothing. The inner scope ends the lock before
// ForceOperationsUpdate, which takes it again through MasterInputIndex and Cached.
void DcIoState::SetMasterInputIndex(std::int32_t index)
{
    {
        std::lock_guard lock(m_locker);
        if (m_masterInputIndex == index)
            return;
        m_masterInputIndex = index;
    }
    ForceOperationsUpdate();
}

void DcIoState::SetMasterOutputIndex(std::int32_t index)
{
    {
        std::lock_guard lock(m_locker);
        if (m_masterOutputIndex == index)
            return;
        m_masterOutputIndex = index;
    }
    ForceSourcesUpdate();
}

// Raises all 24 operations of the selected input (3 words of 8 controls), zeros included, so a
// listener can replace everything it showed for the previous input. Does nothing when the
// selection is not a pin.
void DcIoState::ForceOperationsUpdate()
{
    const std::int32_t input = MasterInputIndex();
    if (!IsPin(input))
        return;
    const Data cached = Cached();
    const auto i = static_cast<std::uint32_t>(input);
    for (std::uint32_t v = 0; v < cOperationsWordsPerInput; ++v)
        for (std::uint32_t c = 0; c < cOperationsPerWord; ++c)
            m_onOperationReport.Raise(
                OperationArgs(i, v, cached.operations[cOperationsWordsPerInput * i + v], c));
}

// The same for the selected output: 28 events, one per source, whether on or off.
void DcIoState::ForceSourcesUpdate()
{
    const std::int32_t output = MasterOutputIndex();
    if (!IsPin(output))
        return;
    const std::uint32_t word = Cached().sources[static_cast<std::size_t>(output)];
    for (std::uint32_t s = 0; s < cNumSources; ++s)
        m_onSourceReport.Raise(
            {static_cast<std::uint8_t>(output), static_cast<std::uint8_t>(s), (word >> s & 1u) != 0});
}

void DcIoState::ForceInfoUpdate()
{
    Data cached;
    std::array<bool, cNumPins> hasOperations{};
    {
        // The words and the flags are copied under one lock, so the flags raised below belong to
        // the same report as the words.
        std::lock_guard lock(m_locker);
        cached = m_cachedData;
        hasOperations = m_cachedHasOperations;
    }
    for (std::uint32_t p = 0; p < cNumPins; ++p)
        m_onPinInfoReport.Raise(InfoArgs(Info::Opcode::Direction, p, cached.pinDirections >> p & 1u));
    for (std::uint32_t p = 0; p < cNumPins; ++p)
    {
        m_onPinInfoReport.Raise(InfoArgs(Info::Opcode::Mode, p, ModeOf(cached.modes, p)));
        m_onPinInfoReport.Raise(InfoArgs(Info::Opcode::HasOperations, p, hasOperations[p] ? 1 : 0));
    }
    for (std::uint32_t o = 0; o < cNumPins; ++o)
        m_onPinInfoReport.Raise(InfoArgs(Info::Opcode::HasSources, o, cached.sources[o] != 0 ? 1 : 0));
}

void DcIoState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    // Cached copies under the lock, so the block holds one consistent state even when written off
    // the UI thread.
    serialiser.StartBlock(ToByte(SolvaneCommon::Models::SettingsType::DcIo)).WriteBytes(Cached().Bytes());
    serialiser.EndBlock();
}

} // namespace Devices::Orvik::Models::Impl
