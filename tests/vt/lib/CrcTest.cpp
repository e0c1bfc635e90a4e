/*
 * Checks both CRC-32 forms of Crc against fixed values and a reference built on zlib. The byte
 * form takes bytes in order and inverts the final value; the word form reads each group of four
 * bytes reversed and does not invert. The append functions carry the running value from
 * 0xFFFFFFFF, so data can come in pieces and the byte form is inverted once, at the end.
 */
#include "vt/lib/Crc.h"
#include "vt/lib/RangeError.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string_view>
#include <vector>

namespace
{

using Vt::Lib::Crc;

std::vector<std::uint8_t> Ascii(std::string_view text)
{
    return {text.begin(), text.end()};
}

// Reverses the lowest bits of value and drops the rest: with 8 bits, 0x01 gives 0x80 and 0x06
// gives 0x60.
std::uint32_t Reflect(std::uint32_t value, int bits)
{
    std::uint32_t out = 0;
    for (int i = 0; i < bits; ++i)
    {
        out = (out << 1) | ((value >> i) & 1u);
    }
    return out;
}

// zlib computes the bit-reflected CRC-32 on the same polynomial; reflecting every input byte and
// the result gives the non-reflected CRC-32/BZIP2.
std::uint32_t Bzip2ByZlib(std::vector<std::uint8_t> data)
{
    // The vector is a copy, so the caller's data stays unreflected for its later checks.
    for (auto& b : data)
    {
        b = static_cast<std::uint8_t>(Reflect(b, 8));
    }
    // zlib applies the initial and final inversion itself, so only the bit order is left to undo.
    const auto crc = static_cast<std::uint32_t>(crc32(0L, data.data(), static_cast<uInt>(data.size())));
    return Reflect(crc, 32);
}

TEST(Crc, PublishedCheckValues)
{
    EXPECT_EQ(Crc::CalculateCrc32(Ascii("123456789")), 0xFC891918u); // CRC-32/BZIP2
    EXPECT_EQ(Crc::CalculateCrc32(Ascii("abc")), 0x648CBB73u);
    EXPECT_EQ(Crc::CalculateCrc32({}), 0u);
    // The running value without inversion is CRC-32/MPEG-2, the core of the word form.
    EXPECT_EQ(Crc::AppendCrc32(0xFFFFFFFF, Ascii("123456789")), 0x0376E6E7u);
    EXPECT_EQ(Crc::AppendCrc32(0x12345678, {}), 0x12345678u);

    EXPECT_EQ(Crc::CalculateCrcStm32(std::vector<std::uint8_t>(4, 0)), 0xC704DD7Bu);
    EXPECT_EQ(Crc::CalculateCrcStm32(Ascii("12345678")), 0xFEFC54F9u);
    // No inversion here, so empty input returns the start value.
    EXPECT_EQ(Crc::CalculateCrcStm32({}), 0xFFFFFFFFu);
}

TEST(Crc, WordFormNeedsWholeWords)
{
    EXPECT_THROW(Crc::CalculateCrcStm32(Ascii("12345")), Vt::Lib::RangeError);
    EXPECT_THROW(Crc::CalculateCrcStm32(Ascii("123456789")), Vt::Lib::RangeError);
}

TEST(Crc, RandomBuffersAgreeWithZlib)
{
    // The fixed seed gives the same buffers on each run.
    std::mt19937 engine(20240601);
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::size_t length : {1u, 3u, 4u, 63u, 64u, 1000u, 4096u})
    {
        std::vector<std::uint8_t> data(length);
        for (auto& b : data)
        {
            b = static_cast<std::uint8_t>(byte(engine));
        }
        EXPECT_EQ(Crc::CalculateCrc32(data), Bzip2ByZlib(data)) << "length " << length;

        if (length % 4 == 0)
        {
            // The word form is CRC-32/MPEG-2 (BZIP2 without the final inversion) over the data with
            // each group of four bytes reversed.
            std::vector<std::uint8_t> swapped(data.size());
            for (std::size_t i = 0; i < data.size(); ++i)
            {
                // i ^ 3 flips the two low bits: 0, 1, 2, 3 become 3, 2, 1, 0. It stays in range
                // because the length is a multiple of four.
                swapped[i] = data[i ^ 3];
            }
            EXPECT_EQ(Crc::CalculateCrcStm32(data), Bzip2ByZlib(swapped) ^ 0xFFFFFFFFu)
                << "length " << length;
        }
    }
}

TEST(Crc, AppendingInPiecesEqualsOneCall)
{
    const auto data = Ascii("ABCDEFGH");
    const std::span<const std::uint8_t> all(data);
    const auto byteForm =
        Crc::AppendCrc32(Crc::AppendCrc32(0xFFFFFFFF, all.first(4)), all.subspan(4)) ^ 0xFFFFFFFF;
    EXPECT_EQ(byteForm, Crc::CalculateCrc32(all));
    // Each piece must hold whole words, hence the split at 4.
    const auto wordForm = Crc::AppendCrcStm32(Crc::AppendCrcStm32(0xFFFFFFFF, all.first(4)), all.subspan(4));
    EXPECT_EQ(wordForm, Crc::CalculateCrcStm32(all));
}

} // namespace
