/*
 * Covers clamping, rounding to 4-byte words, and copying or comparing ranges inside byte spans.
 * Offsets count bytes, while lengths count units of the size in the method's name. The copy test
 * builds on its own earlier steps, so their order matters.
 */
#include "vt/lib/Utils.h"
#include "vt/lib/RangeError.h"

#include <gtest/gtest.h>

#include <array>

namespace
{

using Vt::Lib::Utils;

TEST(Utils, Coerce)
{
    EXPECT_EQ(Utils::Coerce(7, 0, 5), 5);
    EXPECT_EQ(Utils::Coerce(-1, 0, 5), 0);
    EXPECT_EQ(Utils::Coerce(3, 0, 5), 3);
    // The minimum wins when the bounds cross.
    EXPECT_EQ(Utils::Coerce(4, 6, 2), 6);
    EXPECT_EQ(Utils::CoerceMax<std::uint8_t>(200, 100), 100);
    EXPECT_EQ(Utils::CoerceMin(-3.5, 0.0), 0.0);
    enum class Level : std::uint8_t
    {
        Low = 1,
        Mid = 2,
        High = 3
    };
    // The value 9 names no enumerator; clamping works on the underlying number.
    EXPECT_EQ(Utils::CoerceE(static_cast<Level>(9), Level::Low, Level::High), Level::High);
    EXPECT_EQ(Utils::CoerceMaxE(Level::High, Level::Mid), Level::Mid);
}

TEST(Utils, WordRounding)
{
    EXPECT_EQ(Utils::RoundUp4(5u), 8u);
    EXPECT_EQ(Utils::RoundUp4(8), 8);
    EXPECT_EQ(Utils::RoundUp4(std::int64_t{0}), 0);
    EXPECT_EQ(Utils::NumWords32(5u), 2u);
    EXPECT_EQ(Utils::NumWords32(4), 1);
}

TEST(Utils, CopyIfDifferentReportsChanges)
{
    std::array<std::uint8_t, 8> dst{};
    const std::array<std::uint8_t, 6> src = {1, 2, 3, 4, 5, 6};
    // One word from offset 0 puts 1, 2, 3, 4 into bytes 4 to 7. Repeating it finds them equal and
    // returns false.
    EXPECT_TRUE(Utils::CopyWordsIfDifferent(dst, 4, src, 1));
    EXPECT_EQ(dst[4], 1);
    EXPECT_EQ(dst[7], 4);
    EXPECT_FALSE(Utils::CopyWordsIfDifferent(dst, 4, src, 1));
    EXPECT_TRUE(Utils::CompareWords(dst, 4, src, 0, 1));
    EXPECT_TRUE(Utils::CopyHalfWordsIfDifferent(dst, 0, std::span(src).subspan(4), 1));
    EXPECT_EQ(dst[0], 5);
    // The half-word copy has already put 5 and 6 here.
    EXPECT_FALSE(Utils::CopyBytesIfDifferent(dst, 0, std::span(src).subspan(4)));
    EXPECT_TRUE(Utils::CompareBytes(dst, std::span(src).subspan(4), 2));
}

TEST(Utils, RangesOutsideTheirSpansRaise)
{
    std::array<std::uint8_t, 8> dst{};
    const std::array<std::uint8_t, 6> src{};
    // A word at offset 6 would end at byte 10 of 8.
    EXPECT_THROW(Utils::CopyWords(dst, 6, src, 0, 1), Vt::Lib::RangeError);
    EXPECT_THROW(Utils::CopyWords(dst, 0, src, 4, 1), Vt::Lib::RangeError);
    EXPECT_THROW(Utils::CopyWordsIfDifferent(dst, 0, src, 2), Vt::Lib::RangeError);
    EXPECT_THROW(Utils::CompareWords(dst, src, 2), Vt::Lib::RangeError);
    // Four times this count does not fit in size_t, so a wrapped product must not pass the range
    // check.
    EXPECT_THROW(Utils::CopyWords(dst, 0, src, 0, SIZE_MAX / 2), Vt::Lib::RangeError);
    Utils::CopyWords(dst, src); // one whole word of the six bytes
}

TEST(Utils, HardwareIdIsFixedForTheRun)
{
    EXPECT_EQ(Utils::HardwareId(), Utils::HardwareId());
}

} // namespace
