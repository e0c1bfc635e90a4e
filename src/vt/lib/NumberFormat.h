#pragma once
// Numbers as users read and type them, always in the invariant culture whatever the C++
// locale: "." is the decimal point, "," the group separator, "-" the sign.
//
// Formats are the usual numeric format strings:
// - standard: a letter and an optional precision: D (integers), E, F, G, N, P, R (doubles);
//   an empty format is G;
// - custom pictures such as "0.0", "#,##0", "0 %" or "### dB;Off;Off": digit placeholders
//   0 and #, ".", ",", "%", per mille, exponents E0/E+0, quoted literals, "\" escapes and up to
//   three sections (positive; negative; zero).
// Standard formats round the exact binary value (ties to even); custom pictures first take
// 15 significant digits and then round halves away from zero.
#include <cstdint>
#include <string>
#include <string_view>

namespace Vt::Lib
{

class NumberFormat
{
public:
    // Each throws FormatError for a format it cannot apply (an unknown letter, D on a double).
    static std::string Format(double value, std::string_view format);
    static std::string Format(std::int32_t value, std::string_view format);
    static std::string Format(std::uint32_t value, std::string_view format);
    static std::string Format(std::int64_t value, std::string_view format);

    // A double as typed: optional blanks and sign, digits with "," group separators before the
    // point ("1,5" is 15), an optional fraction and exponent; "Infinity" and "NaN" also count.
    // Throws FormatError for anything else.
    static double ParseDouble(std::string_view text);

    // An integer as typed: optional blanks and sign, then decimal digits only. Throws
    // FormatError for other text and std::overflow_error for a value out of the type's range.
    static std::int32_t ParseInt32(std::string_view text);
    static std::uint32_t ParseUInt32(std::string_view text);

    // The power of ten by which the format scales a value before it is shown: 2 for a percent
    // format ("P", "0 %"), 3 for per mille, 0 for the others.
    static int DisplayPowerOfTen(std::string_view format);
};

} // namespace Vt::Lib
