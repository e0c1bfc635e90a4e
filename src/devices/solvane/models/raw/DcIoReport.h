#pragma once
// The DC pins (report 10 and preset block 9), 88 bytes of u32 little-endian:
//   0 directions (bit p: pin p is an output); 4 modes (pin p's input mode in bits 3p to 3p + 2);
//   8 operations, 16 words, four per pin: nibble n of the pin's word w is control cluster
//   8w + n (clusters 27 to 31 are unused); 72 sources, one word per pin: bit s (0 to 30) set
//   when source s drives the pin, bit 31 unused.
#include "vt/lib/ByteOrder.h"
#include "vt/lib/RangeError.h"

#include <array>
#include <cstdint>
#include <span>

namespace Devices::Solvane::Models::Raw
{

struct DcIoReport
{
    static constexpr std::uint32_t Size = 88;
    static constexpr std::uint32_t OperationsWords = 16;
    static constexpr std::uint32_t OperationsWordsPerInput = 4;
    static constexpr std::uint32_t OperationsPerWord = 8;
    static constexpr std::uint32_t OperationsPerByte = 2;
    static constexpr std::uint32_t SourcesWords = 4;
    static constexpr std::uint32_t cNumSources = 31;
    static constexpr std::uint32_t cSourcesMask = 0x7FFFFFFFu;

    std::uint32_t directions = 0;
    std::uint32_t modes = 0;
    std::array<std::uint32_t, OperationsWords> operations{};
    std::array<std::uint32_t, SourcesWords> sources{};

    bool operator==(const DcIoReport&) const = default;

    // RangeError("offset") when b is shorter than Size.
    static DcIoReport Read(std::span<const std::uint8_t> b)
    {
        if (b.size() < Size)
            throw Vt::Lib::RangeError("offset");
        DcIoReport r;
        r.directions = Vt::Lib::ByteOrder::LoadLe<std::uint32_t>(b, 0);
        r.modes = Vt::Lib::ByteOrder::LoadLe<std::uint32_t>(b, 4);
        for (std::size_t i = 0; i < OperationsWords; ++i)
            r.operations[i] = Vt::Lib::ByteOrder::LoadLe<std::uint32_t>(b, 8 + 4 * i);
        for (std::size_t i = 0; i < SourcesWords; ++i)
            r.sources[i] = Vt::Lib::ByteOrder::LoadLe<std::uint32_t>(b, 72 + 4 * i);
        return r;
    }

    void Write(std::span<std::uint8_t> b) const
    {
        if (b.size() < Size)
            throw Vt::Lib::RangeError("offset");
        Vt::Lib::ByteOrder::StoreLe<std::uint32_t>(b, 0, directions);
        Vt::Lib::ByteOrder::StoreLe<std::uint32_t>(b, 4, modes);
        for (std::size_t i = 0; i < OperationsWords; ++i)
            Vt::Lib::ByteOrder::StoreLe<std::uint32_t>(b, 8 + 4 * i, operations[i]);
        for (std::size_t i = 0; i < SourcesWords; ++i)
            Vt::Lib::ByteOrder::StoreLe<std::uint32_t>(b, 72 + 4 * i, sources[i]);
    }
};

} // namespace Devices::Solvane::Models::Raw
