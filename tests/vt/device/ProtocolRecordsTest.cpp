/*
 * Reads raw protocol records out of bytes laid out by hand and compares them field by field.
 * InfoDatagram builds one 144-byte answer, a 16-byte header and a 128-byte body, which the full
 * and the legacy Info tests share. The full test consumes header and body in that order through a
 * NativeReader and writes both back; the others read straight from spans. Fields ending in Be stay
 * in network order until Conversions turns them.
 */
#include "vt/device/models/protocol/raw/Config.h"
#include "vt/device/models/protocol/raw/Header.h"
#include "vt/device/models/protocol/raw/InfoPacket.h"
#include "vt/device/models/protocol/raw/Password.h"
#include "vt/lib/Conversions.h"
#include "vt/lib/NativeBuffer.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace
{

using namespace Vt::Device::Models::Protocol::Raw;
using Vt::Lib::Conversions;

// An Info answer of current firmware as a device sends it, laid out by hand.
std::vector<std::uint8_t> InfoDatagram()
{
    // The zero fill also ends the shorter names: "host-a" leaves 26 zero bytes in its 32-byte
    // field.
    std::vector<std::uint8_t> d(144, 0);
    const char magic[] = "VT Ctrl";
    // Eight bytes take in the terminating zero of the seven letters.
    std::memcpy(d.data(), magic, 8);
    d[8] = 144;
    d[10] = 4; // Info
    const std::uint8_t head[] = {
        0x11, 0x23,                   // firmware 2.3.17
        0xA0, 0xC9,                   // multicast port 41161, network order
        239,  1,    2, 3,             // multicast group
        0x34, 0x12,                   // product id
        7,    3,                      // variant, protocol version
        0x05, 0x00,                   // Dante and second firmware updateable
        0x99, 0x00,                   // Dante process id
        1,    2,    3, 4, 5, 6, 7, 8, // Dante id
    };
    // head is 24 bytes long, so the first name field starts right behind it at body offset 24.
    std::memcpy(d.data() + 16, head, sizeof head);
    std::memcpy(d.data() + 16 + 24, "host-a", 6);
    // With no zero to end it, the name must be cut at 32 bytes or it would run on into "local".
    std::memset(d.data() + 16 + 56, 'F', 32); // a name filling its whole field
    std::memcpy(d.data() + 16 + 88, "local", 5);
    // The low byte is the last number and the high byte holds the other two as nibbles: 0x02, 0x41
    // reads as 4.1.2.
    d[16 + 120] = 0x02;
    d[16 + 121] = 0x41; // Dante 4.1.2
    d[16 + 122] = 0x00;
    d[16 + 123] = 0x10; // second firmware 1.0.0
    return d;
}

TEST(ProtocolRecords, InfoAnswerReadAtItsOffsets)
{
    const auto bytes = InfoDatagram();
    Vt::Lib::NativeBuffer buffer(static_cast<std::uint32_t>(bytes.size()));
    std::memcpy(buffer.Bytes().data(), bytes.data(), bytes.size());
    // The copy above bypasses the writer, so the buffer has to be told how many bytes are there to
    // read.
    buffer.Produce(static_cast<std::uint32_t>(bytes.size()));
    const auto reader = buffer.GetReader();

    bool isOk = false;
    const Header header = reader.ConsumeAs<Header>(isOk);
    ASSERT_TRUE(isOk);
    // IsValid is given the body size: 16 + 128 matches the 144 in the header, 16 + 120 does not.
    EXPECT_TRUE(header.IsValid(InfoPacket::Size));
    EXPECT_FALSE(header.IsValid(LegacyInfoPacket::Size));

    const InfoPacket info = reader.ConsumeAs<InfoPacket>(isOk);
    ASSERT_TRUE(isOk);
    EXPECT_EQ(reader.UnconsumedSize(), 0u);
    EXPECT_EQ(Conversions::ToShortVersionString(info.info.firmwareVersion), "2.3.17");
    // The bytes A0 C9 load as 0xC9A0 on a little-endian host; swapped, 0xA0C9 is 41161.
    EXPECT_EQ(Conversions::SwapEndians(info.info.multicastPortBe), 41161);
    EXPECT_EQ(Conversions::ToIpStringBe(info.info.multicastIpBe), "239.1.2.3");
    EXPECT_EQ(info.info.productId, 0x1234);
    EXPECT_EQ(info.info.variantId, 7);
    EXPECT_EQ(info.info.protocolVersion, 3);
    // The flags are 0x05, so bits 0 and 2 are set and bit 1, the first firmware's, is clear.
    EXPECT_TRUE(info.info.IsDntUpdateable());
    EXPECT_FALSE(info.info.IsDfuUpdateable());
    EXPECT_TRUE(info.info.IsDfu2Updateable());
    EXPECT_EQ(info.info.danteProcessId, 0x99);
    EXPECT_EQ(info.info.danteId, 0x0807060504030201u);
    EXPECT_EQ(info.info.HostName(), "host-a");
    EXPECT_EQ(info.info.FriendlyName(), std::string(32, 'F'));
    EXPECT_EQ(info.info.DomainName(), "local");
    EXPECT_EQ(Conversions::ToShortVersionString(info.danteVersion), "4.1.2");
    EXPECT_EQ(Conversions::ToShortVersionString(info.dfu2Version), "1.0.0");

    // The same bytes written back from the records.
    std::vector<std::uint8_t> written(144);
    header.Write(written);
    info.Write(std::span(written).subspan(16));
    // Comparing whole datagrams also covers the bytes no expectation above names, such as the last
    // four of the body.
    EXPECT_EQ(written, bytes);
}

TEST(ProtocolRecords, LegacyInfoIsTheFirst120Bytes)
{
    const auto bytes = InfoDatagram();
    const auto legacy = LegacyInfoPacket::Read(std::span(bytes).subspan(16, LegacyInfoPacket::Size));
    EXPECT_EQ(legacy.productId, 0x1234);
    EXPECT_EQ(legacy.DomainName(), "local");
    // 120 bytes are too few for the longer record, which throws instead of leaving its versions
    // unread.
    EXPECT_THROW(InfoPacket::Read(std::span(bytes).subspan(16, LegacyInfoPacket::Size)), Vt::Lib::RangeError);
}

TEST(ProtocolRecords, ConfigAndPassword)
{
    const std::uint8_t config[] = {192, 168, 1, 9, 0xA0, 0xC9, 0, 0};
    const Config c = Config::Read(config);
    EXPECT_EQ(Conversions::ToIpStringBe(c.multicastIpBe), "192.168.1.9");
    EXPECT_EQ(Conversions::SwapEndians(c.multicastPortBe), 41161);

    const auto bytes = Conversions::AsBytes(Password{0x0102030405060708, 0});
    // The first number lies lowest byte first, and the second fills the remaining eight bytes.
    const std::vector<std::uint8_t> expected = {8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), expected);
}

} // namespace
