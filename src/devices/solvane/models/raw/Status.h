#pragma once
// The Solvane's 144-byte block of a status packet (little-endian), behind the flags and a
// generation table of 16 bytes (report types 0 to 13). Two layouts:
//
//   V4 layout (protocol 4 and lower)          current layout (protocol 5 and up)
//   0   76 meter bytes                        0   76 meter bytes
//   76  3 front-input records of 2 bytes      76  3 front-input records of 3 bytes
//   82  2 reserved                            85  27 pot records {volume u8, pan i8}
//   84  u32 lamp word                         139 1 reserved
//   88  27 pot records {volume u8, pan i8}    140 u32 lamp word
//   142 2 reserved
//
// Lamp word: bit n (0 to 26) the lamp of control cluster n, bit 31 the on-air lamp.
#include "vt/device/types/VolPan.h"
#include "vt/lib/ByteOrder.h"
#include "vt/lib/RangeError.h"

#include <array>
#include <cstdint>
#include <span>

namespace Devices::Solvane::Models::Raw
{

struct StatusLayout
{
    std::uint32_t inputsOffset;
    std::uint32_t inputRecordSize;
    std::uint32_t mixControlsOffset;
    std::uint32_t ledsOffset;
};

// The fields of a status block, whichever layout brought them. A front-input record is kept as
// one raw value: its bytes little-endian, upper bytes zero.
struct StatusBody
{
    static constexpr std::uint32_t Size = 144;
    static constexpr std::int32_t NumReportTypes = 10;
    static constexpr std::uint32_t NumMeters = 76;
    static constexpr std::uint32_t NumVoices = 3;
    static constexpr std::uint32_t NumMixControls = 27;
    static constexpr std::uint32_t cOnAirLedPos = 31;

    std::array<std::uint8_t, NumMeters> meters{};
    std::array<std::uint32_t, NumVoices> inputs{};
    std::array<Vt::Device::Types::VolPan, NumMixControls> mixControls{};
    std::uint32_t leds = 0;

    // RangeError("offset") when b is shorter than Size.
    static StatusBody Read(std::span<const std::uint8_t> b, const StatusLayout& layout)
    {
        using Vt::Lib::ByteOrder;
        if (b.size() < Size)
            throw Vt::Lib::RangeError("offset");
        StatusBody s;
        for (std::size_t i = 0; i < NumMeters; ++i)
            s.meters[i] = b[i];
        for (std::size_t v = 0; v < NumVoices; ++v)
        {
            const std::size_t at = layout.inputsOffset + v * layout.inputRecordSize;
            for (std::size_t i = 0; i < layout.inputRecordSize; ++i)
                s.inputs[v] |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
        }
        for (std::size_t c = 0; c < NumMixControls; ++c)
            s.mixControls[c] = Vt::Device::Types::VolPan::Read(b, layout.mixControlsOffset + 2 * c);
        s.leds = ByteOrder::LoadLe<std::uint32_t>(b, layout.ledsOffset);
        return s;
    }
};

struct StatusV4
{
    static constexpr StatusLayout Layout{
        .inputsOffset = 76, .inputRecordSize = 2, .mixControlsOffset = 88, .ledsOffset = 84};
};

struct Status
{
    static constexpr StatusLayout Layout{
        .inputsOffset = 76, .inputRecordSize = 3, .mixControlsOffset = 85, .ledsOffset = 140};
};

} // namespace Devices::Solvane::Models::Raw
