#pragma once
// Report type 6 (Logic) and the first bytes of the Logic preset part, 4 bytes:
//   0 flags: bits 0-1 role; Halvek bit 2 solo of talk button Me, bit 3 solo of Team
//   1 ids: bits 0-3 player id, bits 4-7 team id (0-based)
//   2 button modes: bits 0-3 talk button Me, bits 4-7 Team
//   3 locks: bit n encoder n (Game, Team, Me), bit 3 role, bit 4 unit id, bit 5 headphone swap
//     (bits 6-7 kept)
#include "vt/lib/ByteOrder.h"

#include <cstdint>
#include <span>

namespace Devices::HalvekFamily::Models::Raw
{

struct LogicReport
{
    static constexpr std::uint32_t Size = 4;

    static constexpr std::uint8_t cRoleMask = 3;
    static constexpr std::uint32_t cSoloShift = 2;
    static constexpr std::uint8_t cSoloMask = 3u << cSoloShift;
    static constexpr std::uint8_t cEncoderLocks = 7;
    static constexpr std::uint8_t cRoleLock = 1u << 3;
    static constexpr std::uint8_t cUnitIdLock = 1u << 4;
    static constexpr std::uint8_t cHpSwapLock = 1u << 5;

    std::uint8_t flags = 0;
    std::uint8_t ids = 0;
    std::uint8_t buttonModes = 0;
    std::uint8_t uiLocks = 0;

    // RangeError("offset") when b is shorter than Size.
    static LogicReport Read(std::span<const std::uint8_t> b)
    {
        using Vt::Lib::ByteOrder;
        LogicReport r;
        r.uiLocks = ByteOrder::LoadLe<std::uint8_t>(b, 3);
        r.buttonModes = ByteOrder::LoadLe<std::uint8_t>(b, 2);
        r.ids = ByteOrder::LoadLe<std::uint8_t>(b, 1);
        r.flags = ByteOrder::LoadLe<std::uint8_t>(b, 0);
        return r;
    }

    void Write(std::span<std::uint8_t> b) const
    {
        using Vt::Lib::ByteOrder;
        ByteOrder::StoreLe<std::uint8_t>(b, 3, uiLocks);
        ByteOrder::StoreLe<std::uint8_t>(b, 2, buttonModes);
        ByteOrder::StoreLe<std::uint8_t>(b, 1, ids);
        ByteOrder::StoreLe<std::uint8_t>(b, 0, flags);
    }

    bool operator==(const LogicReport&) const = default;
};

} // namespace Devices::HalvekFamily::Models::Raw
