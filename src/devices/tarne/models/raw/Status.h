#pragma once
// The TarnE's block of a status packet: 32 meter bytes (level = 255 - byte; 0-15 the output
// levels of channels 0-15, 16-31 their input levels). It follows the flags, whose bits 2-9 are
// the AES3 receive locks of pairs 0-7 and bit 10 the transmit lock, and a generation table of 8
// bytes (report types 0-4).
#include <cstdint>

namespace Devices::TarnE::Models::Raw
{

struct Status
{
    static constexpr std::uint32_t Size = 32;
    static constexpr std::int32_t NumReportTypes = 1;

    static constexpr std::uint32_t FirstRxLockBit = 2;
    static constexpr std::uint32_t RxLocksMask = 0xFFu << FirstRxLockBit; // bits 2-9
    static constexpr std::uint32_t TxLockMask = 1u << 10;
};

} // namespace Devices::TarnE::Models::Raw
