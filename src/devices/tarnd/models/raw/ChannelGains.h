#pragma once
// One channel's gain indexes, 4 bytes: byte m is the index the channel uses in input mode m
// (Line 1, Mic 2, Phantom 3); byte 0 (Reserved) is never read.
#include <array>
#include <cstdint>

namespace Devices::TarnD::Models::Raw
{

struct ChannelGains
{
    static constexpr std::uint32_t Size = 4;

    std::array<std::uint8_t, 4> gains{};

    // mode is 0-3 (the two bits of an input mode).
    std::uint8_t GetGain(std::uint32_t mode) const { return gains.at(mode); }
    void SetGain(std::uint32_t mode, std::uint8_t value) { gains.at(mode) = value; }

    bool operator==(const ChannelGains&) const = default;
};

} // namespace Devices::TarnD::Models::Raw
