#pragma once
// The button links (report 8 and preset block 5): one u64 per master button (0 to 26), 216
// bytes little-endian. Bits 2j and 2j + 1 of word i hold the link from master i to slave j; the
// field j = i and bits 54 to 63 are carried but mean nothing.
#include "vt/lib/ByteOrder.h"
#include "vt/lib/RangeError.h"

#include <array>
#include <cstdint>
#include <span>

namespace Devices::Solvane::Models::Raw
{

struct ButtonLinksReport
{
    static constexpr std::uint32_t Size = 216;
    static constexpr std::uint32_t NumButtons = 27;

    std::array<std::uint64_t, NumButtons> links{};

    bool operator==(const ButtonLinksReport&) const = default;

    // RangeError("offset") when b is shorter than Size.
    static ButtonLinksReport Read(std::span<const std::uint8_t> b)
    {
        if (b.size() < Size)
            throw Vt::Lib::RangeError("offset");
        ButtonLinksReport r;
        for (std::size_t i = 0; i < NumButtons; ++i)
            r.links[i] = Vt::Lib::ByteOrder::LoadLe<std::uint64_t>(b, 8 * i);
        return r;
    }

    void Write(std::span<std::uint8_t> b) const
    {
        if (b.size() < Size)
            throw Vt::Lib::RangeError("offset");
        for (std::size_t i = 0; i < NumButtons; ++i)
            Vt::Lib::ByteOrder::StoreLe<std::uint64_t>(b, 8 * i, links[i]);
    }
};

} // namespace Devices::Solvane::Models::Raw
