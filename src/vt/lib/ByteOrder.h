/*
 * Moves a value in two steps: ToBits and FromBits convert between the value and an unsigned word
 * of equal size, while Store and Load spread that word over bytes or gather it again. The shifts
 * act on the word's value, not its memory layout, so neither host order nor alignment matters.
 */
#pragma once
// Loads and stores of integers (and enumerations, floats) at explicit byte offsets, in little- or
// big-endian order whatever the host's order. Every access is bounds-checked against the span.
#include "vt/lib/RangeError.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace Vt::Lib
{

template <class T>
concept ByteOrderScalar =
    std::is_integral_v<T> || std::is_enum_v<T> || std::is_same_v<T, float> || std::is_same_v<T, double>;

struct ByteOrder final
{
    ByteOrder() = delete;

    template <ByteOrderScalar T> static T LoadLe(std::span<const std::uint8_t> bytes, std::size_t offset = 0)
    {
        return FromBits<T>(Load<sizeof(T), false>(bytes, offset));
    }

    template <ByteOrderScalar T> static T LoadBe(std::span<const std::uint8_t> bytes, std::size_t offset = 0)
    {
        return FromBits<T>(Load<sizeof(T), true>(bytes, offset));
    }

    template <ByteOrderScalar T>
    static void StoreLe(std::span<std::uint8_t> bytes, std::size_t offset, T value)
    {
        Store<sizeof(T), false>(bytes, offset, ToBits(value));
    }

    template <ByteOrderScalar T>
    static void StoreBe(std::span<std::uint8_t> bytes, std::size_t offset, T value)
    {
        Store<sizeof(T), true>(bytes, offset, ToBits(value));
    }

private:
    template <std::size_t N>
    using Bits = std::conditional_t<
        N == 1, std::uint8_t,
        std::conditional_t<N == 2, std::uint16_t, std::conditional_t<N == 4, std::uint32_t, std::uint64_t>>>;

    // Compares by subtraction because offset + width could wrap around. With size 8, offset 6 and
    // width 4, only 2 bytes remain, so it throws; offset 4 just fits.
    static void Check(std::size_t size, std::size_t offset, std::size_t width)
    {
        if (offset > size || width > size - offset)
        {
            throw RangeError("offset");
        }
    }

    template <std::size_t N, bool BigEndian>
    static Bits<N> Load(std::span<const std::uint8_t> bytes, std::size_t offset)
    {
        Check(bytes.size(), offset, N);
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < N; ++i)
        {
            // For the bytes 0x12, 0x34 and N = 2, big-endian shifts by 8 then 0 and gives 0x1234;
            // little-endian shifts by 0 then 8 and gives 0x3412.
            const std::size_t shift = 8 * (BigEndian ? N - 1 - i : i);
            value |= static_cast<std::uint64_t>(bytes[offset + i]) << shift;
        }
        return static_cast<Bits<N>>(value);
    }

    template <std::size_t N, bool BigEndian>
    static void Store(std::span<std::uint8_t> bytes, std::size_t offset, Bits<N> bits)
    {
        // Checked before the loop, so a failing store leaves the span unchanged.
        Check(bytes.size(), offset, N);
        const auto value = static_cast<std::uint64_t>(bits);
        for (std::size_t i = 0; i < N; ++i)
        {
            const std::size_t shift = 8 * (BigEndian ? N - 1 - i : i);
            bytes[offset + i] = static_cast<std::uint8_t>(value >> shift);
        }
    }

    template <class T> static Bits<sizeof(T)> ToBits(T value)
    {
        if constexpr (std::is_same_v<T, bool>)
        {
            return value ? 1 : 0;
        }
        else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
        {
            // Negative values wrap to two's complement: -2 as a 16-bit integer becomes 0xFFFE, and
            // FromBits turns it back into -2.
            return static_cast<Bits<sizeof(T)>>(value);
        }
        else
        {
            return std::bit_cast<Bits<sizeof(T)>>(value);
        }
    }

    template <class T> static T FromBits(Bits<sizeof(T)> bits)
    {
        if constexpr (std::is_same_v<T, bool>)
        {
            // Accepts any nonzero byte as true, although ToBits writes only 0 or 1.
            return bits != 0;
        }
        else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
        {
            return static_cast<T>(bits);
        }
        else
        {
            // Reinterprets the bits without numeric conversion, so 0x3F800000 becomes 1.0f.
            return std::bit_cast<T>(bits);
        }
    }
};

} // namespace Vt::Lib
