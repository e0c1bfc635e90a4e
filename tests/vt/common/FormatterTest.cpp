/*
 * Checks how formatters turn an integer index into display text and typed text back into an index.
 * A formatter is built from an index range or a table, plus a number format, and is const
 * afterwards, so no state passes between tests. Format goes from index to text, Parse goes back
 * and holds a number outside the range to the nearest end, and MinimumText and MaximumText give
 * the text of the two ends. Text that is no number makes Parse throw instead of yielding an index.
 */
#include "vt/common/IndexFormatter.h"
#include "vt/common/LinearFormatter.h"
#include "vt/common/PercentFormatter.h"
#include "vt/common/TableFormatter.h"

#include "vt/lib/FormatError.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{

using namespace Vt::Common;
using Vt::Lib::FormatError;

const std::string cInfinity(ValueFormatter::cMinusInfinity);

TEST(ValueFormatter, MinusInfinityIsEnDashThinSpaceAndOoLigature)
{
    EXPECT_EQ(cInfinity, "\u2013\u2009\uA74F");
}

TEST(ValueLimits, CoerceClampsToTheRange)
{
    const ValueLimits limits(0, 10);
    EXPECT_EQ(limits.Coerce(11), 10);
    EXPECT_EQ(limits.Coerce(-1), 0);
    EXPECT_EQ(limits.Coerce(5), 5);
}

TEST(LinearFormatter, ShowsDecibelsWithMinusInfinityAtTheBottom)
{
    // The value is the minimum plus index times step: index 80 gives -40 + 80 * 0.5 = 0.0. The
    // flag replaces the text of the lowest index alone, so index 1 already shows a number.
    const LinearFormatter f(0, 100, 0.5, -40.0, true, "F1");
    EXPECT_EQ(f.Format(0), cInfinity);
    EXPECT_EQ(f.Format(1), "-39.5");
    EXPECT_EQ(f.Format(80), "0.0");
    EXPECT_EQ(f.Format(100), "10.0");
    EXPECT_EQ(f.MinimumText(), cInfinity);
    EXPECT_EQ(f.MaximumText(), "10.0");

    const LinearFormatter plain(0, 100, 0.5, -40.0, false, "F1");
    EXPECT_EQ(plain.Format(0), "-40.0");
    EXPECT_EQ(plain.MinimumText(), "-40.0");
}

TEST(LinearFormatter, ParsesTypedValuesToTheNearestIndex)
{
    const LinearFormatter f(0, 100, 0.5, -40.0, true, "F1");
    struct Case
    {
        const char* text;
        std::int32_t index;
    };
    // The index is (value + 40) / 0.5, rounded and then held to 0..100. "-39.4" gives 1.2 and so
    // 1, while "25" gives 130 and so 100.
    const Case cases[] = {
        {"-39.4", 1},  {"25", 100},      {"-100", 0},
        {" 10 ", 100}, {"-39.75", 0}, // 0.5 steps: halves go to the even index
        {"-39.25", 2},                // 1.5 steps
        {"-3,5", 10},                 // the comma is a group separator: -35 dB
        {"1e9", 100},  {"-Infinity", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.Parse(c.text), c.index) << c.text;
    // A unit after the number is refused too, so a caller has to strip it first. NaN has no
    // nearest index and throws, unlike "-Infinity" above, which lands on the lowest one.
    for (const char* text : {"", "abc", "-3.5 dB", "NaN"})
        EXPECT_THROW(f.Parse(text), FormatError) << text;
}

TEST(LinearFormatter, CountsFromTheMinimumIndex)
{
    const LinearFormatter chime(0, 19, 2.0, -38.0, false, "F0");
    EXPECT_EQ(chime.Format(0), "-38");
    EXPECT_EQ(chime.Format(18), "-2");
    // Steps count from index 10, not from 0: index 12 is two steps up, -6 + 2 * 3 = 0. Parse adds
    // the 10 back after dividing.
    const LinearFormatter offset(10, 20, 3.0, -6.0, false, "F1");
    EXPECT_EQ(offset.Format(10), "-6.0");
    EXPECT_EQ(offset.Format(12), "0.0");
    EXPECT_EQ(offset.Parse("0"), 12);
}

TEST(TableFormatter, ShowsEntriesAndFindsTheNextLargerOne)
{
    const TableFormatter f({-20.0, -10.0, 0.0, 6.0}, false, "F1");
    EXPECT_EQ(f.MinIndex(), 0);
    EXPECT_EQ(f.MaxIndex(), 3);
    EXPECT_EQ(f.Format(2), "0.0");
    EXPECT_EQ(f.MinimumText(), "-20.0");
    EXPECT_EQ(f.MaximumText(), "6.0");
    // Parse takes the first entry that is not below the typed number: -15 lies between -20 and -10
    // and gives the index of -10. Past the last entry it stays on the last one.
    EXPECT_EQ(f.Parse("-15"), 1);
    EXPECT_EQ(f.Parse("-10"), 1);
    EXPECT_EQ(f.Parse("7"), 3);
    EXPECT_EQ(f.Parse("-30"), 0);
    // Format does not clamp as Parse does; an index outside the table is the caller's error.
    EXPECT_THROW(f.Format(4), std::out_of_range);
    EXPECT_THROW(f.Format(-1), std::out_of_range);
    EXPECT_THROW(f.Parse("x"), FormatError);

    // Quarter steps fall on half of the last shown decimal: rounded to the even digit, as the
    // binary value is exact.
    const TableFormatter quarters({-31.5, 0.25, 0.75, 1.25, 15.75}, false, "F1");
    EXPECT_EQ(quarters.Format(0), "-31.5");
    EXPECT_EQ(quarters.Format(1), "0.2");
    EXPECT_EQ(quarters.Format(2), "0.8");
    EXPECT_EQ(quarters.Format(3), "1.2");
    EXPECT_EQ(quarters.Format(4), "15.8");

    // The flag hides the real first entry: -60 is in the table but its text is the infinity sign.
    const TableFormatter withInfinity({-60.0, -10.0}, true, "F1");
    EXPECT_EQ(withInfinity.Format(0), cInfinity);
    EXPECT_EQ(withInfinity.MinimumText(), cInfinity);
    EXPECT_EQ(withInfinity.Format(1), "-10.0");
}

TEST(PercentFormatter, ShowsTheFractionOfTheRange)
{
    const PercentFormatter f(0, 127, "0 %");
    EXPECT_EQ(f.Format(127), "100 %");
    // 64 / 127 is 50.4 % and 63 / 127 is 49.6 %, so neighbouring indexes can share one text and a
    // text does not always lead back to its index.
    EXPECT_EQ(f.Format(64), "50 %");
    EXPECT_EQ(f.Format(63), "50 %");
    EXPECT_EQ(f.Format(1), "1 %");
    EXPECT_EQ(f.MinimumText(), "0 %");
    EXPECT_EQ(f.MaximumText(), "100 %");
}

TEST(PercentFormatter, ParsesATypedPercentage)
{
    const PercentFormatter f(0, 127, "0 %");
    EXPECT_EQ(f.Parse("50"), 64); // 63.5 steps: the even index
    EXPECT_EQ(f.Parse("100"), 127);
    EXPECT_EQ(f.Parse("150"), 127);
    EXPECT_EQ(f.Parse("-5"), 0);
    // Even the formatter's own output is refused here, as the percent sign is not part of a typed
    // number.
    EXPECT_THROW(f.Parse("50 %"), FormatError);

    // Without a percent sign in the format, the typed number is the fraction itself: 0.5 of the 10
    // steps is 5, counted from index 10.
    const PercentFormatter fraction(10, 20, "F2");
    EXPECT_EQ(fraction.Format(15), "0.50");
    EXPECT_EQ(fraction.Parse("0.5"), 15);
}

TEST(IndexFormatter, ShowsTheIndexPlusOffset)
{
    const IndexFormatter pan(-7, 7, 0, "D");
    EXPECT_EQ(pan.Format(-7), "-7");
    EXPECT_EQ(pan.MinimumText(), "-7");
    EXPECT_EQ(pan.MaximumText(), "7");
    EXPECT_EQ(pan.Parse("9"), 7);
    EXPECT_EQ(pan.Parse("-3"), -3);
    EXPECT_THROW(pan.Parse("1.5"), FormatError);
    // A number too large for 32 bits throws before any clamping, and with another exception type
    // than malformed text.
    EXPECT_THROW(pan.Parse("99999999999"), std::overflow_error);

    // The format has sections for positive, negative and zero values. Index 5 is -5 and index 10
    // is 0, so both read "Off"; index 22 is 12. Parse takes the offset away again, 12 + 10 = 22.
    const IndexFormatter level(0, 30, -10, "### dB;Off;Off");
    EXPECT_EQ(level.Format(5), "Off");
    EXPECT_EQ(level.Format(10), "Off");
    EXPECT_EQ(level.Format(22), "12 dB");
    EXPECT_EQ(level.MinimumText(), "Off");
    EXPECT_EQ(level.MaximumText(), "20 dB");
    EXPECT_EQ(level.Parse("12"), 22);
    EXPECT_EQ(level.Parse("-2147483648"), 0);
}

} // namespace
