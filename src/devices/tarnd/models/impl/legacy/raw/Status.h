#pragma once
// The block of a status packet from a TarnD with old firmware, 60 bytes (little-endian), behind
// the flags and a generation table of 4 bytes (report types 0-3):
//   0  32 meter bytes (level = 255 - byte; 0-15 inputs, 16-31 outputs)
//   32 16 gain bytes: channel c's gain index in its current input mode
//   48 u32 input modes, two bits per channel (channel c in bits 2c and 2c + 1)
//   52 pairing bits, 53 AES3 lock bits, 54 input selection bits (bit p: pair p)
//   55 one reserved byte
//   56 u16 input choices, two bits per pair (pair p in bits 2p and 2p + 1)
//   58 two reserved bytes
#include "vt/lib/ByteOrder.h"

#include <array>
#include <cstdint>
#include <span>

namespace Devices::TarnD::Models::Impl::Legacy::Raw
{

struct Status
{
    static constexpr std::uint32_t Size = 60;

    std::array<std::uint8_t, 32> meters{};
    std::array<std::uint8_t, 16> gains{};
    std::uint32_t inputModes = 0;
    std::uint8_t pairings = 0;
    std::uint8_t aes3LockStates = 0;
    std::uint8_t inputSelections = 0;
    std::uint8_t reserved1 = 0;
    std::uint16_t inputChoices = 0;
    std::uint16_t reserved2 = 0;

    // RangeError("offset") when b is shorter than Size.
    static Status Read(std::span<const std::uint8_t> b)
    {
        using Vt::Lib::ByteOrder;
        if (b.size() < Size)
            throw Vt::Lib::RangeError("offset");
        Status s;
        for (std::size_t i = 0; i < s.meters.size(); ++i)
            s.meters[i] = b[i];
        for (std::size_t c = 0; c < s.gains.size(); ++c)
            s.gains[c] = b[32 + c];
        s.inputModes = ByteOrder::LoadLe<std::uint32_t>(b, 48);
        s.pairings = ByteOrder::LoadLe<std::uint8_t>(b, 52);
        s.aes3LockStates = ByteOrder::LoadLe<std::uint8_t>(b, 53);
        s.inputSelections = ByteOrder::LoadLe<std::uint8_t>(b, 54);
        s.reserved1 = ByteOrder::LoadLe<std::uint8_t>(b, 55);
        s.inputChoices = ByteOrder::LoadLe<std::uint16_t>(b, 56);
        s.reserved2 = ByteOrder::LoadLe<std::uint16_t>(b, 58);
        return s;
    }

    std::span<const std::uint8_t> Meters() const { return meters; }
    std::span<const std::uint8_t> Gains() const { return gains; }
};

} // namespace Devices::TarnD::Models::Impl::Legacy::Raw
