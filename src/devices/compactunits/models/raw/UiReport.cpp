/*
 * Gives access to a report image of a fixed size through field descriptions: packed bits inside a
 * little-endian word, runs of pot bytes, single bytes and whole groups. A field outside the image
 * reads as 0 and cannot be written, so callers need no check of their own. The setters return true
 * only when a stored value changed, which is what UiState relies on to decide whether to send and
 * announce.
 */
#include "devices/compactunits/models/raw/UiReport.h"

#include <algorithm>

namespace Devices::CompactUnits::Models::Raw
{

bool UiReport::LoadFrom(std::span<const std::uint8_t> data)
{
    // Longer data is accepted and its tail ignored; short data leaves the image untouched.
    if (data.size() < m_size)
        return false;
    std::copy_n(data.begin(), m_size, m_bytes.begin());
    return true;
}

std::uint32_t UiReport::Word(const BitField& field) const
{
    if (!InRange(field.offset, field.width))
        return 0;
    std::uint32_t word = 0;
    // The lowest byte comes first: bytes 0x34, 0x12 with width 2 give 0x1234.
    for (std::uint32_t i = 0; i < field.width && i < 4; ++i)
        word |= static_cast<std::uint32_t>(m_bytes[field.offset + i]) << (8 * i);
    return word;
}

void UiReport::SetWord(const BitField& field, std::uint32_t word)
{
    if (!InRange(field.offset, field.width))
        return;
    for (std::uint32_t i = 0; i < field.width && i < 4; ++i)
        m_bytes[field.offset + i] = static_cast<std::uint8_t>(word >> (8 * i));
}

std::uint32_t UiReport::GetBits(const BitField& field, std::uint32_t index) const
{
    if (!Has(field, index))
        return 0;
    const std::uint32_t mask = (1u << field.bitsPerIndex) - 1u;
    return (Word(field) >> (index * field.bitsPerIndex)) & mask;
}

bool UiReport::SetBits(const BitField& field, std::uint32_t index, std::uint32_t value)
{
    if (!Has(field, index))
        return false;
    const std::uint32_t shift = index * field.bitsPerIndex;
    // The mask also cuts a value too wide for its slot. With 2 bits per index, index 1 and old
    // word 0x01, the mask is 0x0C: value 3 gives 0x0D, value 5 keeps only its low bits and gives
    // 0x05.
    const std::uint32_t mask = ((1u << field.bitsPerIndex) - 1u) << shift;
    const std::uint32_t old = Word(field);
    const std::uint32_t word = (old & ~mask) | ((value << shift) & mask);
    if (word == old)
        return false;
    SetWord(field, word);
    return true;
}

std::uint8_t UiReport::GetByte(const ByteRun& run, std::uint32_t pot) const
{
    // The first test guards the unsigned subtraction in the second, which would wrap for a lower
    // pot. With firstPot 1, offset 10 and stride 2, pot 3 lies at 10 + 2 * 2 = 14.
    if (pot < run.firstPot || pot - run.firstPot >= run.count)
        return 0;
    return GetByteAt(static_cast<std::int32_t>(run.offset + (pot - run.firstPot) * run.stride));
}

bool UiReport::SetByte(const ByteRun& run, std::uint32_t pot, std::uint8_t value)
{
    if (pot < run.firstPot || pot - run.firstPot >= run.count)
        return false;
    return SetByteAt(static_cast<std::int32_t>(run.offset + (pot - run.firstPot) * run.stride), value);
}

std::uint8_t UiReport::GetByteAt(std::int32_t offset) const
{
    if (offset < 0 || !InRange(static_cast<std::uint32_t>(offset), 1))
        return 0;
    return m_bytes[static_cast<std::size_t>(offset)];
}

bool UiReport::SetByteAt(std::int32_t offset, std::uint8_t value)
{
    // The sign is tested before the cast, which would turn -1 into a huge offset.
    if (offset < 0 || !InRange(static_cast<std::uint32_t>(offset), 1))
        return false;
    auto& byte = m_bytes[static_cast<std::size_t>(offset)];
    if (byte == value)
        return false;
    byte = value;
    return true;
}

bool UiReport::GroupDiffers(const ReportGroup& group, const UiReport& other) const
{
    // A group that does not fit both images counts as equal, so UpdateFrom passes over it and
    // raises nothing.
    if (!InRange(group.offset, group.length) || !other.InRange(group.offset, group.length))
        return false;
    return !std::equal(m_bytes.begin() + group.offset, m_bytes.begin() + group.offset + group.length,
                       other.m_bytes.begin() + group.offset);
}

void UiReport::CopyGroup(const ReportGroup& group, const UiReport& other)
{
    if (!InRange(group.offset, group.length) || !other.InRange(group.offset, group.length))
        return;
    std::copy_n(other.m_bytes.begin() + group.offset, group.length, m_bytes.begin() + group.offset);
}

} // namespace Devices::CompactUnits::Models::Raw
