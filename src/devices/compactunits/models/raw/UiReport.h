#pragma once
// The payload of report type 4 (Ui) and of the Ui preset part: 24 bytes on Vennic and Brennic,
// 8 on Ostrel, laid out as the model's UiLayout says. Held as its bytes; every field is read and
// written at the layout's offsets, within the image's size.
#include "devices/compactunits/models/UnitLayout.h"

#include <array>
#include <cstdint>
#include <span>

namespace Devices::CompactUnits::Models::Raw
{

class UiReport
{
public:
    static constexpr std::uint32_t MaxSize = 24;

    // An empty report, until a report of the model's size replaces it.
    UiReport() = default;
    explicit UiReport(std::uint32_t size) : m_size(size > MaxSize ? MaxSize : size) {}

    std::uint32_t Size() const { return m_size; }
    std::span<const std::uint8_t> Bytes() const { return std::span(m_bytes).first(m_size); }

    // Copies a whole report; false (nothing copied) when data is shorter than the report.
    bool LoadFrom(std::span<const std::uint8_t> data);

    // Index i of the field: its bits, or 0 for an index or field the model has not.
    std::uint32_t GetBits(const BitField& field, std::uint32_t index) const;
    // Replaces index i's bits with value (masked to them); whether they changed.
    bool SetBits(const BitField& field, std::uint32_t index, std::uint32_t value);
    // Pot p's byte of the run, or 0 for a pot outside it.
    std::uint8_t GetByte(const ByteRun& run, std::uint32_t pot) const;
    bool SetByte(const ByteRun& run, std::uint32_t pot, std::uint8_t value);
    // The byte at offset, or 0 outside the report (offset -1: the model has none).
    std::uint8_t GetByteAt(std::int32_t offset) const;
    bool SetByteAt(std::int32_t offset, std::uint8_t value);

    // Whether the group's bytes differ from other's; copies them from other.
    bool GroupDiffers(const ReportGroup& group, const UiReport& other) const;
    void CopyGroup(const ReportGroup& group, const UiReport& other);

    bool operator==(const UiReport&) const = default;

private:
    bool InRange(std::uint32_t offset, std::uint32_t length) const
    {
        return offset <= m_size && length <= m_size - offset;
    }
    std::uint32_t Word(const BitField& field) const;
    void SetWord(const BitField& field, std::uint32_t word);
    static bool Has(const BitField& field, std::uint32_t index)
    {
        return field.width > 0 && index < field.count;
    }

    std::uint32_t m_size = 0;
    std::array<std::uint8_t, MaxSize> m_bytes{};
};

} // namespace Devices::CompactUnits::Models::Raw
