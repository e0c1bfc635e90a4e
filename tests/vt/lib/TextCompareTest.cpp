#include "vt/lib/TextCompare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using Vt::Lib::CompareText;
using Vt::Lib::FoldCase;

int Sign(int v)
{
    return (v > 0) - (v < 0);
}

TEST(CompareText, CaseInsensitiveFirstThenByCodePoint)
{
    struct Case
    {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {
        {"alpha", "Beta", -1},
        {"Beta", "beta2", -1},
        {"alpha", "alpha", 0},
        {"", "", 0},
        {"", "a", -1},
        {"A", "a", -1},                        // equal when folded, then 'A' < 'a' by code point
        {"a", "B", -1},                        // not ordinal: 'B' < 'a' ordinally
        {"Mic 10", "mic 2", -1},               // no numeric ordering
        {"\xC3\x84rger", "\xC3\xA4rger2", -1}, // Ä folds to ä
        {"\xC3\xA4", "b", 1},                  // ä after b: code point order of the fold
        {"\xCE\xA3", "\xCF\x83", -1},          // Σ and σ fold together; Σ first
        {"\xE1\xBA\x9E", "\xC3\x9F", 1},       // ẞ folds to ß, then by code point
        {"\xD0\x96x", "\xD0\xB6y", -1},        // Ж folds to ж, then x < y
        {"a\xFF", "a\xC3\xBF", 1},             // a stray byte orders after every code point
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Sign(CompareText(c.a, c.b)), c.order) << c.a << " vs " << c.b;
        EXPECT_EQ(Sign(CompareText(c.b, c.a)), -c.order) << c.b << " vs " << c.a;
    }
}

TEST(CompareText, FoldCaseCoversScriptsBeyondLatin)
{
    EXPECT_EQ(FoldCase(U'Q'), U'q');
    EXPECT_EQ(FoldCase(U'q'), U'q');
    EXPECT_EQ(FoldCase(U'\u0100'), U'\u0101'); // alternating Latin Extended-A run
    EXPECT_EQ(FoldCase(U'\u0101'), U'\u0101');
    EXPECT_EQ(FoldCase(U'\u03A3'), U'\u03C3');
    EXPECT_EQ(FoldCase(U'\u03C2'), U'\u03C3'); // final sigma
    EXPECT_EQ(FoldCase(U'\u0410'), U'\u0430');
    EXPECT_EQ(FoldCase(U'\U00010400'), U'\U00010428'); // Deseret
    EXPECT_EQ(FoldCase(U'\u4E2D'), U'\u4E2D');
}

TEST(CompareText, SortsAListAsUsersExpect)
{
    std::vector<std::string> names = {"beta2", "Beta", "alpha", "Alpha", "gamma"};
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "alpha", "Beta", "beta2", "gamma"}));
}

} // namespace
