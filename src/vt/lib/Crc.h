#pragma once
// The two 32-bit CRCs on the polynomial 0x04C11DB7, most significant bit first:
// - CalculateCrc32: CRC-32/BZIP2 over a byte stream;
// - CalculateCrcStm32: what the CRC unit of the devices' microcontroller computes over firmware,
//   i.e. CRC-32/MPEG-2 fed one little-endian 32-bit word at a time, most significant byte first.
// The Append forms continue a running value, so data can be checked in pieces.
#include <cstdint>
#include <span>

namespace Vt::Lib
{

struct Crc final
{
    Crc() = delete;

    // No final inversion.
    static std::uint32_t AppendCrc32(std::uint32_t crc, std::span<const std::uint8_t> data) noexcept;
    static std::uint32_t CalculateCrc32(std::span<const std::uint8_t> data) noexcept;

    // The data must be whole 32-bit words; any other length raises RangeError("data").
    static std::uint32_t AppendCrcStm32(std::uint32_t crc, std::span<const std::uint8_t> data);
    static std::uint32_t CalculateCrcStm32(std::span<const std::uint8_t> data);
};

} // namespace Vt::Lib
