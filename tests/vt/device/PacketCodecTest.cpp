/*
 * Exercises a packet codec in both directions without a network. Incoming datagrams are built byte
 * by byte, passed to ParseDatagram and judged by its return value and by what the handlers and
 * subscriptions record. Outgoing packets are made with MakePacket and checked in the transmit
 * buffer. The codec remembers the last sequence number, so datagrams meant to be accepted in a row
 * carry different numbers, carry 0 or follow a ResetSequence. Two version comparison helpers are
 * checked last.
 */
#include "vt/device/models/protocol/PacketCodec.h"

#include "vt/device/models/protocol/Utils.h"
#include "vt/lib/RangeError.h"
#include "vt/lib/Utils.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using namespace Vt::Device::Models::Protocol;
using Vt::Lib::NativeBuffer;
using Vt::Lib::NativeReader;

// Reports pass through whole: enough to see that Report datagrams reach the block receiver.
class TestCodec : public PacketCodec
{
public:
    using PacketCodec::IsSendPending;
    using PacketCodec::PacketCodec;
    using PacketCodec::TxBuffer;

    std::vector<TransactionType> blockTypes;

protected:
    // Returns the unread payload as one finished block, with no reassembly. The codec announces
    // that block through OnReport, so a 12-byte payload ends up in the log as "report:12".
    std::span<const std::uint8_t> ReceiveBlock(const NativeReader& reader, TransactionType type) override
    {
        blockTypes.push_back(type);
        return reader.ConsumeAll();
    }
};

// A received datagram laid out by hand, byte by byte.
struct Datagram
{
    // The defaults give a valid 20-byte status datagram, so a test names just the fields that
    // differ.
    std::uint8_t opcode = 1;
    std::uint8_t sequence = 0;
    std::size_t payload = 4;
    int sizeDelta = 0;          // added to the size field
    std::uint8_t magicXor = 0;  // XORed into the magic's first byte
    std::uint16_t sizeBits = 0; // ORed into the size field
    // Cuts the datagram after the size field is written, so the field still states the full
    // length. SIZE_MAX cuts nothing.
    std::size_t truncateTo = SIZE_MAX;

    std::vector<std::uint8_t> Bytes() const
    {
        std::vector<std::uint8_t> b = {'V', 'T', ' ', 'C', 't', 'r', 'l', 0};
        b[0] ^= magicXor;
        // The size counts the header too and goes out low byte first. The defaults give 16 + 4 =
        // 20; payload 12 with sizeBits 0x8000 gives 28 | 0x8000 = 0x801C, sent as 0x1C, 0x80.
        const auto size = static_cast<std::uint16_t>((16 + payload + sizeDelta) | sizeBits);
        b.push_back(static_cast<std::uint8_t>(size & 0xFF));
        b.push_back(static_cast<std::uint8_t>(size >> 8));
        b.push_back(opcode);
        // 0x0D sets bits 0, 2 and 3 and leaves bit 1 clear. DispatchByOpcode relies on this:
        // exclusive, password valid and access granted are on, no-meter is off.
        b.push_back(0x0D); // flags
        b.push_back(sequence);
        b.insert(b.end(), {0xAA, 0xBB, 0xCC});
        // Counting up from 0x40 makes the byte order visible: the first four bytes, 40 41 42 43,
        // read as the little-endian number 0x43424140.
        for (std::size_t i = 0; i < payload; ++i)
        {
            b.push_back(static_cast<std::uint8_t>(0x40 + i));
        }
        if (b.size() > truncateTo)
        {
            b.resize(truncateTo);
        }
        return b;
    }
};

// Reports and status payloads are logged as strings in one list, so a test can check both what
// arrived and in which order.
class PacketCodecTest : public ::testing::Test
{
protected:
    PacketCodecTest()
        : m_report(
              m_codec.OnReport().Subscribe([this](std::span<const std::uint8_t> block)
                                           { m_seen.push_back("report:" + std::to_string(block.size())); }))
    {
        m_codec.SetStatusHandler([this](const NativeReader& r) { m_seen.push_back(Read(r)); });
    }

    static std::string Read(const NativeReader& r)
    {
        bool isOk = false;
        return "status:" + std::to_string(r.ConsumeAs<std::uint32_t>(isOk));
    }

    // The buffer is exactly as long as the datagram, so the reader's length is the received length
    // that the size field must match. Produce comes after the copy and before GetReader, because
    // it is what makes the copied bytes readable.
    bool Receive(const Datagram& d)
    {
        const auto bytes = d.Bytes();
        NativeBuffer buffer(static_cast<std::uint32_t>(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), buffer.Bytes().begin());
        buffer.Produce(static_cast<std::uint32_t>(bytes.size()));
        return m_codec.ParseDatagram(buffer.GetReader());
    }

    TestCodec m_codec{1448};
    std::vector<std::string> m_seen;
    // Declared after the codec and the log, so it is destroyed before them and its callback cannot
    // outlive what it uses.
    Vt::Lib::Subscription m_report;
};

TEST_F(PacketCodecTest, HeaderChecks)
{
    struct Case
    {
        const char* name;
        Datagram datagram;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"well formed", {}, true},
        {"15 bytes", {.payload = 0, .truncateTo = 15}, false},
        {"header only", {.payload = 0}, true},
        {"size one too large", {.sizeDelta = 1}, false},
        {"size one too small", {.sizeDelta = -1}, false},
        {"magic combined with a password", {.magicXor = 0x5A}, false},
        {"multi-packet bit is not part of the size", {.opcode = 10, .sizeBits = 0x8000}, true},
        {"unknown opcode is accepted and ignored", {.opcode = 200}, true},
    };
    for (const auto& c : cases)
    {
        // Makes every case the first datagram after a start, so a refusal comes from the header
        // and not from the duplicate rule.
        m_codec.ResetSequence();
        EXPECT_EQ(Receive(c.datagram), c.accepted) << c.name;
    }
}

// The sequence numbers run from 0 to 4, so no datagram is dropped as a copy of the one before it.
TEST_F(PacketCodecTest, DispatchByOpcode)
{
    Datagram status;
    EXPECT_TRUE(Receive(status));
    ASSERT_EQ(m_seen.size(), 1u);
    EXPECT_EQ(m_seen[0], "status:" + std::to_string(0x43424140));

    bool configSeen = false;
    auto config = m_codec.OnConfig().Subscribe(
        [&](const NativeReader& r, const Raw::Header& h)
        {
            configSeen = true;
            EXPECT_EQ(r.UnconsumedSize(), 8u);
            EXPECT_TRUE(h.IsExclusive());
            EXPECT_FALSE(h.IsNoMeter());
            EXPECT_TRUE(h.IsPasswordValid());
            EXPECT_TRUE(h.IsAccessGranted());
        });
    EXPECT_TRUE(Receive({.opcode = 6, .sequence = 1, .payload = 8}));
    EXPECT_TRUE(configSeen);

    // The top bit of the size field selects MultiplePackets; the remaining bits still have to
    // match the 28 bytes received.
    EXPECT_TRUE(Receive({.opcode = 10, .sequence = 2, .payload = 12, .sizeBits = 0x8000}));
    ASSERT_EQ(m_codec.blockTypes.size(), 1u);
    EXPECT_EQ(m_codec.blockTypes[0], TransactionType::MultiplePackets);
    EXPECT_EQ(m_seen.back(), "report:12");

    int progress = 0;
    auto update = m_codec.OnUpdateProgress().Subscribe([&](const NativeReader&) { ++progress; });
    EXPECT_TRUE(Receive({.opcode = 14, .sequence = 3}));
    EXPECT_EQ(progress, 1);

    // An information answer (144 bytes) is discovery's, not the transport's.
    const auto before = m_seen.size();
    EXPECT_TRUE(Receive({.opcode = 4, .sequence = 4, .payload = 128}));
    EXPECT_EQ(m_seen.size(), before);
}

// A datagram is a duplicate when its nonzero number equals the last one accepted. Older numbers
// pass: 5, 6, 5 is accepted throughout.
TEST_F(PacketCodecTest, DuplicateRule)
{
    struct Step
    {
        std::uint8_t sequence;
        bool restart; // stop and start of the transport before this datagram
        bool accepted;
    };
    const std::vector<Step> steps = {
        {7, false, true},  {7, false, false}, // the copy from the other network
        {0, false, true},  {0, false, true},  // 0 is never a duplicate
        {5, false, true},  {6, false, true},
        {5, false, true},  {5, true, true}, // first datagram after a start
        {5, false, false},
    };
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        if (steps[i].restart)
        {
            m_codec.ResetSequence();
        }
        EXPECT_EQ(Receive({.sequence = steps[i].sequence}), steps[i].accepted) << "step " << i;
    }
    // Nine steps less the two refused copies leave seven status entries, so a refused datagram
    // does not reach the handler.
    EXPECT_EQ(m_seen.size(), 7u);
}

TEST_F(PacketCodecTest, TheOwnersStatusHandlerReadsEachStatusPayloadOnce)
{
    // Replaces the handler set by the fixture, which is why no "status:" entry appears in the log.
    m_codec.SetStatusHandler([this](const NativeReader& r)
                             { m_seen.push_back("handler:" + std::to_string(r.UnconsumedSize())); });
    EXPECT_TRUE(Receive({.sequence = 1}));
    EXPECT_FALSE(Receive({.sequence = 1})); // the other network's copy does not reach it
    EXPECT_TRUE(Receive({.opcode = 6, .sequence = 2, .payload = 8})); // a config is not a status
    EXPECT_EQ(m_seen, (std::vector<std::string>{"handler:4"}));
}

TEST(PacketCodec, MakePacketWritesTheHeader)
{
    TestCodec codec(64);
    auto writer = codec.MakePacket(EOpcode::SetControl, 4, TransactionType::SinglePacket);
    EXPECT_TRUE(codec.IsSendPending());
    EXPECT_EQ(writer.Position(), 16u);
    writer.Write(std::uint32_t{0x01020304});

    const auto data = codec.TxBuffer().Data();
    const std::uint32_t id = Vt::Lib::Utils::HardwareId();
    // Size 20 is 16 header bytes plus the 4 announced. Opcode 3 and clear flags follow, then the
    // hardware id and the payload, both low byte first.
    const std::vector<std::uint8_t> expected = {'V',
                                                'T',
                                                ' ',
                                                'C',
                                                't',
                                                'r',
                                                'l',
                                                0,
                                                20,
                                                0,
                                                3,
                                                0,
                                                static_cast<std::uint8_t>(id),
                                                static_cast<std::uint8_t>(id >> 8),
                                                static_cast<std::uint8_t>(id >> 16),
                                                static_cast<std::uint8_t>(id >> 24),
                                                4,
                                                3,
                                                2,
                                                1};
    EXPECT_EQ(std::vector<std::uint8_t>(data.begin(), data.end()), expected);
}

TEST(PacketCodec, PasswordFlagsAndMultiPacketSize)
{
    TestCodec codec(1448);
    codec.SetPassword(0x1122334455667788);
    codec.SetExclusive(true);
    codec.SetNoMeter(true);
    codec.MakePacket(EOpcode::SetPreset, 1432, TransactionType::MultiplePackets);
    const auto bytes = codec.TxBuffer().Data();
    // The password is XORed over the eight magic bytes, low byte first: 0x88 falls on the first
    // and 0x11 on the last.
    EXPECT_EQ(bytes[0], 'V' ^ 0x88);
    EXPECT_EQ(bytes[7], 0x00 ^ 0x11);
    // 1432 payload bytes and the header fill the 1448-byte buffer exactly; the top bit marks a
    // multi-packet transaction.
    EXPECT_EQ(bytes[8] | (bytes[9] << 8), 0x8000 | 1448);
    EXPECT_EQ(bytes[10], 12);
    EXPECT_EQ(bytes[11], 3);

    // A new packet starts over in the same buffer, with the flags as they are now.
    codec.SetExclusive(false);
    codec.SetPassword(0);
    codec.MakePacket(EOpcode::GetConfig, 0, TransactionType::SinglePacket);
    EXPECT_EQ(codec.TxBuffer().Data().size(), 16u);
    EXPECT_EQ(codec.TxBuffer().Data()[0], 'V');
    // Exclusive is bit 0 and no-meter is bit 1, so clearing exclusive turns 3 into 2.
    EXPECT_EQ(codec.TxBuffer().Data()[11], 2);
}

TEST(PacketCodec, TransmitBufferTooSmallForTheHeader)
{
    TestCodec codec(10);
    // Caught by hand because the test also checks which parameter the error names. The 10-byte
    // buffer cannot hold the 16-byte header, so MakePacket itself throws.
    try
    {
        codec.MakePacket(EOpcode::GetConfig, 0, TransactionType::SinglePacket);
        ADD_FAILURE() << "expected a range error";
    }
    catch (const Vt::Lib::RangeError& error)
    {
        EXPECT_EQ(error.ParamName(), "WritePosition");
    }
}

TEST(ProtocolUtils, VersionChecks)
{
    EXPECT_FALSE(Utils::IsProtocolCompatible(3, 4));
    EXPECT_TRUE(Utils::IsProtocolCompatible(3, 3));
    // Just the low bytes are compared: both are 3, although the high bytes differ.
    EXPECT_TRUE(Utils::IsProtocolCompatible(0x0103, 0x0203));
    EXPECT_TRUE(Utils::IsFirmwareCompatible(0x1200, 0x1200));
    EXPECT_FALSE(Utils::IsFirmwareCompatible(0x1200, 0x11FF));
    // 0x10100 is cut to 0x0100, which is below 0x1200.
    EXPECT_FALSE(Utils::IsFirmwareCompatible(0x1200, 0x10100)); // only the low 16 bits count
}

} // namespace
