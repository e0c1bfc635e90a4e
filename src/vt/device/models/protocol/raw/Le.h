/*
 * Reads and writes 8, 16 and 32-bit fields byte by byte, so the result does not depend on the
 * host's byte order or on alignment.
 */
#pragma once
// Little-endian field access at fixed offsets of a fixed-size record. The offsets are checked
// against the record size when the record is compiled, so no access can leave the record.
#include <cstddef>
#include <cstdint>
#include <span>

namespace Vt::Device::Models::Protocol::Raw {

struct Le
{
    // N is deduced from the argument, so callers must pass a std::span of fixed extent; an array
    // does not convert during deduction.
    template <std::size_t Off, std::size_t N>
    static std::uint8_t Get8(std::span<const std::uint8_t, N> b)
    {
        static_assert(Off + 1 <= N);
        return b[Off];
    }

    template <std::size_t Off, std::size_t N>
    static std::uint16_t Get16(std::span<const std::uint8_t, N> b)
    {
        // The last byte touched is Off + 1: in a 4-byte record Off 2 compiles and Off 3 does not.
        static_assert(Off + 2 <= N);
        return static_cast<std::uint16_t>(b[Off] | (b[Off + 1] << 8));
    }

    template <std::size_t Off, std::size_t N>
    static std::uint32_t Get32(std::span<const std::uint8_t, N> b)
    {
        static_assert(Off + 4 <= N);
        // Each byte is widened to unsigned first; otherwise it would be promoted to signed int,
        // and a top byte of 0x80 or more would shift into the sign bit.
        return static_cast<std::uint32_t>(b[Off]) | (static_cast<std::uint32_t>(b[Off + 1]) << 8) |
               (static_cast<std::uint32_t>(b[Off + 2]) << 16) | (static_cast<std::uint32_t>(b[Off + 3]) << 24);
    }

    template <std::size_t Off, std::size_t N>
    static void Put8(std::span<std::uint8_t, N> b, std::uint8_t v)
    {
        static_assert(Off + 1 <= N);
        b[Off] = v;
    }

    template <std::size_t Off, std::size_t N>
    static void Put16(std::span<std::uint8_t, N> b, std::uint16_t v)
    {
        static_assert(Off + 2 <= N);
        b[Off] = static_cast<std::uint8_t>(v);
        b[Off + 1] = static_cast<std::uint8_t>(v >> 8);
    }

    template <std::size_t Off, std::size_t N>
    static void Put32(std::span<std::uint8_t, N> b, std::uint32_t v)
    {
        static_assert(Off + 4 <= N);
        // Lowest byte first: 0x12345678 at Off 4 puts 78 56 34 12 into bytes 4 to 7.
        for (std::size_t i = 0; i < 4; ++i)
            b[Off + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
};

} // namespace Vt::Device::Models::Protocol::Raw
