#pragma once
// The payload of report type 4 (Settings), exactly 16 bytes (little-endian):
//   0  u16 input choices, two bits per pair (pair p in bits 2p and 2p + 1): InputChoice
//   2  u8  transmit clock source (ClockSource)
//   3  u8  DAC level (DacLevel)
//   4  8 x u8 sample rates (Srate) the AES3 receivers of pairs 0-7 take
//   12 u8  transmit sample rate (Srate)
//   13 u8  input selections, bit p: pair p uses its AES3 input
//   14 u16 reserved
// Values outside their enumerations are kept as received.
#include "vt/lib/ByteOrder.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace Devices::TarnE::Models::Raw
{

struct Report
{
    static constexpr std::uint32_t Size = 16;

    std::uint16_t inputChoices = 0;
    std::uint8_t txClockSource = 0;
    std::uint8_t dacLevel = 0;
    std::array<std::uint8_t, 8> rxSrates{};
    std::uint8_t txSrate = 0;
    std::uint8_t inputSelections = 0;
    std::uint16_t reserved = 0;

    // None unless b is exactly Size bytes.
    static std::optional<Report> Read(std::span<const std::uint8_t> b)
    {
        using Vt::Lib::ByteOrder;
        if (b.size() != Size)
            return std::nullopt;
        Report r;
        r.inputChoices = ByteOrder::LoadLe<std::uint16_t>(b, 0);
        r.txClockSource = b[2];
        r.dacLevel = b[3];
        for (std::size_t p = 0; p < r.rxSrates.size(); ++p)
            r.rxSrates[p] = b[4 + p];
        r.txSrate = b[12];
        r.inputSelections = b[13];
        r.reserved = ByteOrder::LoadLe<std::uint16_t>(b, 14);
        return r;
    }

    bool operator==(const Report&) const = default;
};

} // namespace Devices::TarnE::Models::Raw
