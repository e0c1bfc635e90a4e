/*
 * Computes both CRCs one byte at a time with a single table built at compile time. They share Step
 * and the start value 0xFFFFFFFF, and differ in byte order and in the final inversion.
 */
#include "vt/lib/Crc.h"

#include "vt/lib/RangeError.h"

#include <array>

namespace Vt::Lib
{

namespace
{

constexpr std::uint32_t cPolynomial = 0x04C11DB7;

// Entry i is the remainder of i * 2^24 divided by the polynomial.
constexpr std::array<std::uint32_t, 256> MakeTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i)
    {
        std::uint32_t crc = i << 24;
        for (int bit = 0; bit < 8; ++bit)
        {
            // Long division by one bit: when the top bit shifts out, the polynomial is subtracted,
            // which is an exclusive or here.
            crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ cPolynomial : crc << 1;
        }
        table[i] = crc;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> s_crc4C11DB7 = MakeTable();
static_assert(s_crc4C11DB7[1] == 0x04C11DB7 && s_crc4C11DB7[255] == 0xB1F740B4);

constexpr std::uint32_t Step(std::uint32_t crc, std::uint8_t b)
{
    // The top byte of the running value, combined with the new byte, selects the entry; the other
    // three bytes move up.
    return s_crc4C11DB7[(b ^ (crc >> 24)) & 0xFF] ^ (crc << 8);
}

} // namespace

std::uint32_t Crc::AppendCrc32(std::uint32_t crc, std::span<const std::uint8_t> data) noexcept
{
    for (const std::uint8_t b : data)
    {
        crc = Step(crc, b);
    }
    return crc;
}

std::uint32_t Crc::CalculateCrc32(std::span<const std::uint8_t> data) noexcept
{
    return AppendCrc32(0xFFFFFFFF, data) ^ 0xFFFFFFFF;
}

std::uint32_t Crc::AppendCrcStm32(std::uint32_t crc, std::span<const std::uint8_t> data)
{
    if (data.size() % 4 != 0)
    {
        throw RangeError("data");
    }
    for (std::size_t i = 0; i < data.size(); ++i)
    {
        // i ^ 3 reverses the order within each word: 0, 1, 2, 3 reads bytes 3, 2, 1, 0. Whole
        // words keep the index inside the data.
        crc = Step(crc, data[i ^ 3]);
    }
    return crc;
}

std::uint32_t Crc::CalculateCrcStm32(std::span<const std::uint8_t> data)
{
    return AppendCrcStm32(0xFFFFFFFF, data);
}

} // namespace Vt::Lib
