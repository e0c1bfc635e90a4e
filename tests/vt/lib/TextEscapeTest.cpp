// Outside text made inert for log lines and list rows.
#include "vt/lib/TextEscape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Vt::Lib::TextEscape;

// Valid but invisible characters become <U+XXXX> with at least four hex digits, while bytes that
// are not UTF-8 become \xNN, so a reader can tell the two apart.
TEST(TextEscape, FormatAndControlCharactersBecomeVisibleEscapesAndTheRestStays)
{
    struct Case
    {
        const char* what;
        std::string in;
        std::string out;
    };
    // Malformed sequences are escaped byte by byte. C0 80 is an overlong form of zero and ED A0 80
    // encodes a surrogate; UTF-8 forbids both. Right-to-left letters and emoji pass unchanged,
    // since it is the directional controls that are escaped and not the scripts that may use them.
    const std::vector<Case> cases{
        {"right-to-left override", "Stage \u202Eevil\u202C left", "Stage <U+202E>evil<U+202C> left"},
        {"isolates", "a\u2066b\u2069c", "a<U+2066>b<U+2069>c"},
        {"marks and zero widths", "\u200Ea\u200Bb\uFEFF", "<U+200E>a<U+200B>b<U+FEFF>"},
        {"Arabic letter mark, soft hyphen", "\u061C\u00AD", "<U+061C><U+00AD>"},
        {"line and paragraph separators", "a\u2028b\u2029", "a<U+2028>b<U+2029>"},
        {"tag characters", "x\U000E0041", "x<U+E0041>"},
        {"control characters", std::string("a\tb\nc\x7F", 6), "a<U+0009>b<U+000A>c<U+007F>"},
        {"C1 control", "\u0085", "<U+0085>"},
        {"no UTF-8", std::string("ok\xFF\xC0\x80"), "ok\\xFF\\xC0\\x80"},
        {"cut sequence", std::string("\xE2\x80"), "\\xE2\\x80"},
        {"surrogate", std::string("\xED\xA0\x80"), "\\xED\\xA0\\x80"},
        {"plain names", "Stage Left & Right 1", "Stage Left & Right 1"},
        {"letters of other scripts", "B\u00fchne \u05d1\u05de\u05d4 \u821e\u53f0 \U0001F3A4",
         "B\u00fchne \u05d1\u05de\u05d4 \u821e\u53f0 \U0001F3A4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextEscape::Inert(c.in), c.out) << c.what;
}

} // namespace
