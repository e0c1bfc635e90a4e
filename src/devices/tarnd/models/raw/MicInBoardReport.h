#pragma once
// The payload of report type 5 (MicInBoard) and of the "Input settings" preset part, 72 bytes
// (little-endian):
//   0  16 ChannelGains, channel c at 4c
//   64 u32 input modes, two bits per channel (channel c in bits 2c and 2c + 1)
//   68 pairing bits (bit p: pair p is stereo)
//   69 one reserved byte, 70 two reserved bytes
#include "devices/tarnd/models/raw/ChannelGains.h"
#include "vt/lib/ByteOrder.h"

#include <array>
#include <cstdint>
#include <span>

namespace Devices::TarnD::Models::Raw
{

struct MicInBoardReport
{
    static constexpr std::uint32_t Size = 72;
    static constexpr std::size_t NumChannels = 16;

    std::array<ChannelGains, NumChannels> gains{};
    std::uint32_t inputModes = 0;
    std::uint8_t pairings = 0;
    std::uint8_t reserved1 = 0;
    std::uint16_t reserved2 = 0;

    std::uint32_t InputModes() const { return inputModes; }
    void SetInputModes(std::uint32_t value) { inputModes = value; }
    std::uint8_t Pairings() const { return pairings; }
    void SetPairings(std::uint8_t value) { pairings = value; }
    std::array<ChannelGains, NumChannels>& Gains() { return gains; }
    const std::array<ChannelGains, NumChannels>& ReadOnlyGains() const { return gains; }

    // RangeError("offset") when b is shorter than Size.
    static MicInBoardReport Read(std::span<const std::uint8_t> b)
    {
        using Vt::Lib::ByteOrder;
        if (b.size() < Size)
            throw Vt::Lib::RangeError("offset");
        MicInBoardReport r;
        r.reserved2 = ByteOrder::LoadLe<std::uint16_t>(b, 70);
        r.reserved1 = ByteOrder::LoadLe<std::uint8_t>(b, 69);
        r.pairings = ByteOrder::LoadLe<std::uint8_t>(b, 68);
        r.inputModes = ByteOrder::LoadLe<std::uint32_t>(b, 64);
        for (std::size_t c = 0; c < NumChannels; ++c)
            for (std::size_t m = 0; m < ChannelGains::Size; ++m)
                r.gains[c].gains[m] = b[ChannelGains::Size * c + m];
        return r;
    }

    void Write(std::span<std::uint8_t> b) const
    {
        using Vt::Lib::ByteOrder;
        if (b.size() < Size)
            throw Vt::Lib::RangeError("offset");
        ByteOrder::StoreLe<std::uint16_t>(b, 70, reserved2);
        ByteOrder::StoreLe<std::uint8_t>(b, 69, reserved1);
        ByteOrder::StoreLe<std::uint8_t>(b, 68, pairings);
        ByteOrder::StoreLe<std::uint32_t>(b, 64, inputModes);
        for (std::size_t c = 0; c < NumChannels; ++c)
            for (std::size_t m = 0; m < ChannelGains::Size; ++m)
                b[ChannelGains::Size * c + m] = gains[c].gains[m];
    }

    bool operator==(const MicInBoardReport&) const = default;
};

} // namespace Devices::TarnD::Models::Raw
