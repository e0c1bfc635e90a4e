/*
 * Checks binary reading and writing in both byte orders through in-memory streams. The methods
 * with Be in their names put the most significant byte first, and the others the least
 * significant. Reads consume the stream in sequence, so the calls must follow the layout of the
 * bytes.
 */
#include "vt/lib/StreamError.h"
#include "vt/lib/VtBinaryReader.h"
#include "vt/lib/VtBinaryWriter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{

// Building the string from iterators keeps zero bytes, at which a C string would end.
std::istringstream Bytes(const std::vector<std::uint8_t>& bytes)
{
    return std::istringstream(std::string(bytes.begin(), bytes.end()));
}

std::vector<std::uint8_t> Written(const std::ostringstream& out)
{
    const std::string s = out.str();
    return {s.begin(), s.end()};
}

TEST(VtBinaryReader, BigEndianReadsTakeTheMostSignificantByteFirst)
{
    auto in = Bytes({0x01, 0x02, 0x03, 0x04,                           // uint
                     0xFF, 0xFE,                                       // short -2
                     0x12, 0x34,                                       // ushort
                     0x80, 0x00, 0x00, 0x00,                           // int min
                     0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,   // ulong
                     0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFD}); // long -3
    Vt::Lib::VtBinaryReader reader(in);
    EXPECT_EQ(reader.ReadUintBe(), 0x01020304u);
    EXPECT_EQ(reader.ReadShortBe(), -2);
    EXPECT_EQ(reader.ReadUshortBe(), 0x1234);
    EXPECT_EQ(reader.ReadIntBe(), INT32_MIN);
    EXPECT_EQ(reader.ReadUlongBe(), 0x0102030405060708u);
    EXPECT_EQ(reader.ReadLongBe(), -3);
    // All 28 bytes are used up, so even a single byte is too much.
    EXPECT_THROW(reader.ReadByte(), Vt::Lib::StreamError);
}

TEST(VtBinaryReader, LittleEndianReadsAndShortStream)
{
    auto in = Bytes({0x01, 0x02, 0x03, 0x04, 0xFE, 0xFF, 0xAA});
    Vt::Lib::VtBinaryReader reader(in);
    EXPECT_EQ(reader.ReadUInt32(), 0x04030201u);
    EXPECT_EQ(reader.ReadInt16(), -2);
    // One byte is left where two are needed: a partial value is an error and is not padded.
    EXPECT_THROW(reader.ReadUInt16(), Vt::Lib::StreamError);
}

TEST(VtBinaryWriter, BigEndianWritesPutTheMostSignificantByteFirst)
{
    std::ostringstream out;
    Vt::Lib::VtBinaryWriter writer(out);
    // The braced type picks the overload and with it the number of bytes written.
    writer.WriteBe(std::uint16_t{0x1234});
    writer.WriteBe(std::uint32_t{0xA1B2C3D4});
    writer.WriteBe(std::int16_t{-2});
    writer.WriteBe(std::int64_t{0x0102030405060708});
    writer.Write(std::uint16_t{0x1234});
    const std::vector<std::uint8_t> expected = {0x12, 0x34, 0xA1, 0xB2, 0xC3, 0xD4, 0xFF, 0xFE, 1,
                                                2,    3,    4,    5,    6,    7,    8,    0x34, 0x12};
    EXPECT_EQ(Written(out), expected);
}

} // namespace
