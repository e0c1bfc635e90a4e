/*
 * Keeps the image of the DC pins and turns each new one into a list of typed events. Reports
 * arrive through the intake and presets directly; both run TakeOver, which updates the cache in
 * four passes, and then Raise, which delivers what the passes collected. The selected input and
 * output pins decide which single operations and sources are announced, so a new selection is
 * followed by a full announcement for that pin. The Force methods replay the cache without
 * comparing.
 */
#include "devices/solvane/models/impl/DcIoState.h"

#include "devices/solvane/DeviceDefs.h"
#include "devices/solvane/models/PresetType.h"
#include "vt/device/types/ButtonMode.h"

#include <algorithm>

namespace Devices::Solvane::Models::Impl
{

namespace
{

using Raw::DcIoReport;
using Vt::Device::Types::ButtonMode;
using Operation = SolvaneCommon::Models::DcInputOperation;
using Info = DcPinInfoReportArgs;

constexpr std::uint32_t cNumPins = DeviceDefs::NumDcPins;
constexpr std::uint32_t cModeBits = static_cast<std::uint32_t>(ButtonMode::_Bits);
constexpr std::uint32_t cModeMask = static_cast<std::uint32_t>(ButtonMode::_Mask);
constexpr std::uint32_t cOperationBits = 4;
constexpr std::uint32_t cOperationMask = static_cast<std::uint32_t>(Operation::_mask);

// A field of 7 names no mode: it reads as 6 (_NumModes).
std::uint32_t ModeOf(std::uint32_t modes, std::uint32_t pin)
{
    // Pin 2 has bits 6 to 8: modes of 0x1C0 give 7 there, which is cut to 6.
    return std::min((modes >> (cModeBits * pin)) & cModeMask,
                    static_cast<std::uint32_t>(ButtonMode::_NumModes));
}

// Nibbles 8 to 15 name no operation: they read as 7 (_numOperations).
Operation OperationOf(std::uint32_t nibble)
{
    return static_cast<Operation>(
        std::min(nibble & cOperationMask, static_cast<std::uint32_t>(Operation::_numOperations)));
}

DcInputOperationReportArgs OperationArgs(std::uint32_t pin, std::uint32_t cluster, std::uint32_t nibble)
{
    // The nibble may carry higher bits, since OperationOf masks them; callers therefore pass a
    // shifted word as it is.
    return {static_cast<std::uint8_t>(pin), static_cast<std::uint8_t>(DeviceDefs::ToVoiceNum(cluster)),
            static_cast<std::uint8_t>(DeviceDefs::ToMixControlNum(cluster)), OperationOf(nibble)};
}

Info InfoArgs(Info::Opcode opcode, std::uint32_t pin, std::uint32_t value)
{
    return {opcode, static_cast<std::uint8_t>(pin), value};
}

} // namespace

bool DcIoState::HasOperations(const Data& data, std::uint32_t pin)
{
    // A pin's words lie side by side, one pin after the other. Any bit set counts, also in a
    // nibble that names no operation.
    const auto first = data.operations.begin() + DcIoReport::OperationsWordsPerInput * pin;
    return std::any_of(first, first + DcIoReport::OperationsWordsPerInput,
                       [](std::uint32_t w) { return w != 0; });
}

bool DcIoState::HasSources(const Data& data, std::uint32_t pin)
{
    return data.sources[pin] != 0;
}

// The comparison is with m_cachedData and not with the intake's first argument, because a preset
// may have changed the cache in between.
DcIoState::DcIoState() : m_intake([this](const Data&, const Data& report) { Raise(TakeOver(report)); })
{
}

void DcIoState::TakeDirections(const Data& data, std::vector<Event>& events)
{
    std::uint32_t changed = m_cachedData.directions ^ data.directions;
    if (changed == 0)
        return;
    m_cachedData.directions = data.directions;
    // Going from 0b0001 to 0b0101 leaves 0b0100 in changed, so just pin 2 is announced, with the
    // value 1. The shift ends the loop once no changed bit is left.
    for (std::uint32_t pin = 0; pin < cNumPins && changed != 0; ++pin, changed >>= 1)
        if ((changed & 1u) != 0)
            events.emplace_back(InfoArgs(Info::Opcode::Direction, pin, (data.directions >> pin) & 1u));
}

void DcIoState::TakeModes(const Data& data, std::vector<Event>& events)
{
    std::uint32_t changed = m_cachedData.modes ^ data.modes;
    if (changed == 0)
        return;
    m_cachedData.modes = data.modes;
    for (std::uint32_t pin = 0; pin < cNumPins && changed != 0; ++pin, changed >>= cModeBits)
        if ((changed & cModeMask) != 0)
            events.emplace_back(InfoArgs(Info::Opcode::Mode, pin, ModeOf(data.modes, pin)));
}

void DcIoState::TakeOperations(const Data& data, std::vector<Event>& events)
{
    for (std::uint32_t pin = 0; pin < cNumPins; ++pin)
    {
        bool pinChanged = false;
        for (std::uint32_t w = 0; w < DcIoReport::OperationsWordsPerInput; ++w)
        {
            const std::uint32_t at = DcIoReport::OperationsWordsPerInput * pin + w;
            std::uint32_t now = data.operations[at];
            std::uint32_t changed = m_cachedData.operations[at] ^ now;
            if (changed == 0)
                continue;
            // Cached for every pin, selected or not, so that a later selection can be announced in
            // full from the cache.
            m_cachedData.operations[at] = now;
            pinChanged = true;
            // Skips the single operations only; pinChanged is already set, so the has-operations
            // flag is still checked below.
            if (pin != m_masterInputIndex)
                continue;
            for (std::uint32_t n = 0; n < DcIoReport::OperationsPerWord && changed != 0; ++n)
            {
                const std::uint32_t cluster = DcIoReport::OperationsPerWord * w + n;
                // The last word of a pin can have more nibbles than there are clusters left; those
                // belong to no button.
                if (cluster >= DeviceDefs::NumMixControls)
                    break;
                if ((changed & cOperationMask) != 0)
                    events.emplace_back(OperationArgs(pin, cluster, now));
                changed >>= cOperationBits;
                now >>= cOperationBits;
            }
        }
        if (!pinChanged)
            continue;
        // Needs all words of the pin, hence after the word loop: if one operation goes while
        // another stays, the flag holds and nothing is announced.
        const bool has = HasOperations(data, pin);
        if (has != m_cachedHasOperations[pin])
        {
            m_cachedHasOperations[pin] = has;
            events.emplace_back(InfoArgs(Info::Opcode::HasOperations, pin, has ? 1u : 0u));
        }
    }
}

void DcIoState::TakeSources(const Data& data, std::vector<Event>& events)
{
    for (std::uint32_t pin = 0; pin < cNumPins; ++pin)
    {
        const std::uint32_t was = m_cachedData.sources[pin];
        const std::uint32_t now = data.sources[pin];
        // The mask also bounds the source loop below, which runs until no changed bit is left.
        std::uint32_t changed = (was ^ now) & DcIoReport::cSourcesMask;
        if (changed == 0)
            continue;
        m_cachedData.sources[pin] = now;
        // The flag event comes before the pin's source events and is raised only on a step from or
        // to zero. From 0b0011 to 0b0110 there is none; on the selected pin source 0 goes off and
        // source 2 on.
        if (was == 0)
            events.emplace_back(InfoArgs(Info::Opcode::HasSources, pin, 1));
        else if (now == 0)
            events.emplace_back(InfoArgs(Info::Opcode::HasSources, pin, 0));
        if (pin != m_masterOutputIndex)
            continue;
        for (std::uint32_t s = 0; changed != 0; ++s, changed >>= 1)
            if ((changed & 1u) != 0)
                events.emplace_back(DcOutputSourceReportArgs{
                    static_cast<std::uint8_t>(pin), static_cast<std::uint8_t>(s), ((now >> s) & 1u) != 0});
    }
}

std::vector<DcIoState::Event> DcIoState::TakeOver(const Data& data)
{
    // The passes only collect. Listeners are called after the whole image is cached, so none of
    // them reads a half-updated one, and the order of the passes is the order of the events.
    std::vector<Event> events;
    TakeDirections(data, events);
    TakeModes(data, events);
    TakeOperations(data, events);
    TakeSources(data, events);
    return events;
}

void DcIoState::Raise(const std::vector<Event>& events) const
{
    for (const auto& e : events)
    {
        if (const auto* info = std::get_if<DcPinInfoReportArgs>(&e))
            m_onPinInfoReport.Raise(*info);
        else if (const auto* operation = std::get_if<DcInputOperationReportArgs>(&e))
            m_onOperationReport.Raise(*operation);
        else
            m_onSourceReport.Raise(std::get<DcOutputSourceReportArgs>(e));
    }
}

bool DcIoState::OnReportReceived(std::span<const std::uint8_t> data)
{
    // A longer body is accepted here, whereas a preset block must match the size exactly.
    if (data.size() < cSize)
        return false;
    m_intake.TakeIn(DcIoReport::Read(data));
    return true;
}

void DcIoState::ForceOperationsUpdate()
{
    // Selection and image are copied first, so a listener that changes either midway does not mix
    // two pins or two images in this round.
    const std::uint32_t pin = m_masterInputIndex;
    const Data cached = m_cachedData;
    if (pin >= cNumPins)
        return;
    for (std::uint32_t cluster = 0; cluster < DeviceDefs::NumMixControls; ++cluster)
    {
        // With eight nibbles to a word, cluster 10 is in the pin's word 1 at nibble 2, a shift of
        // 8 bits.
        const std::uint32_t word = cached.operations[DcIoReport::OperationsWordsPerInput * pin +
                                                     cluster / DcIoReport::OperationsPerWord];
        m_onOperationReport.Raise(OperationArgs(
            pin, cluster, word >> (cOperationBits * (cluster % DcIoReport::OperationsPerWord))));
    }
}

void DcIoState::ForceSourcesUpdate()
{
    const std::uint32_t pin = m_masterOutputIndex;
    if (pin >= cNumPins)
        return;
    const std::uint32_t word = m_cachedData.sources[pin];
    for (std::uint32_t s = 0; s < DcIoReport::cNumSources; ++s)
        m_onSourceReport.Raise(
            {static_cast<std::uint8_t>(pin), static_cast<std::uint8_t>(s), ((word >> s) & 1u) != 0});
}

void DcIoState::ForceInfoUpdate()
{
    // Copies keep the three rounds on one image even if a listener applies a preset: all
    // directions, then mode and has-operations pin by pin, then all has-sources flags.
    const Data cached = m_cachedData;
    const std::array<bool, 4> hasOperations = m_cachedHasOperations;
    for (std::uint32_t pin = 0; pin < cNumPins; ++pin)
        m_onPinInfoReport.Raise(InfoArgs(Info::Opcode::Direction, pin, (cached.directions >> pin) & 1u));
    for (std::uint32_t pin = 0; pin < cNumPins; ++pin)
    {
        m_onPinInfoReport.Raise(InfoArgs(Info::Opcode::Mode, pin, ModeOf(cached.modes, pin)));
        m_onPinInfoReport.Raise(InfoArgs(Info::Opcode::HasOperations, pin, hasOperations[pin] ? 1u : 0u));
    }
    for (std::uint32_t pin = 0; pin < cNumPins; ++pin)
        m_onPinInfoReport.Raise(InfoArgs(Info::Opcode::HasSources, pin, HasSources(cached, pin) ? 1u : 0u));
}

void DcIoState::SetMasterInputIndex(std::uint32_t index)
{
    if (m_masterInputIndex == index)
        return;
    // Stored before the announcement, which reads it. The full round is needed because changes on
    // an unselected pin were cached without operation events; an index past the last pin announces
    // nothing.
    m_masterInputIndex = index;
    ForceOperationsUpdate();
}

void DcIoState::SetMasterOutputIndex(std::uint32_t index)
{
    if (m_masterOutputIndex == index)
        return;
    m_masterOutputIndex = index;
    // Brings the listeners up to date on the new pin, whose source changes were not announced one
    // by one while it was unselected.
    ForceSourcesUpdate();
}

void DcIoState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    std::array<std::uint8_t, cSize> bytes{};
    // The raw image is written, so fields that name no mode or operation are saved unchanged; they
    // are cut only in the events.
    m_cachedData.Write(bytes);
    serialiser.StartBlock(static_cast<std::uint8_t>(PresetType::DcIo)).WriteBytes(bytes);
    serialiser.EndBlock();
}

void DcIoState::DeserialisePreset(std::span<const std::uint8_t> data)
{
    if (data.size() != cSize)
        return;
    Raise(TakeOver(DcIoReport::Read(data)));
}

} // namespace Devices::Solvane::Models::Impl
