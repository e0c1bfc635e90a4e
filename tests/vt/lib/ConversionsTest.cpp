/*
 * Checks conversions between text or raw bytes and the values used in the program: addresses,
 * ports, versions, fixed-width text, temperatures, byte order and packed records. Several tests
 * convert in both directions, so the two halves must agree. The type of exception is part of what
 * is checked, because too few parts, a bad number and a number out of range are told apart, and
 * not in the same way by each conversion.
 */
#include "vt/lib/Conversions.h"
#include "vt/lib/FormatError.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace
{

using Vt::Lib::Conversions;
using Vt::Lib::FormatError;

TEST(Conversions, IpTextAndValueRoundTrip)
{
    // The first number of the address goes into the lowest byte: 192 is 0xC0 and ends up last in
    // 0x0201A8C0.
    EXPECT_EQ(Conversions::ToIpBe("192.168.1.2"), 0x0201A8C0u);
    EXPECT_EQ(Conversions::ToIpStringBe(0x0201A8C0u), "192.168.1.2");
    // Blanks around the text and around a single number are ignored.
    EXPECT_EQ(Conversions::ToIpBe(" 10 . 0.0.255 "), 0xFF00000Au);
    for (const char* text : {"0.0.0.0", "255.255.255.255", "127.0.0.2", "1.22.133.244"})
    {
        EXPECT_EQ(Conversions::ToIpStringBe(Conversions::ToIpBe(text)), text);
    }
}

TEST(Conversions, BadIpTextFails)
{
    // Missing parts, surplus parts and a part above 255 each have their own outcome. An empty part
    // is a format error, and that covers the empty text and a trailing dot too.
    EXPECT_THROW(Conversions::ToIpBe("192.168.1"), std::out_of_range);
    EXPECT_THROW(Conversions::ToIpBe("1.2.3.4.5"), FormatError);
    EXPECT_THROW(Conversions::ToIpBe("1.2.3.256"), std::overflow_error);
    EXPECT_THROW(Conversions::ToIpBe("1.2.x.4"), FormatError);
    EXPECT_THROW(Conversions::ToIpBe("1..3.4"), FormatError);
    EXPECT_THROW(Conversions::ToIpBe(""), FormatError);
    EXPECT_THROW(Conversions::ToIpBe("1.2.3."), FormatError);
}

TEST(Conversions, Ports)
{
    EXPECT_EQ(Conversions::ToPort("41161"), 41161);
    EXPECT_EQ(Conversions::ToPort(" 0 "), 0);
    EXPECT_EQ(Conversions::ToPortString(65535), "65535");
    EXPECT_THROW(Conversions::ToPort("65536"), std::overflow_error);
    // A minus sign makes a readable number that is out of range, so this is an overflow and not a
    // format error.
    EXPECT_THROW(Conversions::ToPort("-1"), std::overflow_error);
    EXPECT_THROW(Conversions::ToPort("12a"), FormatError);
    EXPECT_THROW(Conversions::ToPort(""), FormatError);
}

TEST(Conversions, ShortVersions)
{
    // Four bits for the first number, four for the second and eight for the third: 2, 3 and 17, or
    // 0x11, make 0x2311.
    EXPECT_EQ(Conversions::ToShortVersion("2.3.17"), 0x2311u);
    EXPECT_EQ(Conversions::ToShortVersionString(0x2311), "2.3.17");
    EXPECT_EQ(Conversions::ToShortVersion("15.15.255"), 0xFFFFu);
    // Bits above the sixteenth are dropped, which leaves 0x2345, and 0x45 is 69.
    EXPECT_EQ(Conversions::ToShortVersionString(0x12345), "2.3.69");
    EXPECT_EQ(Conversions::ToShortVersionString(std::uint16_t{0x1000}), "1.0.0");
    // Unlike for ports, a number too large for its field is a format error here.
    EXPECT_THROW(Conversions::ToShortVersion("16.0.0"), FormatError);
    EXPECT_THROW(Conversions::ToShortVersion("1.16.0"), FormatError);
    EXPECT_THROW(Conversions::ToShortVersion("1.0.256"), FormatError);
    EXPECT_THROW(Conversions::ToShortVersion("1.0.99999999999"), FormatError);
    EXPECT_THROW(Conversions::ToShortVersion("1.x.0"), FormatError);
    EXPECT_THROW(Conversions::ToShortVersion("1.2.3.4"), FormatError);
    EXPECT_THROW(Conversions::ToShortVersion("1.2"), std::out_of_range);
    EXPECT_THROW(Conversions::ToShortVersion("12"), std::out_of_range);
}

struct TextCase
{
    std::vector<std::uint8_t> bytes;
    std::string utf8;
};

TEST(Conversions, FixedWidthUtf8Fields)
{
    // The text ends at the first zero byte or at the end of the field. What is not valid UTF-8
    // becomes the replacement character EF BF BD: one for a sequence that is cut short, but one
    // for each byte of an overlong form or a surrogate.
    const std::vector<TextCase> cases = {
        {{0x41, 0x42, 0x00, 0x43}, "AB"},
        {{0x41, 0x42, 0x43}, "ABC"},
        {{0, 0, 0, 0}, ""},
        {{}, ""},
        {{0xC3, 0xA9, 0x00}, "\xC3\xA9"},               // é
        {{0xF0, 0x9F, 0x8E, 0xA4}, "\xF0\x9F\x8E\xA4"}, // a 4-byte character
        {{0x41, 0xFF, 0x42},
         "A\xEF\xBF\xBD"
         "B"},                           // invalid byte
        {{0x41, 0xC3}, "A\xEF\xBF\xBD"}, // cut at the field's end
        {{0xE2, 0x82, 0x41},
         "\xEF\xBF\xBD"
         "A"},                                                        // truncated 3-byte sequence
        {{0xC0, 0xAF}, "\xEF\xBF\xBD\xEF\xBF\xBD"},                   // overlong form
        {{0xED, 0xA0, 0x80}, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // surrogate
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Conversions::Utf8ToString(c.bytes), c.utf8);
    }
    // There is no zero byte here, so the length is that of the field and nothing beyond it may be
    // read.
    const std::uint8_t full[] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(Conversions::Strlen(full), 4);
}

TEST(Conversions, AsciiFieldsReplaceHighBytes)
{
    // Each byte of the two-byte character becomes its own question mark, and the X after the zero
    // is dropped.
    const std::uint8_t bytes[] = {'O', 'K', 0xC3, 0xA9, 0, 'X'};
    EXPECT_EQ(Conversions::AsciiToString(bytes), "OK??");
}

TEST(Conversions, Temperatures)
{
    // The value counts half degrees from 44, so 3 gives 45.5 and -89 gives -0.5.
    EXPECT_DOUBLE_EQ(Conversions::ToCelsius(3), 45.5);
    // The literal is split before the C, which is a hexadecimal digit and would otherwise be read
    // as part of the escape.
    EXPECT_EQ(Conversions::ToCelsiusString(0), "44.0\xC2\xB0"
                                               "C");
    EXPECT_EQ(Conversions::ToCelsiusString(1), "44.5\xC2\xB0"
                                               "C");
    EXPECT_EQ(Conversions::ToCelsiusString(-10), "39.0\xC2\xB0"
                                                 "C");
    EXPECT_EQ(Conversions::ToCelsiusString(-89), "-0.5\xC2\xB0"
                                                 "C");
}

TEST(Conversions, SwapEndians)
{
    EXPECT_EQ(Conversions::SwapEndians(std::uint32_t{0x01020304}), 0x04030201u);
    // -2 is 0xFFFFFFFE, so its lowest byte, FE, moves to the top.
    EXPECT_EQ(Conversions::SwapEndians(std::int32_t{-2}), static_cast<std::int32_t>(0xFEFFFFFF));
    EXPECT_EQ(Conversions::SwapEndians(std::uint16_t{0x1234}), 0x3412);
    EXPECT_EQ(Conversions::SwapEndians(static_cast<std::int16_t>(0x8001)), std::int16_t{0x0180});
}

// A record of three packed bytes. Size gives the length in the byte stream, which differs from
// sizeof where the compiler pads b to an even offset, so Read and Write go field by field.
struct Pair
{
    static constexpr std::uint32_t Size = 3;
    std::uint8_t a = 0;
    std::uint16_t b = 0;
    static Pair Read(std::span<const std::uint8_t> bytes)
    {
        return {bytes[0], Vt::Lib::ByteOrder::LoadLe<std::uint16_t>(bytes, 1)};
    }
    void Write(std::span<std::uint8_t> bytes) const
    {
        bytes[0] = a;
        Vt::Lib::ByteOrder::StoreLe(bytes, 1, b);
    }
};

TEST(Conversions, RecordsFromAndToBytes)
{
    // Seven bytes hold two whole records, and the 9 left over is ignored.
    const std::uint8_t bytes[] = {1, 0x34, 0x12, 2, 0x78, 0x56, 9};
    const auto records = Conversions::AsStructs<Pair>(bytes);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].b, 0x5678);
    EXPECT_EQ(Conversions::AsStruct<Pair>(bytes).b, 0x1234);
    // Two bytes are fewer than Size, so reading one record fails.
    EXPECT_THROW(Conversions::AsStruct<Pair>(std::span(bytes, 2)), Vt::Lib::RangeError);
    // b is stored low byte first, so 0xBEEF comes out as EF BE.
    const auto out = Conversions::AsBytes(Pair{7, 0xBEEF});
    EXPECT_EQ((std::vector<std::uint8_t>(out.begin(), out.end())),
              (std::vector<std::uint8_t>{7, 0xEF, 0xBE}));
}

} // namespace
