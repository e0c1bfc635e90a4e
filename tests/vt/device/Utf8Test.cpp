/*
 * Checks that Utf8 accepts well-formed sequences of one to four bytes and rejects malformed ones,
 * and that PrefixLength finds the longest cut within a byte limit that splits no character.
 */
#include "vt/device/models/impl/Utf8.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Vt::Device::Models::Impl::Utf8;

// The named vector lets a test pass a braced byte list.
bool Valid(std::vector<std::uint8_t> b)
{
    return Utf8::IsValid(b);
}

TEST(Utf8, StrictValidation)
{
    EXPECT_TRUE(Valid({'a', 'b'}));
    EXPECT_TRUE(Valid({0xC3, 0xA9}));              // é
    EXPECT_TRUE(Valid({0xE2, 0x82, 0xAC}));        // €
    EXPECT_TRUE(Valid({0xF0, 0x9F, 0x8E, 0xB5}));  // 🎵
    EXPECT_FALSE(Valid({0xC3}));                   // truncated
    EXPECT_FALSE(Valid({0xC0, 0xAF}));             // overlong '/'
    EXPECT_FALSE(Valid({0xED, 0xA0, 0x80}));       // surrogate
    EXPECT_FALSE(Valid({0xF4, 0x90, 0x80, 0x80})); // above U+10FFFF
    EXPECT_FALSE(Valid({0x80}));                   // stray continuation
    EXPECT_FALSE(Valid({0xFF}));
}

TEST(Utf8, PrefixEndsBetweenCharacters)
{
    EXPECT_EQ(Utf8::PrefixLength("abc", 31), 3u);
    const std::string e = "\xC3\xA9"; // two bytes
    std::string text(30, 'x');
    text += e; // 32 bytes, the é straddles byte 31
    // The limit of 31 would keep only the first byte of the é, so the cut moves back to 30.
    EXPECT_EQ(Utf8::PrefixLength(text, 31), 30u);
    EXPECT_EQ(Utf8::PrefixLength(text, 32), 32u);
    const std::string euros = "\xE2\x82\xAC\xE2\x82\xAC";
    // Two three-byte characters: 5 bytes hold one whole character, and 2 bytes hold none, which
    // gives an empty prefix.
    EXPECT_EQ(Utf8::PrefixLength(euros, 5), 3u);
    EXPECT_EQ(Utf8::PrefixLength(euros, 2), 0u);
}

} // namespace
