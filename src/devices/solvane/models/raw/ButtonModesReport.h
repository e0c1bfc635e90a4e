#pragma once
// The button modes (report 7 and preset block 4): 27 three-bit modes packed ten to a u32 word,
// field k in word k / 10 at bits 3 (k mod 10); 12 bytes little-endian. Bits 30 and 31 of words
// 0 and 1 and bits 21 to 31 of word 2 hold nothing.
#include "vt/lib/ByteOrder.h"
#include "vt/lib/RangeError.h"

#include <array>
#include <cstdint>
#include <span>

namespace Devices::Solvane::Models::Raw
{

struct ButtonModesReport
{
    static constexpr std::uint32_t Size = 12;
    static constexpr std::uint32_t NumWords = 3;

    std::array<std::uint32_t, NumWords> modes{};

    // RangeError("offset") when b is shorter than Size.
    static ButtonModesReport Read(std::span<const std::uint8_t> b)
    {
        if (b.size() < Size)
            throw Vt::Lib::RangeError("offset");
        ButtonModesReport r;
        for (std::size_t i = 0; i < NumWords; ++i)
            r.modes[i] = Vt::Lib::ByteOrder::LoadLe<std::uint32_t>(b, 4 * i);
        return r;
    }

    void Write(std::span<std::uint8_t> b) const
    {
        if (b.size() < Size)
            throw Vt::Lib::RangeError("offset");
        for (std::size_t i = 0; i < NumWords; ++i)
            Vt::Lib::ByteOrder::StoreLe<std::uint32_t>(b, 4 * i, modes[i]);
    }
};

} // namespace Devices::Solvane::Models::Raw
