/*
 * Reads and writes the settings in place in the 36 report bytes, so no unpacked copy can drift
 * from them. The setters return true only when the stored value changed, which is what callers use
 * to decide whether to send or raise. They leave the time stamp to Touch.
 */
#include "devices/corlaspeakers/models/raw/State.h"

#include "platform/Clock.h"
#include "vt/lib/ByteOrder.h"

#include <algorithm>

namespace Devices::CorlaSpeakers::Models::Raw
{

using Vt::Lib::ByteOrder;

void State::Touch()
{
    m_timeStamp = Platform::Clock::TickCount();
}

// Too few bytes leave report and stamp untouched; bytes beyond the 36 are ignored. The volume is
// not part of the report and stays.
bool State::LoadFrom(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < Report::Size)
        return false;
    Touch();
    std::copy_n(bytes.begin(), Report::Size, m_report.bytes.begin());
    return true;
}

std::uint16_t State::Priorities() const
{
    return ByteOrder::LoadLe<std::uint16_t>(m_report.bytes, Report::PrioritiesOffset);
}

bool State::SetPriorities(std::uint16_t word)
{
    if (Priorities() == word)
        return false;
    ByteOrder::StoreLe<std::uint16_t>(m_report.bytes, Report::PrioritiesOffset, word);
    return true;
}

std::uint8_t State::GetEqType(std::uint32_t slot) const
{
    return static_cast<std::uint8_t>((EqTypes() >> (4 * slot)) & 0xFu);
}

// Setting slot 1 of 0x32 to 5 clears bits 4-7 and gives 0x52. Slots run from 0 to 7.
bool State::SetEqType(std::uint32_t slot, std::uint8_t type)
{
    const std::uint32_t shift = 4 * slot;
    return SetEqTypes((EqTypes() & ~(0xFu << shift)) | ((type & 0xFu) << shift));
}

std::uint8_t State::GetChannelForPriority(std::uint32_t priority) const
{
    return static_cast<std::uint8_t>((Priorities() >> (3 * priority)) & 0x7u);
}

// Priority 2 sits at bit 6: channel 1 turns 0x8C into 0x4C, leaving the other fields and the
// reserved bits alone.
bool State::SetChannelForPriority(std::uint32_t priority, std::uint8_t channel)
{
    const std::uint32_t shift = 3 * priority;
    const std::uint32_t word = (Priorities() & ~(0x7u << shift)) | ((channel & 0x7u) << shift);
    return SetPriorities(static_cast<std::uint16_t>(word));
}

bool State::SetVolume(std::int32_t volume)
{
    if (m_volume == volume)
        return false;
    m_volume = volume;
    return true;
}

bool State::SetByte(std::size_t offset, std::uint8_t value)
{
    // at() throws for an offset of 36 or more.
    auto& stored = m_report.bytes.at(offset);
    if (stored == value)
        return false;
    stored = value;
    return true;
}

// The bit counts within one byte, 0-7; a higher one gives an empty mask and changes nothing.
bool State::SetBit(std::size_t offset, std::uint32_t bit, bool on)
{
    const auto mask = static_cast<std::uint8_t>(1u << bit);
    const std::uint8_t old = Byte(offset);
    return SetByte(offset, static_cast<std::uint8_t>(on ? (old | mask) : (old & ~mask)));
}

std::uint32_t State::Load32(std::size_t offset) const
{
    return ByteOrder::LoadLe<std::uint32_t>(m_report.bytes, offset);
}

bool State::Store32(std::size_t offset, std::uint32_t value)
{
    if (Load32(offset) == value)
        return false;
    ByteOrder::StoreLe<std::uint32_t>(m_report.bytes, offset, value);
    return true;
}

bool State::SetFlag(std::uint32_t pos, bool on)
{
    const std::uint32_t mask = 1u << pos;
    return SetFlags(on ? (Flags() | mask) : (Flags() & ~mask));
}

} // namespace Devices::CorlaSpeakers::Models::Raw
