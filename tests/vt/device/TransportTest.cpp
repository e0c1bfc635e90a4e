// The transports over a hub without sockets: what leaves for which end point, how blocks are
// framed, the throttle, and what reaches the receive events.
#include "vt/device/models/impl/Transport.h"

#include "support/DeviceDatagrams.h"
#include "support/FakeHub.h"
#include "support/MakeIdentity.h"
#include "support/RecordingLog.h"
#include "vt/device/models/impl/LegacyTransport.h"

#include <gtest/gtest.h>

namespace
{

using namespace TestSupport;
using Vt::Device::Models::Impl::LegacyTransport;
using Vt::Device::Models::Impl::SendThrottle;
using Vt::Device::Models::Impl::Transport;
using Vt::Device::Models::Protocol::EOpcode;
using Vt::Device::Models::Protocol::TransactionType;
using Vt::Device::Models::Protocol::TransportParams;
using Vt::Products::HipType;

// Time stands still: every wait the throttle asks for shows as a sleep of the whole gap.
struct StillClock
{
    // Each requested wait in ms. Sleeping does not move the clock, so the time passed since the
    // last datagram stays 0.
    std::vector<std::uint32_t> sleeps;
    SendThrottle Make()
    {
        return SendThrottle([] { return 5000u; }, [this](std::uint32_t ms) { sleeps.push_back(ms); });
    }
};

// Each test makes its own transport on this hub. The default identity has both addresses, cEp0 and
// cEp1, so one packet counts as two datagrams; tests that count parts use an identity with the
// first address only.
class TransportTest : public ::testing::Test
{
protected:
    std::shared_ptr<FakeHub> m_hub = std::make_shared<FakeHub>();
    std::shared_ptr<Vt::Device::Models::Impl::DeviceIdentity> m_identity = MakeIdentity();
};

TEST_F(TransportTest, EveryPacketGoesToBothEndPoints)
{
    Transport t(m_identity, TransportParams(HipType::Bhip, false), m_hub);
    // The payload size is fixed here and the payload written through the returned writer. Send
    // then sends the packet made last, with the gap in ms as its argument.
    auto w = t.MakePacket(EOpcode::SetControl, 4, TransactionType::SinglePacket);
    w.Write(Bytes{1, 2, 0, 0});
    t.Send(0);
    ASSERT_EQ(m_hub->sent.size(), 2u);
    EXPECT_EQ(m_hub->sent[0].to, cEp0);
    EXPECT_EQ(m_hub->sent[1].to, cEp1);
    EXPECT_EQ(m_hub->sent[0].bytes, m_hub->sent[1].bytes);
    // 16 bytes of header and 4 of payload; the size field below holds the same total.
    EXPECT_EQ(m_hub->sent[0].bytes.size(), 20u);
    EXPECT_EQ(Le16(m_hub->sent[0].bytes, 8), 20);
    EXPECT_EQ(m_hub->sent[0].bytes[10], WSetControl);
}

TEST_F(TransportTest, NoSecondaryAddressMeansOneSubscriptionAndOneSend)
{
    // An empty end point stands for no address.
    auto identity = MakeIdentity(cEp0, Vt::Common::Endpoint());
    Transport t(identity, TransportParams(HipType::Bhip, false), m_hub);
    t.Start();
    EXPECT_EQ(m_hub->subscribes, 1); // no subscription for the missing address
    t.MakePacket(EOpcode::GetConfig, 0, TransactionType::SinglePacket);
    t.Send(0);
    ASSERT_EQ(m_hub->sent.size(), 1u);
    EXPECT_EQ(m_hub->sent[0].to, cEp0);
}

TEST_F(TransportTest, SendFailuresAreLoggedNotRaised)
{
    auto log = TestSupport::RecordingLog::Install();
    Transport t(m_identity, TransportParams(HipType::Bhip, false), m_hub);
    m_hub->failSends = true;
    t.MakePacket(EOpcode::GetConfig, 0, TransactionType::SinglePacket);
    EXPECT_NO_THROW(t.Send(0));
    // One line for each end point: the failure on the first does not keep the second from being
    // tried.
    EXPECT_EQ(log->Lines().size(), 2u);
    // Puts the logger back so that later tests do not write into this log.
    Vt::Lib::Logger::ResetForTesting();
}

TEST_F(TransportTest, ThrottleCountsEachEndPointAsADatagram)
{
    StillClock clock;
    Transport t(m_identity, TransportParams(HipType::Bhip, false), m_hub);
    t.SetThrottle(clock.Make());
    // Two datagrams leave back to back, the third within the gap waits the whole gap.
    t.MakePacket(EOpcode::GetConfig, 0, TransactionType::SinglePacket);
    t.Send(10);
    EXPECT_TRUE(clock.sleeps.empty());
    t.MakePacket(EOpcode::GetConfig, 0, TransactionType::SinglePacket);
    t.Send(10);
    // Both end points share one throttle. The first Send used up the two free datagrams, so each
    // of these two waits the whole 10 ms.
    EXPECT_EQ(clock.sleeps, (std::vector<std::uint32_t>{10, 10}));
    // Commands go with gap 0 and never wait.
    t.MakePacket(EOpcode::GetConfig, 0, TransactionType::SinglePacket);
    t.Send(0);
    EXPECT_EQ(clock.sleeps.size(), 2u);
}

// Gives 1, 14, 27 and so on, repeating only after 256 bytes, so a part at a wrong offset shows. A
// shorter pattern is always the start of a longer one, which lets Pattern(8) stand for the first
// two words of Pattern(2000).
Bytes Pattern(std::size_t n)
{
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<std::uint8_t>(i * 13 + 1);
    return b;
}

TEST_F(TransportTest, BlockOfOnePacketGoesAsItIs)
{
    Transport t(m_identity, TransportParams(HipType::Bhip, false), m_hub);
    // The most that fits one Bhip packet: 1448 less the 16-byte header. There is no part header in
    // this case.
    const Bytes data = Pattern(1432);
    t.SendBlock(EOpcode::SetPreset, data, 0, 9); // type and param are not sent
    ASSERT_EQ(m_hub->sent.size(), 2u);
    const Bytes& d = m_hub->sent[0].bytes;
    ASSERT_EQ(d.size(), 1448u);
    EXPECT_EQ(Le16(d, 8), 1448);
    EXPECT_EQ(d[10], WSetPreset);
    EXPECT_EQ(Payload(d), data);
}

TEST_F(TransportTest, LargerBlockGoesAsPartsUnderOneTransactionId)
{
    StillClock clock;
    auto identity = MakeIdentity(cEp0, Vt::Common::Endpoint());
    Transport t(identity, TransportParams(HipType::Bhip, false), m_hub);
    t.SetThrottle(clock.Make());
    const Bytes data = Pattern(1436);
    // With three arguments the last one is the length in words, 1436 / 4 = 359; with four they are
    // type and param. The data is one word more than a single packet holds.
    t.SendBlock(EOpcode::SetPreset, data, 359);
    ASSERT_EQ(m_hub->sent.size(), 2u);
    const Bytes& p0 = m_hub->sent[0].bytes;
    const Bytes& p1 = m_hub->sent[1].bytes;
    // The top bit of the size field marks a part of a larger block. The part header takes 4 bytes,
    // so 1428 bytes of data go first and 8 remain.
    EXPECT_EQ(Le16(p0, 8), 0x8000 | 1448);
    EXPECT_EQ(Le16(p1, 8), 0x8000 | (16 + 4 + 8));
    // The part header is the transaction id, the part number and the length of the whole block in
    // words: 359 is 0x0167, so 0x67, 0x01.
    EXPECT_EQ(Bytes(p0.begin() + 16, p0.begin() + 20), (Bytes{0, 0, 359 & 0xFF, 359 >> 8}));
    EXPECT_EQ(Bytes(p1.begin() + 16, p1.begin() + 20), (Bytes{0, 1, 359 & 0xFF, 359 >> 8}));
    Bytes joined(p0.begin() + 20, p0.end());
    joined.insert(joined.end(), p1.begin() + 20, p1.end());
    EXPECT_EQ(joined, data);
    EXPECT_TRUE(clock.sleeps.empty()); // two datagrams only

    // Only the first lengthWords words go.
    m_hub->sent.clear();
    t.SendBlock(EOpcode::SetPreset, Pattern(2000), 2);
    ASSERT_EQ(m_hub->sent.size(), 1u);
    // Two words are 8 bytes, which fit one packet, so there is no part header although the data
    // passed in would have needed parts.
    EXPECT_EQ(Payload(m_hub->sent[0].bytes), Pattern(8));
}

TEST_F(TransportTest, TransactionIdsFollowEachOtherAndWrap)
{
    auto identity = MakeIdentity(cEp0, Vt::Common::Endpoint());
    Transport t(identity, TransportParams(HipType::Uhip, false), m_hub);
    // The sleep does nothing, so the 257 blocks run without real waiting.
    t.SetThrottle(SendThrottle([] { return 0u; }, [](std::uint32_t) {}));
    const Bytes data = Pattern(484 + 4); // two parts of a Uhip transaction
    std::vector<std::uint8_t> ids;
    // One block more than a byte has values, so the ids run from 0 to 255 and the last block gets
    // 0 again.
    for (int i = 0; i < 257; ++i)
    {
        m_hub->sent.clear();
        t.SendBlock(EOpcode::SetPreset, data, 0, 0);
        ASSERT_EQ(m_hub->sent.size(), 2u);
        ids.push_back(m_hub->sent[0].bytes[16]);
        EXPECT_EQ(m_hub->sent[1].bytes[16], ids.back());
    }
    EXPECT_EQ(ids[0], 0);
    EXPECT_EQ(ids[1], 1);
    EXPECT_EQ(ids[255], 255);
    EXPECT_EQ(ids[256], 0);
}

TEST_F(TransportTest, ResendUsesTheLongGapAndANewId)
{
    StillClock clock;
    auto identity = MakeIdentity(cEp0, Vt::Common::Endpoint());
    Transport t(identity, TransportParams(HipType::Bhip, false), m_hub);
    t.SetThrottle(clock.Make());
    t.ResendLastBlock(); // nothing sent yet: nothing to resend
    EXPECT_TRUE(m_hub->sent.empty());
    t.SendBlock(EOpcode::SetPreset, Pattern(3 * 1428), 0, 0);
    // Three full parts of 1428 bytes: two go at once and the third waits the normal gap.
    EXPECT_EQ(clock.sleeps, (std::vector<std::uint32_t>{10}));
    t.ResendLastBlock();
    ASSERT_EQ(m_hub->sent.size(), 6u);
    // The resend follows with the clock unmoved, so there are no free datagrams left and each of
    // its three parts waits 20 ms.
    EXPECT_EQ(clock.sleeps, (std::vector<std::uint32_t>{10, 20, 20, 20}));
    EXPECT_EQ(m_hub->sent[3].bytes[16], 1);
    // Byte 16 is the transaction id, the one byte after the header that may differ, so the
    // comparison starts at 17.
    for (std::size_t i = 0; i < 3; ++i) // the same parts, under the new id
        EXPECT_EQ(Bytes(m_hub->sent[3 + i].bytes.begin() + 17, m_hub->sent[3 + i].bytes.end()),
                  Bytes(m_hub->sent[i].bytes.begin() + 17, m_hub->sent[i].bytes.end()));
    t.SendBlock(EOpcode::SetPreset, Pattern(3 * 1428), 0, 0);
    // The long gap belongs to the resend alone and must not stick to later blocks.
    EXPECT_EQ(clock.sleeps.back(), 10u); // back to the normal gap
}

TEST_F(TransportTest, LegacyFramingCarriesTheBlockHeader)
{
    auto identity = MakeIdentity(cEp0, Vt::Common::Endpoint());
    LegacyTransport t(identity, TransportParams(HipType::Bhip, true), m_hub);
    t.SetThrottle(SendThrottle([] { return 0u; }, [](std::uint32_t) {}));
    t.SendBlock(EOpcode::SetPreset, Pattern(8), 0, 7);
    ASSERT_EQ(m_hub->sent.size(), 1u);
    // Even a block of one packet carries a header here: type 0, param 7 and the length of 2 words,
    // low byte first.
    Bytes expected{0, 7, 2, 0};
    const Bytes data = Pattern(8);
    expected.insert(expected.end(), data.begin(), data.end());
    EXPECT_EQ(Payload(m_hub->sent[0].bytes), expected);

    m_hub->sent.clear();
    // The block header leaves 1428 bytes in a single packet, so this is the smallest block that
    // splits. Each part then carries 8 bytes of headers, which leaves 1448 - 16 - 8 = 1424 for
    // data.
    t.SendBlock(EOpcode::SetPreset, Pattern(1428 + 1), 0, 7); // 1429 bytes: two parts of 1424 and 5
    ASSERT_EQ(m_hub->sent.size(), 2u);
    const Bytes& p1 = m_hub->sent[1].bytes;
    EXPECT_EQ(Le16(p1, 8), 0x8000 | (16 + 8 + 5));
    // Id 0, part 1 and two zero bytes where the newer framing has the length, then the block
    // header, repeated in this part too. 1429 bytes give 357 words, rounded down.
    EXPECT_EQ(Bytes(p1.begin() + 16, p1.begin() + 24), (Bytes{0, 1, 0, 0, 0, 7, 357 & 0xFF, 357 >> 8}));

    // The form with a length has no type and param to fill the block header with, so this framing
    // refuses it.
    EXPECT_THROW(t.SendBlock(EOpcode::SetPreset, Pattern(8), 2u), std::logic_error);
}

TEST_F(TransportTest, ADemonstrationDeviceNeitherSubscribesNorSends)
{
    // The last argument makes it a demonstration device. Its end points are valid, so the silence
    // below does not come from a missing address.
    auto identity = MakeIdentity(cEp0, cEp1, HipType::Bhip, true);
    Transport t(identity, TransportParams(HipType::Bhip, false), m_hub);
    t.Start();
    EXPECT_EQ(m_hub->ClientCount(), 0u);
    t.MakePacket(EOpcode::GetConfig, 0, TransactionType::SinglePacket);
    t.Send(0);
    t.SendBlock(EOpcode::SetPreset, Pattern(2000), 1u);
    EXPECT_TRUE(m_hub->sent.empty());
    // Must be accepted although Start subscribed nothing.
    t.Stop();
}

TEST_F(TransportTest, ReceivesOnlyWhileStartedAndFromTheDeviceAddresses)
{
    Transport t(m_identity, TransportParams(HipType::Bhip, false), m_hub);
    int statuses = 0;
    t.SetStatusHandler([&](const Vt::Lib::NativeReader&) { ++statuses; });
    // The last argument is the sequence number. The datagrams below count on from it, because a
    // repeated number is taken for the same datagram arriving over the other network.
    const Bytes status = DeviceDatagram(WStatus, Bytes{0, 0, 0, 0}, 1);

    // Deliver tells whether a subscriber was found for the address.
    EXPECT_FALSE(m_hub->Deliver(status, cEp0)); // not started: not subscribed
    t.Start();
    EXPECT_EQ(m_hub->ClientCount(), 2u);
    EXPECT_TRUE(m_hub->Deliver(status, cEp0));
    EXPECT_TRUE(m_hub->Deliver(DeviceDatagram(WStatus, Bytes{0, 0, 0, 0}, 2),
                               Vt::Common::Endpoint(cEp1.IpBe(), 999)));
    EXPECT_EQ(statuses, 2); // any port of a device address
    // A datagram handed over for the device's address but sent from elsewhere is ignored.
    m_hub->DeliverFromAddressOf(DeviceDatagram(WStatus, Bytes{0, 0, 0, 0}, 3), cEp0.IpBe(),
                                Vt::Common::Endpoint(IpBe(10, 9, 9, 9), 41161));
    EXPECT_EQ(statuses, 2);
    t.Stop();
    EXPECT_EQ(m_hub->ClientCount(), 0u);
    EXPECT_FALSE(m_hub->Deliver(status, cEp0));
}

TEST_F(TransportTest, AMultiPacketReportReachesTheReportEventWhole)
{
    Transport t(m_identity, TransportParams(HipType::Bhip, false), m_hub);
    std::vector<Bytes> reports;
    // The subscription is held in sub for the whole test. The handler copies the bytes because it
    // is given only a view.
    auto sub = t.OnReport().Subscribe([&](std::span<const std::uint8_t> b)
                                      { reports.emplace_back(b.begin(), b.end()); });
    t.Start();
    // 2000 bytes are 500 words and go as 1428 + 572.
    const Bytes block = Pattern(2000);
    const std::uint16_t words = 500;
    Bytes part0{3, 0, words & 0xFF, words >> 8};
    part0.insert(part0.end(), block.begin(), block.begin() + 1428);
    Bytes part1{3, 1, words & 0xFF, words >> 8};
    part1.insert(part1.end(), block.begin() + 1428, block.end());
    // The last part comes first and a second time over the other network, and part 0 comes over
    // that network alone. The block must still be put together in order and raised once.
    m_hub->Deliver(DeviceDatagram(WReport, part1, 7, 0, true), cEp0);
    m_hub->Deliver(DeviceDatagram(WReport, part1, 7, 0, true), cEp1); // same sequence from the other network
    m_hub->Deliver(DeviceDatagram(WReport, part0, 8, 0, true), cEp1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], block);
}

TEST_F(TransportTest, EndPointChangeRestartsOnlyWhenAnEndPointDiffers)
{
    Transport t(m_identity, TransportParams(HipType::Bhip, false), m_hub);
    int statuses = 0;
    t.SetStatusHandler([&](const Vt::Lib::NativeReader&) { ++statuses; });
    t.Start();
    // Start has subscribed both addresses already, so only the increase counts from here.
    const int before = m_hub->subscribes;
    m_identity->SetFriendlyName("Renamed");
    EXPECT_EQ(m_hub->subscribes, before);
    m_identity->SetEp1(Vt::Common::Endpoint(cEp1.IpBe(), 41162)); // port only
    // Both end points are subscribed anew even though only one of them changed.
    EXPECT_EQ(m_hub->subscribes, before + 2);
    EXPECT_EQ(t.Ep1().Port(), 41162);

    const Vt::Common::Endpoint moved(IpBe(10, 1, 0, 77), 41161);
    m_identity->SetEp1(moved);
    EXPECT_EQ(t.Ep1(), moved);
    // After the move the old address has no subscriber left, so of these two datagrams only the
    // second reaches the handler.
    EXPECT_FALSE(m_hub->Deliver(DeviceDatagram(WStatus, Bytes{0, 0, 0, 0}, 1), cEp1));
    EXPECT_TRUE(m_hub->Deliver(DeviceDatagram(WStatus, Bytes{0, 0, 0, 0}, 2), moved));
    EXPECT_EQ(statuses, 1);
}

} // namespace
