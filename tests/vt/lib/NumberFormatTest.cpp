/*
 * Pins down the text that number formatting gives and the values that parsing accepts, mostly
 * through tables of inputs and expected results that a loop walks. Standard formats and custom
 * pictures have separate tables because they treat doubles differently: the former round the exact
 * binary value with ties to even, the latter round halves away from zero. Parsing is tested with
 * its failures, which split into malformed text and values out of range. The last test changes the
 * process-wide locales, so it puts them back before it checks its results.
 */
#include "vt/lib/NumberFormat.h"

#include "vt/lib/FormatError.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <stdexcept>
#include <string>

namespace
{

using Vt::Lib::FormatError;
using Vt::Lib::NumberFormat;

// One row for both double tables. The loops use EXPECT_EQ, so a wrong row is reported with its
// value and format and the rows after it still run.
struct DoubleCase
{
    double value;
    const char* format;
    const char* expected;
};

// F and P default to two decimals. G without a precision gives the shortest text that reads back
// as the same double, so 0.1 + 0.2 needs 17 digits. It turns to exponent form at 1E+15 and below
// 0.0001. NaN and the infinities ignore the format, even when it is a picture.
TEST(NumberFormat, FormatsDoublesWithStandardFormats)
{
    const DoubleCase cases[] = {
        {10.0, "F1", "10.0"},
        {-39.5, "F1", "-39.5"},
        {0.0, "F1", "0.0"},
        {-63.5, "F0", "-64"}, // the exact binary value is a tie: to even
        {0.25, "F1", "0.2"},  // tie to even
        {0.75, "F1", "0.8"},
        {2.675, "F2", "2.67"}, // just below the tie in binary
        {-0.04, "F1", "-0.0"},
        {1234.5678, "F", "1234.57"},
        {1234.5678, "N2", "1,234.57"},
        {-1234567.0, "N0", "-1,234,567"},
        {0.5, "P", "50.00 %"},
        {0.5, "P0", "50 %"},
        {-0.125, "P1", "-12.5 %"},
        {1234.5, "E2", "1.23E+003"},
        {0.00012, "e3", "1.200e-004"},
        {123.456, "", "123.456"},
        {123.456, "G", "123.456"},
        {0.1 + 0.2, "G", "0.30000000000000004"},
        {1e16, "G", "1E+16"},
        {1e15, "G", "1E+15"},
        {123456789012345.0, "G", "123456789012345"},
        {0.0001, "G", "0.0001"},
        {0.00001, "G", "1E-05"},
        {123.456, "G4", "123.5"},
        {123456.0, "g2", "1.2e+05"},
        {-0.0, "G", "-0"},
        {std::numeric_limits<double>::quiet_NaN(), "F1", "NaN"},
        {std::numeric_limits<double>::infinity(), "F1", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "0 %", "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " with " << c.format;
}

TEST(NumberFormat, FormatsDoublesWithCustomPictures)
{
    const DoubleCase cases[] = {
        {64.0 / 127.0, "0 %", "50 %"},
        {1.0, "0 %", "100 %"},
        {0.0, "0 %", "0 %"},
        {45.5, "0.0", "45.5"},
        {43.0, "0.0", "43.0"},
        {0.125, "0.00", "0.13"}, // pictures round halves away from zero
        {1.005, "0.00", "1.01"}, // after taking 15 significant digits
        {0.5, "0", "1"},
        {2.5, "0", "3"},
        {-0.5, "0.0", "-0.5"},
        {-0.01, "0.0", "-0.0"},
        {1.5, "00.00", "01.50"},
        {0.0, "#.##", ""},
        {1234.5, "#,##0.00", "1,234.50"},
        {1234567890.0, "0,,", "1235"},
        {12345.0, "0.0E+00", "1.2E+04"},
        {0.00012, "0.##e0", "1.2e-4"},
        {5.0, "'#'0", "#5"},
        {5.0, "\\#0", "#5"},
        {-5.0, "0;(0)", "(5)"},
        {0.0, "0;(0);zero", "zero"},
        {0.004, "0.00;(0.00);zero", "zero"},
        {0.5, "0.0\xE2\x80\xB0", "500.0\xE2\x80\xB0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " with " << c.format;
}

TEST(NumberFormat, FormatsIntegers)
{
    EXPECT_EQ(NumberFormat::Format(-7, "D"), "-7");
    EXPECT_EQ(NumberFormat::Format(5, "D3"), "005");
    EXPECT_EQ(NumberFormat::Format(42u, ""), "42");
    // The magnitude of this value does not fit in a signed 64-bit integer, so formatting cannot
    // simply negate it first.
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<std::int64_t>::min(), "D"), "-9223372036854775808");
    EXPECT_EQ(NumberFormat::Format(1234, "N0"), "1,234");
    EXPECT_EQ(NumberFormat::Format(5, "F1"), "5.0");
    // For an integer the tie goes up: 1.25 becomes 1.3, where ties to even would give 1.2.
    EXPECT_EQ(NumberFormat::Format(125, "E1"), "1.3E+002");
    // The sections are for positive, negative and zero values, in that order. With a single
    // section, as in "0 dB" below, a negative value gets a minus sign in front.
    EXPECT_EQ(NumberFormat::Format(12, "### dB;Off;Off"), "12 dB");
    EXPECT_EQ(NumberFormat::Format(1234, "### dB;Off;Off"), "1234 dB");
    EXPECT_EQ(NumberFormat::Format(0, "### dB;Off;Off"), "Off");
    EXPECT_EQ(NumberFormat::Format(-3, "### dB;Off;Off"), "Off");
    EXPECT_EQ(NumberFormat::Format(-3, "0 dB"), "-3 dB");
    EXPECT_EQ(NumberFormat::Format(0, "#"), "");
}

// A format is refused when its letter is unknown, when it does not suit the type of the value (D
// for a double, R for an integer), or when its precision is absurdly large.
TEST(NumberFormat, RejectsFormatsThatDoNotApply)
{
    EXPECT_THROW(NumberFormat::Format(1.5, "D"), FormatError);
    EXPECT_THROW(NumberFormat::Format(1.5, "Z2"), FormatError);
    EXPECT_THROW(NumberFormat::Format(1, "R"), FormatError);
    EXPECT_THROW(NumberFormat::Format(1.5, "F1000000000"), FormatError);
}

// Commas before the decimal point are skipped without a check of the group size, so "1,5" reads as
// 15. A value too large or too small for a double becomes infinity or zero instead of an error.
TEST(NumberFormat, ParsesDoublesAsTyped)
{
    struct Case
    {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"-39.4", -39.4},
        {"  25 ", 25.0},
        {"+7", 7.0},
        {"1,5", 15.0},
        {"1,234.5", 1234.5},
        {"5.", 5.0},
        {".5", 0.5},
        {"1e3", 1000.0},
        {"2.5E-1", 0.25},
        {"007", 7.0},
        {"0.1", 0.1},
        {"1e999", std::numeric_limits<double>::infinity()},
        {"1e-999", 0.0},
        {"Infinity", std::numeric_limits<double>::infinity()},
        {"-infinity", -std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::ParseDouble(c.text), c.expected) << c.text;
    // These two stand outside the table because == cannot check them: -0.0 equals 0.0, and NaN
    // differs from itself.
    EXPECT_TRUE(std::signbit(NumberFormat::ParseDouble("-0")));
    EXPECT_TRUE(std::isnan(NumberFormat::ParseDouble("NaN")));
}

// A comma needs a digit before it and may not follow the point, and an exponent needs at least one
// digit. The last text begins with an en dash, which does not count as a minus sign.
TEST(NumberFormat, RejectsTextThatIsNotADouble)
{
    for (const char* text : {"", " ", "abc", ".", "-", "- 5", ",5", "1.5,5", "1e", "1e+", "5 %", "12a",
                             "1.2.3", "\xE2\x80\x93 5"})
    {
        EXPECT_THROW(NumberFormat::ParseDouble(text), FormatError) << text;
    }
}

TEST(NumberFormat, ParsesIntegers)
{
    EXPECT_EQ(NumberFormat::ParseInt32("9"), 9);
    EXPECT_EQ(NumberFormat::ParseInt32(" -7 "), -7);
    EXPECT_EQ(NumberFormat::ParseInt32("-2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(NumberFormat::ParseUInt32("4294967295"), 4294967295u);
    EXPECT_EQ(NumberFormat::ParseUInt32("-0"), 0u);
    EXPECT_THROW(NumberFormat::ParseInt32("2147483648"), std::overflow_error);
    EXPECT_THROW(NumberFormat::ParseInt32("99999999999999999999999"), std::overflow_error);
    EXPECT_THROW(NumberFormat::ParseUInt32("-1"), std::overflow_error);
    // The last text is both too large for 32 bits and malformed. It must give the format error, so
    // range cannot be judged before the whole text has been read.
    for (const char* text : {"", "1.0", "1,000", "12a", "+", "0x10", "99999999999x"})
        EXPECT_THROW(NumberFormat::ParseInt32(text), FormatError) << text;
}

// The result is the exponent of the scaling: 2 for percent, 3 for per mille. A quoted percent sign
// is literal text and scales nothing.
TEST(NumberFormat, PercentFormatsScaleByAHundred)
{
    EXPECT_EQ(NumberFormat::DisplayPowerOfTen("0 %"), 2);
    EXPECT_EQ(NumberFormat::DisplayPowerOfTen("P1"), 2);
    EXPECT_EQ(NumberFormat::DisplayPowerOfTen("'%'0"), 0);
    EXPECT_EQ(NumberFormat::DisplayPowerOfTen("F1"), 0);
    EXPECT_EQ(NumberFormat::DisplayPowerOfTen("0\xE2\x80\xB0"), 3);
}

// A C++ locale with a decimal comma and a point for groups, as many desktops have.
class CommaDecimals : public std::numpunct<char>
{
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds a character of value 3, not the digit '3': groups of three digits.
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberFormat, IgnoresTheProcessLocale)
{
    // The new locale takes ownership of the facet and deletes it with its last reference.
    std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // The C library's locale too, where one with a decimal comma is installed.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
    {
        // A null result means that the name is not installed and the locale is unchanged, so the
        // next one is tried. If none is there, the C++ locale alone is tested.
        if (std::setlocale(LC_ALL, name) != nullptr)
            break;
    }
    const std::string formatted = NumberFormat::Format(1234.5, "N1");
    const std::string picture = NumberFormat::Format(0.5, "0.0 %");
    const double parsed = NumberFormat::ParseDouble("1.5");
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(formatted, "1,234.5");
    EXPECT_EQ(picture, "50.0 %");
    EXPECT_EQ(parsed, 1.5);
}

} // namespace
