// The device model over a hub without sockets: polls, configuration answers, reports and the
// password change, with every answer framed by hand.
#include "vt/device/models/impl/Device.h"

#include "support/DeviceDatagrams.h"
#include "support/FakeHub.h"
#include "support/MakeIdentity.h"
#include "support/ManualDispatcher.h"
#include "support/RecordingLog.h"
#include "vt/common/UiContext.h"

#include <gtest/gtest.h>
#include <thread>

namespace
{

using namespace TestSupport;
using Vt::Common::UiContext;
using Vt::Device::Models::ConnectionState;
using Vt::Device::Models::DeviceEvents;
using Vt::Device::Models::Impl::BaseDevice;
using Vt::Device::Models::Impl::CommandSender;
using Vt::Device::Models::Impl::Device;
using Vt::Device::Models::Impl::DeviceState;
using Vt::Device::Models::Impl::StatusReceiver;

// Drives a device through a hub double: what it sends is read back from the hub's list, and
// hand-framed answers are delivered as if they came from its address. The fixture subscribes to
// device events and then starts the device, so its tests begin alive and connected. OnPoll stands
// for the timer, and silence is counted in polls. Report blocks pass through a recording state on
// their way to the real one, while queries caused by a status wait in the manual dispatcher until
// RunAll.
constexpr std::uint64_t cMagic = 0x006C727443205456ull;

// One report type beyond the framework's four, so the generation table in a status has five
// entries, types 0 to 4.
class ReceiverOf2 : public StatusReceiver
{
public:
    ReceiverOf2() : StatusReceiver(0, 1) {}
};

// Records every report block the device hands to its state.
class RecordingState : public DeviceState
{
public:
    using DeviceState::DeviceState;
    struct Report
    {
        std::uint8_t type;
        std::uint8_t generation;
        Bytes payload;
    };
    std::vector<Report> reports;

    // Records before the base class judges the report, so blocks it ignores, such as one with an
    // empty payload, are seen too. The payload is copied because the span is only lent for the
    // call.
    void ParseReport(std::uint8_t type, std::uint8_t generation,
                     std::span<const std::uint8_t> payload) override
    {
        reports.push_back({type, generation, Bytes(payload.begin(), payload.end())});
        DeviceState::ParseReport(type, generation, payload);
    }
};

// The address goes out first octet first, since IpBe keeps that octet in the lowest byte; the port
// goes high byte first, 6111 being 0x17, 0xDF. Two zero bytes fill it to 8, and one byte less is
// ignored as too short.
Bytes ConfigPayload(std::uint32_t ipBe = IpBe(239, 254, 50, 123), std::uint16_t port = 6111)
{
    Bytes b{static_cast<std::uint8_t>(ipBe),
            static_cast<std::uint8_t>(ipBe >> 8),
            static_cast<std::uint8_t>(ipBe >> 16),
            static_cast<std::uint8_t>(ipBe >> 24),
            static_cast<std::uint8_t>(port >> 8),
            static_cast<std::uint8_t>(port),
            0,
            0};
    return b;
}

class DeviceTest : public ::testing::Test
{
protected:
    DeviceTest()
    {
        // The UI context and the log come first, because Start already writes a log line.
        UiContext::Initialise(m_dispatcher);
        m_log = TestSupport::RecordingLog::Install();
        auto info = MakeInfo(m_identity);
        auto state = std::make_unique<RecordingState>(std::make_unique<ReceiverOf2>(), *info);
        // Taken before ownership moves into the device; valid only until m_device is reset.
        m_state = state.get();
        m_device = std::make_unique<Device>(std::make_unique<CommandSender>(), std::move(state), info, m_hub);
        m_sub = m_device->OnDeviceEvent().Subscribe([this](DeviceEvents e) { m_events.push_back(e); });
        m_device->Start();
    }
    ~DeviceTest() override
    {
        // The device goes first, while the UI context and the log it works with are still in
        // place.
        m_device.reset();
        UiContext::Initialise(nullptr);
        Vt::Lib::Logger::ResetForTesting();
    }

    // Each answer gets a fresh sequence number, starting at 1. With the default payload the first
    // one also announces a multicast end point, so it can raise an event besides any change of
    // connection.
    void Answer(std::uint8_t flags, const Bytes& payload = ConfigPayload())
    {
        m_hub->Deliver(DeviceDatagram(WConfig, payload, ++m_sequence, flags), cEp0);
    }

    std::vector<FakeHub::Sent> SentWith(std::uint8_t opcode) const
    {
        std::vector<FakeHub::Sent> out;
        for (const auto& s : m_hub->sent)
        {
            // Byte 10 of the header is the opcode. Only the first end point counts, so a packet to
            // the device's other address would not be included.
            if (s.bytes[10] == opcode && s.to == cEp0)
                out.push_back(s);
        }
        return out;
    }

    std::shared_ptr<Platform::ManualDispatcher> m_dispatcher = std::make_shared<Platform::ManualDispatcher>();
    std::shared_ptr<FakeHub> m_hub = std::make_shared<FakeHub>();
    std::shared_ptr<Vt::Device::Models::Impl::DeviceIdentity> m_identity = MakeIdentity();
    std::shared_ptr<TestSupport::RecordingLog> m_log;
    RecordingState* m_state = nullptr;
    std::unique_ptr<Device> m_device;
    std::vector<DeviceEvents> m_events;
    Vt::Lib::Subscription m_sub;
    std::uint8_t m_sequence = 0;
};

TEST_F(DeviceTest, DeadAfterTheFourthSilentPollAliveAgainAfterAnAnswer)
{
    EXPECT_EQ(m_log->Count("Started Stage Left"), 1u);
    // Polls at 0, 1000 and 2000 go unanswered and are tolerated. The fourth, at 3000, declares the
    // device dead, and the one at 4000 does not log it again.
    for (std::uint32_t t = 0; t < 3; ++t)
    {
        m_device->OnPoll(t * 1000);
        EXPECT_TRUE(m_device->IsAlive()) << "poll " << t;
    }
    m_device->OnPoll(3000);
    EXPECT_FALSE(m_device->IsAlive());
    m_device->OnPoll(4000);
    EXPECT_EQ(m_log->Count("Stage Left timed out"), 1u);
    // The single event is the loss; starting the device raised none.
    EXPECT_EQ(m_events, (std::vector<DeviceEvents>{DeviceEvents::Alive}));
    // Connection state is not touched by silence.
    EXPECT_EQ(m_device->ConnectionState(), ConnectionState::Connected);

    Answer(8 | 4);
    EXPECT_FALSE(m_device->IsAlive()); // declared alive at the next poll
    m_device->OnPoll(6000);
    EXPECT_TRUE(m_device->IsAlive());
    EXPECT_EQ(m_log->Count("Stage Left is alive"), 1u);

    const auto polls = SentWith(WGetConfig);
    // Three polls, then two, then one: a dead device is still asked, which is how it can come
    // back.
    ASSERT_EQ(polls.size(), 6u);
    EXPECT_EQ(polls[0].bytes.size(), 16u);
    EXPECT_EQ(Le16(polls[0].bytes, 8), 16);
    EXPECT_EQ(Le64(polls[0].bytes, 0), cMagic); // no password: the plain magic
}

TEST_F(DeviceTest, ADemonstrationDeviceIsAliveAndGrantedAtEveryPollWithoutBeingAsked)
{
    auto info = MakeInfo(MakeIdentity(cEp0, cEp1, Vt::Products::HipType::Bhip, true));
    Device demo(std::make_unique<CommandSender>(),
                std::make_unique<DeviceState>(std::make_unique<ReceiverOf2>(), *info), info, m_hub);
    std::vector<DeviceEvents> events;
    auto sub = demo.OnDeviceEvent().Subscribe([&](DeviceEvents e) { events.push_back(e); });
    demo.Start();
    // Twenty polls go far past the four that would time out an ordinary silent device.
    for (std::uint32_t t = 0; t < 20; ++t)
    {
        demo.OnPoll(t * 1000);
        ASSERT_TRUE(demo.IsAlive()) << "poll " << t;
        ASSERT_EQ(demo.ConnectionState(), ConnectionState::Connected) << "poll " << t;
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(m_log->Count("Stage Left timed out"), 0u);
    // The fixture's own device shares this hub, but it is not polled here and its start sends
    // nothing, so the list stays empty for both.
    EXPECT_TRUE(m_hub->sent.empty()) << "never asked";
}

TEST_F(DeviceTest, ConnectionStateFromTheAnswerFlags)
{
    struct Case
    {
        std::uint8_t flags;
        ConnectionState state;
    };
    // Bit 8 wins: with it the state is Connected, whether or not 1 is set. Without it, 1 gives
    // Locked even beside 4, 4 alone gives Disconnected, and no bits give BadPassword.
    for (const auto& c : {Case{8 | 1, ConnectionState::Connected}, Case{1, ConnectionState::Locked},
                          Case{1 | 4, ConnectionState::Locked}, Case{0, ConnectionState::BadPassword},
                          Case{4, ConnectionState::Disconnected}, Case{8, ConnectionState::Connected}})
    {
        Answer(c.flags);
        EXPECT_EQ(m_device->ConnectionState(), c.state) << int(c.flags);
    }
    // A change raises Connection once; an equal state raises nothing.
    m_events.clear();
    // The last case left the state Connected and the end point is already known, so this answer
    // changes neither.
    Answer(8);
    EXPECT_TRUE(m_events.empty());
    Answer(0);
    EXPECT_EQ(m_events, (std::vector<DeviceEvents>{DeviceEvents::Connection}));
}

TEST_F(DeviceTest, ShortConfigAnswerChangesNothing)
{
    m_device->OnPoll(0);
    m_device->OnPoll(1000);
    m_device->OnPoll(2000);
    // Flags 0 would mean BadPassword in a full answer; staying Connected shows that the flags of a
    // short one are not applied.
    Answer(0, Bytes{1, 2, 3, 4, 5, 6, 7}); // 7 bytes
    EXPECT_EQ(m_device->ConnectionState(), ConnectionState::Connected);
    m_device->OnPoll(3000); // the count was not reset: the fourth silent poll
    EXPECT_FALSE(m_device->IsAlive());
}

TEST_F(DeviceTest, MulticastEndPointFromTheAnswer)
{
    m_events.clear();
    // Flags 8 match the state after Start, so the new end point is the only change to report.
    Answer(8);
    EXPECT_EQ(m_device->MulticastEp().ToString(), "239.254.50.123:6111");
    EXPECT_EQ(m_events, (std::vector<DeviceEvents>{DeviceEvents::MulticastEp}));
    Answer(8);
    EXPECT_EQ(m_events.size(), 1u);
}

TEST(PasswordValue, LittleEndianPackingOfTheFirstEightBytes)
{
    EXPECT_EQ(BaseDevice::PasswordValue(""), 0u);
    // 'a' (0x61) lands in the lowest byte and unused bytes stay zero. An empty password is
    // therefore 0 and leaves the magic as it is when the two are XORed.
    EXPECT_EQ(BaseDevice::PasswordValue("abc"), 0x636261u);
    EXPECT_EQ(BaseDevice::PasswordValue("abcdefghij"), 0x6867666564636261u);
    // A two-byte character straddling byte 8 keeps only its first byte.
    EXPECT_EQ(BaseDevice::PasswordValue("abcdefg\xC3\xA9"), 0xC367666564636261u);
}

TEST_F(DeviceTest, PasswordGoesIntoTheMagicOfLaterPackets)
{
    m_device->SetPassword("abc");
    m_device->OnPoll(0);
    EXPECT_EQ(Le64(SentWith(WGetConfig).back().bytes, 0), cMagic ^ 0x636261u);
    // Both wishes travel in byte 11 of the next poll: exclusive access as bit 1, no metering as
    // bit 2.
    m_device->SetDesiredExclusiveAccess(true);
    m_device->SetDesiredNoMeter(true);
    m_device->OnPoll(1000);
    EXPECT_EQ(SentWith(WGetConfig).back().bytes[11], 1 | 2);
}

TEST_F(DeviceTest, PasswordChangeSendsTwoPacketsThenAsks)
{
    m_device->SetPassword("old");
    // Drops earlier traffic so that only the packets of the change are counted.
    m_hub->sent.clear();
    m_device->SendNewPassword("new");
    std::vector<Bytes> toEp0;
    for (const auto& s : m_hub->sent)
    {
        if (s.to == cEp0)
            toEp0.push_back(s.bytes);
    }
    // Must stop the test on failure, since the checks below index all three packets.
    ASSERT_EQ(toEp0.size(), 3u);
    const std::uint64_t oldValue = BaseDevice::PasswordValue("old");
    const std::uint64_t newValue = BaseDevice::PasswordValue("new");
    for (std::size_t i = 0; i < 2; ++i)
    {
        const Bytes& p = toEp0[i];
        EXPECT_EQ(p[10], WSetPassword);
        EXPECT_EQ(p.size(), 32u);
        EXPECT_EQ(p[11] & 1, 1); // exclusive while changing
        // After the 16 header bytes come 8 bytes of the new password XORed with the magic, then 8
        // zero bytes, 32 in all. Both packets carry this same payload.
        EXPECT_EQ(Le64(p, 16), cMagic ^ newValue);
        EXPECT_EQ(Le64(p, 24), 0u);
    }
    // Only the key of the header differs: the first packet uses the old password, the second the
    // new one.
    EXPECT_EQ(Le64(toEp0[0], 0), cMagic ^ oldValue);
    EXPECT_EQ(Le64(toEp0[1], 0), cMagic ^ newValue);
    EXPECT_EQ(toEp0[2][10], WGetConfig);
    // Exclusive access was never desired here, so the bit set for the change is gone again in the
    // query.
    EXPECT_EQ(toEp0[2][11] & 1, 0);
    EXPECT_EQ(Le64(toEp0[2], 0), cMagic ^ newValue);
}

TEST_F(DeviceTest, ReportBlocksAreWalkedUntilOneRunsPastTheEnd)
{
    // Two blocks of 4 and 8 payload bytes, then 2 trailing bytes.
    const Bytes block{4, 1, 1, 0, 'a', 'b', 'c', 'd', 5, 2, 2, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0xEE, 0xEE};
    // A block is a 4-byte header and its payload, the third header byte counting units of four
    // bytes: 1 gives 4 bytes, 2 gives 8. The last two bytes are too few for another header, so the
    // walk ends there.
    m_hub->Deliver(DeviceDatagram(WReport, block, 1), cEp0);
    ASSERT_EQ(m_state->reports.size(), 2u);
    EXPECT_EQ(m_state->reports[0].type, 4);
    EXPECT_EQ(m_state->reports[0].payload, (Bytes{'a', 'b', 'c', 'd'}));
    EXPECT_EQ(m_state->reports[1].generation, 2);
    EXPECT_EQ(m_state->reports[1].payload, (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));

    // A block announcing more than follows ends the walk; the one before it was handled.
    m_state->reports.clear();
    // The first block has length 0 and is still handed over, with an empty payload. The second
    // announces 9 units, 36 bytes, where only 2 follow.
    m_hub->Deliver(DeviceDatagram(WReport, Bytes{1, 1, 0, 0, 2, 1, 9, 0, 1, 2}, 2), cEp0);
    ASSERT_EQ(m_state->reports.size(), 1u);
    EXPECT_TRUE(m_state->reports[0].payload.empty());
}

TEST_F(DeviceTest, ChangedGenerationsBecomeReportQueriesOnTheUiThread)
{
    // Status: flags, table of 8 (4 + 1 report types, padded), no model block.
    const Bytes status{0, 0, 0, 0, 3, 1, 1, 1, 1, 0, 0, 0};
    m_hub->sent.clear();
    // Delivered from another thread and joined, so the receive is complete before the check;
    // nothing may be sent until the dispatcher runs.
    std::thread([&] { m_hub->Deliver(DeviceDatagram(WStatus, status, 1), cEp0); }).join();
    EXPECT_TRUE(SentWith(WGetReport).empty());
    m_dispatcher->RunAll();
    const auto queries = SentWith(WGetReport);
    // The table holds 3 for the preset and 1 for each of types 1 to 4, yet this one status leads
    // to just two queries.
    ASSERT_EQ(queries.size(), 2u); // types 1 and 2; the preset generation asks nothing
    EXPECT_EQ(Payload(queries[0].bytes), (Bytes{1, 0, 0, 0}));
    EXPECT_EQ(Payload(queries[1].bytes), (Bytes{2, 0, 0, 0}));
}

TEST_F(DeviceTest, StoppedDeviceHearsNothingAndSaysSo)
{
    m_device->Stop();
    EXPECT_EQ(m_log->Count("Stopped Stage Left"), 1u);
    EXPECT_EQ(m_device->ConnectionState(), ConnectionState::Disconnected);
    // Flags 8 would mean Connected, but stopping gave up the subscription, so the hub finds no
    // receiver for the address.
    EXPECT_FALSE(m_hub->Deliver(DeviceDatagram(WConfig, ConfigPayload(), 1, 8), cEp0));
    EXPECT_EQ(m_device->ConnectionState(), ConnectionState::Disconnected);
    m_device->Start();
    // Starting again restores Connected at once, without waiting for an answer.
    EXPECT_EQ(m_device->ConnectionState(), ConnectionState::Connected);
}

} // namespace
