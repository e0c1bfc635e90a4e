/*
 * Turns numbers into text and text into numbers without using the locale. Formatting first splits
 * a value into a sign, significant decimal digits and a power of ten, rounds those digits, then
 * lays them out by a standard format (a letter with an optional precision) or by a custom picture
 * such as "#,##0.00". A custom picture is scanned once for its layout before it is walked a second
 * time to write the output, and both walks must agree on what counts as a literal. Doubles are
 * rounded from their exact binary value, while integers are rounded on their decimal digits.
 * Parsing goes the other way and reports malformed text as FormatError and integers out of range
 * as std::overflow_error.
 */
#include "vt/lib/NumberFormat.h"

#include "vt/lib/FormatError.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Vt::Lib
{

namespace
{

constexpr std::string_view cNaN = "NaN";
constexpr std::string_view cPositiveInfinity = "Infinity";
constexpr std::string_view cNegativeInfinity = "-Infinity";
// Three UTF-8 bytes. The picture scanner compares and skips them together, so the length of this
// constant matters as well as its content.
constexpr std::string_view cPerMille = "\xE2\x80\xB0"; // U+2030
constexpr int cGroupSize = 3;
constexpr int cDefaultDecimals = 2;
constexpr int cDefaultExponentDecimals = 6;
// The general format of a double stays in plain notation up to at least this many integer digits,
// even when its shortest digits are fewer.
constexpr int cGeneralMinDigits = 15;
constexpr int cCustomPrecision = 15;
// The bound leaves room in an int for the later sums, such as precision + 1 or scale + decimals.
constexpr int cMaxPrecision = 999'999'999;
// Beyond these the exact expansion of a double has no further non-zero digits.
constexpr int cMaxSignificantDigits = 800;
constexpr int cMaxDecimals = 1100;
// Larger than any real placeholder index, so the test firstDigit < decimalPos fails by itself when
// a picture has no '0'.
constexpr int cNoDigit = std::numeric_limits<int>::max();

// A number as decimal digits: value = 0.d1d2d3... x 10^scale.
struct Number
{
    // 123.45 is held as "12345" with scale 3, and 0.005 as "5" with scale -2.
    std::string digits; // no leading or trailing zeros; empty for zero
    int scale = 0;
    // Kept apart from the digits, so a double of -0.0 or one that rounds to zero can still show a
    // minus.
    bool negative = false;
    // Set for doubles. RoundNumber and FormatCustom drop the minus of a zero only when this is
    // false.
    bool floating = false;

    bool IsZero() const { return digits.empty(); }
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsWhite(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

char ToUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Restores the form Number requires after digits were added. Trailing zeros carry no value because
// scale fixes the position of the point; when nothing is left, scale returns to 0 so that zero has
// one representation.
void StripTrailingZeros(Number& n)
{
    while (!n.digits.empty() && n.digits.back() == '0')
        n.digits.pop_back();
    if (n.digits.empty())
        n.scale = 0;
}

// Selects how FromDouble reads its precision: ignored for the shortest digits that read back as
// the same double, a count of significant digits, or a count of digits after the point.
enum class DigitMode
{
    Shortest,
    Significant,
    Decimals
};

// Decimal digits of a finite double, correctly rounded from its exact binary value.
Number FromDouble(double value, DigitMode mode, int precision)
{
    Number n;
    n.floating = true;
    n.negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    // Zero leaves with empty digits and scale 0, but the sign bit has been stored already, so -0.0
    // stays negative.
    if (magnitude == 0.0)
        return n;

    // Room for the longest case: a fixed text of up to 309 integer digits, a point and
    // cMaxDecimals digits, which is 1410 characters.
    std::array<char, 1536> buffer{};
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    std::to_chars_result result{};
    switch (mode)
    {
    case DigitMode::Shortest:
        result = std::to_chars(first, last, magnitude, std::chars_format::scientific);
        break;
    case DigitMode::Significant:
        // In scientific form one digit stands before the point, so the count of decimals is one
        // less than the significant digits wanted.
        result = std::to_chars(first, last, magnitude, std::chars_format::scientific,
                               std::clamp(precision, 1, cMaxSignificantDigits) - 1);
        break;
    case DigitMode::Decimals:
        result = std::to_chars(first, last, magnitude, std::chars_format::fixed,
                               std::min(precision, cMaxDecimals));
        break;
    }
    if (result.ec != std::errc{})
        throw std::logic_error("number does not fit the digit buffer");

    // Both notations are read by one loop: the digits are collected without the point, and those
    // before it are counted. 123.45 arrives as "1.2345e+02", giving "12345", one integer digit and
    // exponent 2, so the scale is 3.
    const std::string_view text(first, static_cast<std::size_t>(result.ptr - first));
    int integerDigits = 0;
    bool seenPoint = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i)
    {
        if (text[i] == '.')
        {
            seenPoint = true;
            continue;
        }
        n.digits += text[i];
        if (!seenPoint)
            ++integerDigits;
    }
    int exponent = 0;
    if (i < text.size())
    {
        const char* expFirst = text.data() + i + 1;
        // std::from_chars does not accept a leading plus, which std::to_chars writes for exponents
        // of zero or more.
        if (*expFirst == '+')
            ++expFirst;
        std::from_chars(expFirst, text.data() + text.size(), exponent);
    }
    n.scale = exponent + integerDigits;
    // Fixed notation yields leading zeros for values below 1. "0.05" gives "005" with scale 1;
    // dropping two zeros leaves "5" with scale -1, which is still 0.05.
    std::size_t leadingZeros = 0;
    while (leadingZeros < n.digits.size() && n.digits[leadingZeros] == '0')
        ++leadingZeros;
    n.digits.erase(0, leadingZeros);
    n.scale -= static_cast<int>(leadingZeros);
    StripTrailingZeros(n);
    return n;
}

Number FromInteger(std::uint64_t magnitude, bool negative)
{
    Number n;
    n.negative = negative && magnitude != 0;
    if (magnitude == 0)
        return n;
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
    n.digits.assign(buffer.data(), result.ptr);
    // For an integer the scale equals its count of digits, and it must be taken before trailing
    // zeros go: 1200 becomes "12" with scale 4.
    n.scale = static_cast<int>(n.digits.size());
    StripTrailingZeros(n);
    return n;
}

// Keeps the first pos digits. Digits already rounded to their precision are only trimmed;
// otherwise a following digit of 5 or more rounds up (halves away from zero).
void RoundNumber(Number& n, int pos, bool correctlyRounded)
{
    // A negative pos means the first digit lies more than one place beyond the last one kept. Then
    // i stays 0, no rounding up takes place and the number becomes zero.
    std::size_t i = 0;
    if (pos > 0)
        i = std::min(static_cast<std::size_t>(pos), n.digits.size());
    const bool roundUp = pos >= 0 && i == static_cast<std::size_t>(pos) && i < n.digits.size() &&
                         !correctlyRounded && n.digits[i] >= '5';
    if (roundUp)
    {
        // Nines before the cut would overflow into the digit to their left, so they are dropped
        // and the carry goes to the first digit that is not 9. "12996" cut at 4 becomes "13" with
        // the same scale.
        while (i > 0 && n.digits[i - 1] == '9')
            --i;
        if (i > 0)
        {
            ++n.digits[i - 1];
        }
        else
        {
            // The carry ran past the first digit, so the result is a single 1 one place higher.
            // 0.6 cut at 0 digits turns from "6" with scale 0 into "1" with scale 1, which is 1.
            ++n.scale;
            n.digits[0] = '1';
            i = 1;
        }
    }
    else
    {
        // The cut may leave zeros at the end, and Number must not have trailing zeros.
        while (i > 0 && n.digits[i - 1] == '0')
            --i;
    }
    n.digits.resize(i);
    if (i == 0)
    {
        if (!n.floating)
            n.negative = false;
        n.scale = 0;
    }
}

// Writes the exponent padded with zeros to minDigits. The value -5 with minDigits 2 gives "E-05";
// a longer exponent is written in full.
void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign)
{
    out += expChar;
    if (value < 0)
    {
        out += '-';
        value = -value;
    }
    else if (positiveSign)
    {
        out += '+';
    }
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits)
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

// Reads the digits of n one after the other, zeros once they run out.
class DigitCursor
{
public:
    explicit DigitCursor(const Number& n) : m_digits(n.digits) {}
    bool HasMore() const { return m_next < m_digits.size(); }
    char Next() { return HasMore() ? m_digits[m_next++] : '0'; }

private:
    // A reference, not a copy: the Number must outlive the cursor and keep its digits unchanged
    // meanwhile.
    const std::string& m_digits;
    std::size_t m_next = 0;
};

// Expects n to be rounded to the wanted decimals already, as digits beyond them are simply not
// written. Missing digits come out as zeros, so 5 with two decimals gives "5.00".
void AppendFixed(std::string& out, const Number& n, int decimals, bool groups)
{
    DigitCursor cursor(n);
    int digPos = n.scale;
    if (digPos > 0)
    {
        std::string integerPart;
        for (int k = 0; k < digPos; ++k)
            integerPart += cursor.Next();
        if (groups)
        {
            for (int k = 0; k < digPos; ++k)
            {
                out += integerPart[static_cast<std::size_t>(k)];
                // Counts the integer digits still to come, so groups are measured from the point:
                // 1234567 gets its first comma after the 1, with 6 digits remaining.
                const int remaining = digPos - k - 1;
                if (remaining > 0 && remaining % cGroupSize == 0)
                    out += ',';
            }
        }
        else
        {
            out += integerPart;
        }
    }
    else
    {
        out += '0';
    }
    if (decimals > 0)
    {
        out += '.';
        // A negative scale stands for zeros between the point and the first digit. 0.005 ("5",
        // scale -2) with three decimals writes "00" here and then one digit from the cursor. The
        // minimum keeps the zeros within the decimals asked for.
        if (digPos < 0)
        {
            const int zeros = std::min(-digPos, decimals);
            out.append(static_cast<std::size_t>(zeros), '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals)
            out += cursor.Next();
    }
}

void AppendScientific(std::string& out, const Number& n, int digits, char expChar)
{
    DigitCursor cursor(n);
    out += cursor.Next();
    if (digits != 1)
        out += '.';
    while (--digits > 0)
        out += cursor.Next();
    // The scale counts from a point before the first digit, while scientific notation has it
    // after, hence the 1 subtracted. Zero has no first digit and shows exponent 0 instead of -1.
    AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, expChar, 3, true);
}

// Writes only the digits n holds, without padding decimals. Plain notation is left when the
// integer part needs more than maxDigits digits or more than four zeros would follow the point:
// 0.0001 (scale -3) stays plain, 0.00001 (scale -4) becomes 1E-05.
void AppendGeneral(std::string& out, const Number& n, int maxDigits, char expChar)
{
    DigitCursor cursor(n);
    int digPos = n.scale;
    bool scientific = false;
    if (digPos > maxDigits || digPos < -3)
    {
        // One digit goes before the point; the true size moves to the exponent, which is taken
        // from n.scale at the end.
        digPos = 1;
        scientific = true;
    }
    if (digPos > 0)
    {
        do
        {
            out += cursor.Next();
        } while (--digPos > 0);
    }
    else
    {
        out += '0';
    }
    if (cursor.HasMore() || digPos < 0)
    {
        out += '.';
        for (; digPos < 0; ++digPos)
            out += '0';
        while (cursor.HasMore())
            out += cursor.Next();
    }
    if (scientific)
        AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// A standard format is a letter with an optional decimal precision ("F1", "D", "P0").
bool ParseStandard(std::string_view format, char& letter, int& precision)
{
    // An empty format means the general format with its default precision; -1 stands for a
    // precision that was not given.
    if (format.empty())
    {
        letter = 'G';
        precision = -1;
        return true;
    }
    if (!IsLetter(format[0]))
        return false;
    const std::string_view rest = format.substr(1);
    // A letter followed by anything but digits is no standard format, so the caller treats the
    // text as a custom picture. A single unknown letter does count as standard and is rejected
    // later by the formatting switch.
    if (!std::all_of(rest.begin(), rest.end(), IsDigit))
        return false;
    letter = format[0];
    precision = -1;
    if (rest.empty())
        return true;
    long long parsed = 0;
    for (const char c : rest)
    {
        parsed = parsed * 10 + (c - '0');
        // Checked after each digit, so a long run of digits throws before the sum can overflow.
        if (parsed > cMaxPrecision)
            throw FormatError("Format precision is too large: " + std::string(format));
    }
    precision = static_cast<int>(parsed);
    return true;
}

[[noreturn]] void ThrowBadFormat(std::string_view format)
{
    throw FormatError("Format specifier was invalid: " + std::string(format));
}

// The fixed, number and percent formats, shared by doubles and integers.
std::string AppendDecimalFormats(Number n, char upper, int decimals, bool correctlyRounded)
{
    std::string out;
    // Multiplies by 100 without touching the digits. A zero gets scale 2 here as well, and
    // RoundNumber sets it back to 0.
    if (upper == 'P')
        n.scale += 2;
    // scale + decimals is the count of digits from the first one to the last decimal: 123.456 with
    // two decimals has scale 3 and keeps 5 digits.
    RoundNumber(n, n.scale + decimals, correctlyRounded);
    if (n.negative)
        out += '-';
    AppendFixed(out, n, decimals, upper != 'F');
    if (upper == 'P')
        out += " %";
    return out;
}

std::string FormatStandardDouble(double value, char letter, int precision)
{
    const char upper = ToUpper(letter);
    const bool lower = letter != upper;
    switch (upper)
    {
    case 'R':
    case 'G':
    {
        Number n;
        int maxDigits = precision;
        // R ignores its precision, and G treats 0 like a missing one. Both take the shortest
        // digits, and the limit is raised to their count so that none of the digits would by
        // itself force scientific notation.
        if (upper == 'R' || precision <= 0)
        {
            n = FromDouble(value, DigitMode::Shortest, 0);
            maxDigits = std::max(static_cast<int>(n.digits.size()), cGeneralMinDigits);
        }
        else
        {
            // Already rounded to the precision, which then also limits the integer digits: 1234.5
            // with G3 has scale 4 and gives 1.23E+03.
            n = FromDouble(value, DigitMode::Significant, precision);
        }
        std::string out = n.negative ? "-" : "";
        AppendGeneral(out, n, maxDigits, lower ? 'e' : 'E');
        return out;
    }
    case 'E':
    {
        // One digit before the point plus the decimals: E2 needs three digits, so 1234.5 becomes
        // 1.23E+003.
        const int digits = (precision < 0 ? cDefaultExponentDecimals : precision) + 1;
        const Number n = FromDouble(value, DigitMode::Significant, digits);
        std::string out = n.negative ? "-" : "";
        AppendScientific(out, n, digits, lower ? 'e' : 'E');
        return out;
    }
    case 'F':
    case 'N':
    case 'P':
    {
        const int decimals = precision < 0 ? cDefaultDecimals : precision;
        // Percent shows the value times 100, so it needs two more decimals of the value.
        const int valueDecimals = upper == 'P' ? decimals + 2 : decimals;
        return AppendDecimalFormats(FromDouble(value, DigitMode::Decimals, valueDecimals), upper, decimals,
                                    true);
    }
    // D belongs to integers only, so a double with D ends here; likewise an integer with R ends in
    // the default case of FormatStandardInteger.
    default:
        ThrowBadFormat(std::string_view(&letter, 1));
    }
}

std::string FormatStandardInteger(std::uint64_t magnitude, bool negative, char letter, int precision)
{
    const char upper = ToUpper(letter);
    const bool lower = letter != upper;
    Number n = FromInteger(magnitude, negative);
    switch (upper)
    {
    case 'G':
    {
        // Without a precision an integer is written in full, however long, and scientific notation
        // is not considered.
        if (precision <= 0)
            return (n.negative ? "-" : "") + std::to_string(magnitude);
        RoundNumber(n, precision, false);
        std::string out = n.negative ? "-" : "";
        AppendGeneral(out, n, precision, lower ? 'e' : 'E');
        return out;
    }
    // The precision is the least count of digits, with the minus not counted: -5 with D3 gives
    // -005.
    case 'D':
    {
        std::string digits = std::to_string(magnitude);
        if (precision > static_cast<int>(digits.size()))
            digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
        return (n.negative ? "-" : "") + digits;
    }
    case 'E':
    {
        const int digits = (precision < 0 ? cDefaultExponentDecimals : precision) + 1;
        RoundNumber(n, digits, false);
        std::string out = n.negative ? "-" : "";
        AppendScientific(out, n, digits, lower ? 'e' : 'E');
        return out;
    }
    case 'F':
    case 'N':
    case 'P':
        // The digits of an integer are exact and not yet rounded, so RoundNumber has to do the
        // rounding itself.
        return AppendDecimalFormats(std::move(n), upper, precision < 0 ? cDefaultDecimals : precision, false);
    default:
        ThrowBadFormat(std::string_view(&letter, 1));
    }
}

bool IsPerMilleAt(std::string_view format, std::size_t pos)
{
    return format.substr(pos, cPerMille.size()) == cPerMille;
}

// Past a quoted text or an escaped character when ch, just read before src, starts one; false
// when it starts neither.
bool SkipLiteral(std::string_view format, char ch, std::size_t& src)
{
    if (ch == '\'' || ch == '"')
    {
        while (src < format.size() && format[src++] != ch)
        {
        }
        return true;
    }
    if (ch == '\\')
    {
        if (src < format.size())
            ++src;
        return true;
    }
    return false;
}

// Start of the given section (0 positive, 1 negative, 2 zero) of a custom picture; a missing
// or empty section falls back to the first.
std::size_t FindSection(std::string_view format, int section)
{
    if (section == 0)
        return 0;
    std::size_t src = 0;
    while (src < format.size())
    {
        const char ch = format[src++];
        // The order of the tests matters: literals are skipped first, and section is decremented
        // only at a real ';'. In "0;;z" section 2 starts at the z, while section 1 is empty and
        // gives 0.
        if (SkipLiteral(format, ch, src) || ch != ';' || --section != 0)
            continue;
        if (src < format.size() && format[src] != ';')
            return src;
        return 0;
    }
    return 0;
}

struct SectionLayout
{
    // Both kinds of placeholder, '#' and '0', on both sides of the point.
    int digitCount = 0;
    // The count of placeholders before the point; -1 while no point has been seen.
    int decimalPos = -1;
    // Index of the first '0' placeholder and, in lastDigit, the index just past the last one.
    // Between them zeros are written even where the number has no digit. "#,##0.00" gives
    // firstDigit 3, decimalPos 4 and lastDigit 6.
    int firstDigit = cNoDigit;
    int lastDigit = 0;
    bool scientific = false;
    // The placeholder count at the latest run of commas, with the length of that run in
    // thousandCount. Whether the run groups or divides is known only once decimalPos is final.
    int thousandPos = -1;
    int thousandCount = 0;
    bool thousandSeps = false;
    // Power of ten by which the picture shifts the value: 2 for a percent sign, 3 for a per-mille
    // sign, -3 for a dividing comma.
    int scaleAdjust = 0;
};

SectionLayout ScanSection(std::string_view format, std::size_t section)
{
    SectionLayout l;
    std::size_t src = section;
    while (src < format.size())
    {
        const char ch = format[src++];
        if (ch == ';')
            break;
        if (SkipLiteral(format, ch, src))
            continue;
        switch (ch)
        {
        case '#':
            ++l.digitCount;
            break;
        case '0':
            if (l.firstDigit == cNoDigit)
                l.firstDigit = l.digitCount;
            ++l.digitCount;
            l.lastDigit = l.digitCount;
            break;
        case '.':
            if (l.decimalPos < 0)
                l.decimalPos = l.digitCount;
            break;
        case ',':
            // A comma before the first placeholder or after the point has no effect.
            if (l.digitCount > 0 && l.decimalPos < 0)
            {
                if (l.thousandPos >= 0)
                {
                    if (l.thousandPos == l.digitCount)
                    {
                        ++l.thousandCount;
                        break;
                    }
                    // A second run of commas at another place proves that the earlier run was not
                    // right before the point, so it asks for grouping. "#,##0," thus both groups
                    // and divides: 1234567 gives 1,235.
                    l.thousandSeps = true;
                }
                l.thousandPos = l.digitCount;
                l.thousandCount = 1;
            }
            break;
        case '%':
            l.scaleAdjust += 2;
            break;
        case 'E':
        case 'e':
            // An E counts as an exponent only when a zero follows, directly or after one sign. Its
            // zeros are skipped here so they do not count as digit placeholders.
            if ((src < format.size() && format[src] == '0') ||
                (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') &&
                 format[src + 1] == '0'))
            {
                while (++src < format.size() && format[src] == '0')
                {
                }
                l.scientific = true;
            }
            break;
        default:
            if (IsPerMilleAt(format, src - 1))
            {
                l.scaleAdjust += 3;
                // The first byte has been consumed already, so only the rest of the sign is
                // skipped.
                src += cPerMille.size() - 1;
            }
            break;
        }
    }
    // Without a point, the point is taken to follow the last placeholder. This must come before
    // the comma test, which compares with decimalPos.
    if (l.decimalPos < 0)
        l.decimalPos = l.digitCount;
    if (l.thousandPos >= 0)
    {
        // Commas right before the point divide by a thousand each.
        if (l.thousandPos == l.decimalPos)
            l.scaleAdjust -= l.thousandCount * 3;
        else
            l.thousandSeps = true;
    }
    return l;
}

// Works in three stages: choose the section and round, derive the digit positions, then walk the
// picture and write. n is taken by value because scaling and rounding change it.
std::string FormatCustom(Number n, std::string_view format)
{
    std::size_t section = FindSection(format, n.IsZero() ? 2 : n.negative ? 1 : 0);
    SectionLayout l;
    // Runs at most twice. A second pass happens only after rounding made the number zero, and then
    // the zero branch ends the loop, so the scale adjustment is not applied twice.
    while (true)
    {
        l = ScanSection(format, section);
        if (!n.IsZero())
        {
            n.scale += l.scaleAdjust;
            // The integer digits plus the placeholders after the point: 3.14159 (scale 1) with
            // "0.00" keeps 1 + 3 - 1 = 3 digits. A scientific picture keeps as many digits as it
            // has placeholders.
            const int pos = l.scientific ? l.digitCount : n.scale + l.digitCount - l.decimalPos;
            RoundNumber(n, pos, false);
            if (n.IsZero())
            {
                // Rounded to zero: shown by the zero section when there is one.
                const std::size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section)
                {
                    section = zeroSection;
                    continue;
                }
            }
        }
        else
        {
            if (!n.floating)
                n.negative = false;
            n.scale = 0;
        }
        break;
    }

    // From here on positions count from the point. firstDigit is the least number of integer
    // digits, and lastDigit is minus the number of decimals always written: 1 and -2 for
    // "#,##0.00".
    const int firstDigit = l.firstDigit < l.decimalPos ? l.decimalPos - l.firstDigit : 0;
    const int lastDigit = l.lastDigit > l.decimalPos ? l.decimalPos - l.lastDigit : 0;
    int digPos = l.decimalPos;
    int adjust = 0;
    if (!l.scientific)
    {
        // digPos is the position of the next digit, falling to 0 at the point. adjust compares
        // integer digits with placeholders: 12345 with "0.0" has 4 digits too many, 5 with "000"
        // has 2 placeholders too many (-2). In scientific notation the digits fill the
        // placeholders directly, so adjust stays 0.
        digPos = std::max(n.scale, l.decimalPos);
        adjust = n.scale - l.decimalPos;
    }

    // Digit positions (counted from the point) after which a group separator goes.
    std::vector<int> separatorPos;
    if (l.thousandSeps)
    {
        // A negative adjust is added to leave out placeholders that have no digit, so no comma is
        // planned before the number starts. Zeros forced by firstDigit still count.
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = std::max(firstDigit, totalDigits);
        for (int groupTotal = cGroupSize; numDigits > groupTotal; groupTotal += cGroupSize)
            separatorPos.push_back(groupTotal);
    }
    // The separators are used from the highest position down, as the output runs from left to
    // right.
    int separatorIndex = static_cast<int>(separatorPos.size()) - 1;

    std::string out;
    // Only the first section gets an automatic minus. A negative section of its own writes
    // whatever sign its picture contains. Scale 0 is decided at the end.
    if (n.negative && section == 0 && n.scale != 0)
        out += '-';

    std::size_t cur = 0;
    auto appendSeparator = [&]
    {
        // Must be called after a digit is written and before digPos is decreased: with 1234567 the
        // first digit is at position 7, one above the separator at 6.
        if (l.thousandSeps && digPos > 1 && separatorIndex >= 0 &&
            digPos == separatorPos[static_cast<std::size_t>(separatorIndex)] + 1)
        {
            out += ',';
            --separatorIndex;
        }
    };
    bool decimalWritten = false;
    bool scientific = l.scientific;
    std::size_t src = section;
    while (src < format.size())
    {
        const char ch = format[src++];
        if (ch == ';')
            break;
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.'))
        {
            // More integer digits than placeholders: all of them go before the first one.
            while (adjust > 0)
            {
                out += cur < n.digits.size() ? n.digits[cur++] : '0';
                appendSeparator();
                --digPos;
                --adjust;
            }
        }
        switch (ch)
        {
        case '#':
        case '0':
        {
            char c = '\0';
            // The number is shorter than the picture at this place. A zero is written only from
            // the first '0' placeholder on, so 5 gives 005 with "000" but 5 with "##0". No digit
            // of n is consumed.
            if (adjust < 0)
            {
                ++adjust;
                c = digPos <= firstDigit ? '0' : '\0';
            }
            else if (cur < n.digits.size())
            {
                c = n.digits[cur++];
            }
            else
            {
                // The digits have run out: zeros follow up to the last '0' placeholder, and a '#'
                // beyond it writes nothing.
                c = digPos > lastDigit ? '0' : '\0';
            }
            if (c != '\0')
            {
                out += c;
                appendSeparator();
            }
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten)
                break;
            // The point is written when decimals are forced or digits remain for the placeholders
            // after it, so 5 with "0.##" gives 5 and not "5.".
            if (lastDigit < 0 || (l.decimalPos < l.digitCount && cur < n.digits.size()))
            {
                out += '.';
                decimalWritten = true;
            }
            break;
        case ',':
            break;
        case '\'':
        case '"':
            while (src < format.size() && format[src] != ch)
                out += format[src++];
            if (src < format.size())
                ++src;
            break;
        case '\\':
            if (src < format.size())
                out += format[src++];
            break;
        case 'E':
        case 'e':
        {
            if (!scientific)
            {
                out += ch;
                if (src < format.size())
                {
                    // The sign and zeros after a literal E are copied here, because the main loop
                    // would take the zeros for placeholders.
                    if (format[src] == '+' || format[src] == '-')
                        out += format[src++];
                    while (src < format.size() && format[src] == '0')
                        out += format[src++];
                }
                break;
            }
            bool positiveSign = false;
            int zeros = 0;
            if (src < format.size() && format[src] == '0')
            {
                // Counts the zero src stands on, as the loop below advances before it looks. After
                // a sign the count starts at 0 instead, because that advance lands on the first
                // zero.
                ++zeros;
            }
            else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0')
            {
                positiveSign = true;
            }
            else if (!(src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0'))
            {
                out += ch;
                break;
            }
            while (++src < format.size() && format[src] == '0')
                ++zeros;
            // The digits before the point in the picture reduce the exponent: 12345 with
            // "0.00E+00" has scale 5 and decimalPos 1, giving 1.23E+04.
            AppendExponent(out, n.IsZero() ? 0 : n.scale - l.decimalPos, ch, std::min(zeros, 10),
                           positiveSign);
            // Only the first exponent is filled in; later ones are copied as text.
            scientific = false;
            break;
        }
        default:
            // Literal text, the percent and per-mille signs included, is copied as it stands.
            out += ch;
            break;
        }
    }
    // For scale 0, as with -0.5 or a negative zero, the minus is added only if something was
    // written. Negative zero with "#" therefore stays empty instead of showing a lone minus.
    if (n.negative && section == 0 && n.scale == 0 && !out.empty())
        out.insert(0, "-");
    return out;
}

std::string FormatInteger(std::uint64_t magnitude, bool negative, std::string_view format)
{
    char letter = 0;
    int precision = 0;
    if (ParseStandard(format, letter, precision))
        return FormatStandardInteger(magnitude, negative, letter, precision);
    return FormatCustom(FromInteger(magnitude, negative), format);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ToUpper(x) == ToUpper(y); });
}

std::string_view TrimWhite(std::string_view text)
{
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);
    return text;
}

// Past the blanks and the optional sign at p; whether the sign is a minus.
bool SkipBlanksAndSign(std::string_view s, std::size_t& p)
{
    while (p < s.size() && IsWhite(s[p]))
        ++p;
    if (p < s.size() && (s[p] == '+' || s[p] == '-'))
        return s[p++] == '-';
    return false;
}

// Collects the digits in the same 0.ddd x 10^scale form that Number uses and leaves the correct
// rounding to std::from_chars. Returns nullopt when the text has no digits or anything but blanks
// follows the number.
std::optional<double> ParseNumberText(std::string_view s)
{
    std::size_t p = 0;
    const bool negative = SkipBlanksAndSign(s, p);
    std::string digits;
    long long scale = 0;
    bool hasDigits = false;
    bool inFraction = false;
    for (; p < s.size(); ++p)
    {
        const char ch = s[p];
        if (IsDigit(ch))
        {
            hasDigits = true;
            // Leading zeros are not stored. After the point they lower the scale instead: "0.005"
            // gives "5" with scale -2, and "1,234.5" gives "12345" with scale 4.
            if (ch != '0' || !digits.empty())
            {
                digits += ch;
                if (!inFraction)
                    ++scale;
            }
            else if (inFraction)
            {
                --scale;
            }
        }
        else if (ch == '.' && !inFraction)
        {
            inFraction = true;
        }
        else if (ch == ',' && hasDigits && !inFraction)
        {
            // A group separator: ignored.
        }
        else
        {
            break;
        }
    }
    if (!hasDigits)
        return std::nullopt;
    if (p < s.size() && (s[p] == 'e' || s[p] == 'E'))
    {
        std::size_t q = p + 1;
        bool negativeExponent = false;
        if (q < s.size() && (s[q] == '+' || s[q] == '-'))
        {
            negativeExponent = s[q] == '-';
            ++q;
        }
        // An e without digits after it is not consumed, so the check for the end of the text
        // rejects it.
        if (q < s.size() && IsDigit(s[q]))
        {
            long long exponent = 0;
            // The cap keeps a long exponent from overflowing and is still far outside the range of
            // a double.
            for (; q < s.size() && IsDigit(s[q]); ++q)
                exponent = std::min(exponent * 10 + (s[q] - '0'), 99'999LL);
            scale += negativeExponent ? -exponent : exponent;
            p = q;
        }
    }
    while (p < s.size() && IsWhite(s[p]))
        ++p;
    if (p != s.size())
        return std::nullopt;

    double magnitude = 0.0;
    if (!digits.empty())
    {
        // Doubles end near 1.8e308 and 4.9e-324, so beyond these limits the result is certain
        // without converting.
        if (scale > 400)
        {
            magnitude = std::numeric_limits<double>::infinity();
        }
        else if (scale < -400)
        {
            magnitude = 0.0;
        }
        else
        {
            const std::string text = "0." + digits + "e" + std::to_string(scale);
            const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
            // On an out-of-range result std::from_chars leaves magnitude unchanged, so the sign of
            // the scale decides between infinity and zero.
            if (result.ec == std::errc::result_out_of_range)
                magnitude = scale > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
    }
    // Negating also turns 0.0 into -0.0, so "-0" keeps its sign.
    return negative ? -magnitude : magnitude;
}

std::optional<double> ParseSymbol(std::string_view text)
{
    text = TrimWhite(text);
    if (EqualsIgnoreCase(text, cPositiveInfinity) || EqualsIgnoreCase(text, "+Infinity"))
        return std::numeric_limits<double>::infinity();
    if (EqualsIgnoreCase(text, cNegativeInfinity))
        return -std::numeric_limits<double>::infinity();
    if (EqualsIgnoreCase(text, cNaN) || EqualsIgnoreCase(text, "+NaN") || EqualsIgnoreCase(text, "-NaN"))
        return std::numeric_limits<double>::quiet_NaN();
    return std::nullopt;
}

[[noreturn]] void ThrowNotANumber(std::string_view text)
{
    throw FormatError("Input string was not in a correct format: \"" + std::string(text) + "\"");
}

// Blanks, an optional sign and decimal digits; the magnitude saturates so that an overflow is
// reported only for text that is otherwise well formed.
std::pair<std::uint64_t, bool> ParseIntegerText(std::string_view s)
{
    std::size_t p = 0;
    const bool negative = SkipBlanksAndSign(s, p);
    const std::size_t digitsStart = p;
    std::uint64_t magnitude = 0;
    // Above the range of both 32-bit types, so a saturated value fails their range checks, yet
    // small enough that times 10 plus a digit fits in 64 bits.
    constexpr std::uint64_t cSaturated = std::uint64_t{1} << 40;
    for (; p < s.size() && IsDigit(s[p]); ++p)
        magnitude = std::min(magnitude * 10 + static_cast<std::uint64_t>(s[p] - '0'), cSaturated);
    const bool hasDigits = p > digitsStart;
    while (p < s.size() && IsWhite(s[p]))
        ++p;
    if (!hasDigits || p != s.size())
        ThrowNotANumber(s);
    return {magnitude, negative};
}

} // namespace

std::string NumberFormat::Format(double value, std::string_view format)
{
    // NaN and the infinities have no digits to lay out, so they return before the format is even
    // parsed.
    if (std::isnan(value))
        return std::string(cNaN);
    if (std::isinf(value))
        return std::string(value < 0 ? cNegativeInfinity : cPositiveInfinity);
    char letter = 0;
    int precision = 0;
    if (ParseStandard(format, letter, precision))
        return FormatStandardDouble(value, letter, precision);
    // A custom picture rounds twice: first to 15 significant digits, then to its placeholders.
    // 1.005 is stored slightly below that value, so F2 gives 1.00, but "0.00" sees the digits 1005
    // and gives 1.01.
    return FormatCustom(FromDouble(value, DigitMode::Significant, cCustomPrecision), format);
}

std::string NumberFormat::Format(std::int32_t value, std::string_view format)
{
    return Format(static_cast<std::int64_t>(value), format);
}

std::string NumberFormat::Format(std::uint32_t value, std::string_view format)
{
    return FormatInteger(value, false, format);
}

std::string NumberFormat::Format(std::int64_t value, std::string_view format)
{
    const bool negative = value < 0;
    // Two's complement negation in unsigned arithmetic also covers the lowest value.
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    return FormatInteger(magnitude, negative, format);
}

double NumberFormat::ParseDouble(std::string_view text)
{
    if (const auto value = ParseNumberText(text))
        return *value;
    // Words are tried only after the numeric reading failed.
    if (const auto value = ParseSymbol(text))
        return *value;
    ThrowNotANumber(text);
}

std::int32_t NumberFormat::ParseInt32(std::string_view text)
{
    const auto [magnitude, negative] = ParseIntegerText(text);
    constexpr std::uint64_t cMaxPositive = std::numeric_limits<std::int32_t>::max();
    // The negative range reaches one further, so -2147483648 is accepted and 2147483648 is not.
    // The negation below is done in 64 bits, where that magnitude fits.
    if (magnitude > cMaxPositive + (negative ? 1 : 0))
        throw std::overflow_error("Value was either too large or too small for an Int32.");
    const auto signedValue = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -signedValue : signedValue);
}

std::uint32_t NumberFormat::ParseUInt32(std::string_view text)
{
    const auto [magnitude, negative] = ParseIntegerText(text);
    // "-0" is accepted because its value is 0; other negative numbers are out of range.
    if ((negative && magnitude != 0) || magnitude > std::numeric_limits<std::uint32_t>::max())
        throw std::overflow_error("Value was either too large or too small for a UInt32.");
    return static_cast<std::uint32_t>(magnitude);
}

// The power of ten by which a format scales the shown value: 2 for "P1" or "0.0%", -3 for "0,".
// For a custom picture only the first section is considered.
int NumberFormat::DisplayPowerOfTen(std::string_view format)
{
    char letter = 0;
    int precision = 0;
    if (ParseStandard(format, letter, precision))
        return ToUpper(letter) == 'P' ? 2 : 0;
    return ScanSection(format, 0).scaleAdjust;
}

} // namespace Vt::Lib
