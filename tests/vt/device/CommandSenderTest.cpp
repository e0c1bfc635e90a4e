// Command records as they leave: the bytes behind the header of each SetControl / GetReport.
#include "vt/device/models/impl/CommandSender.h"

#include "support/DeviceDatagrams.h"
#include "support/FakeHub.h"
#include "support/MakeIdentity.h"
#include "vt/device/models/impl/LegacyTransport.h"
#include "vt/device/models/impl/Transport.h"
#include "vt/device/models/protocol/SettingsParts.h"

#include <gtest/gtest.h>

namespace
{

using namespace TestSupport;
using Vt::Device::Models::Impl::CommandSender;
using Vt::Device::Models::Impl::LegacyTransport;
using Vt::Device::Models::Impl::Transport;
using Vt::Device::Models::Protocol::SettingsParts;
using Vt::Device::Models::Protocol::TransportParams;
using Vt::Device::Types::IoDirection;
namespace Types = Vt::Device::Types;

// A module's sender: the protected record writers are its building blocks.
class ModuleSender : public CommandSender
{
public:
    using CommandSender::SendCommand_1_1_1;
    using CommandSender::SendCommand_1_2;
    using CommandSender::SendCommand_1_2_4;
    using CommandSender::SendText;
};

class CommandSenderTest : public ::testing::Test
{
protected:
    // Only the first endpoint is given an address, and Last counts on each command reaching the
    // hub as a single datagram.
    CommandSenderTest()
        : m_transport(MakeIdentity(cEp0, Vt::Common::Endpoint()),
                      TransportParams(Vt::Products::HipType::Bhip, false), m_hub)
    {
        m_sender.SetSender(&m_transport);
    }

    // The one datagram sent since the last call: opcode and payload.
    std::pair<std::uint8_t, Bytes> Last()
    {
        // ASSERT cannot be used in a function that returns a value, so the empty case is checked
        // again before back() is called.
        EXPECT_EQ(m_hub->sent.size(), 1u);
        if (m_hub->sent.empty())
            return {};
        // Copied before the clear, which destroys the recorded datagram and makes room for the
        // next call.
        const Bytes d = m_hub->sent.back().bytes;
        m_hub->sent.clear();
        // Bytes 8 and 9 hold the size of the whole datagram, header included; byte 10 is the
        // opcode.
        EXPECT_EQ(Le16(d, 8), d.size());
        return {d[10], Payload(d)};
    }

    // Declaration order matters: the hub must exist when the transport is built from it, and the
    // transport outlives the sender that points to it.
    std::shared_ptr<FakeHub> m_hub = std::make_shared<FakeHub>();
    Transport m_transport;
    ModuleSender m_sender;
};

TEST_F(CommandSenderTest, FrameworkCommandsAndTheirRecords)
{
    m_sender.SendReportQuery(1);
    EXPECT_EQ(Last(), std::make_pair(std::uint8_t{WGetReport}, Bytes{1, 0, 0, 0}));
    m_sender.SendSrateChoice(Types::Srate::Sr96000);
    // A choice is one opcode byte and one value byte, filled with zeros to a whole word; 96 kHz is
    // coded as 4.
    EXPECT_EQ(Last(), std::make_pair(std::uint8_t{WSetControl}, Bytes{1, 4, 0, 0}));
    m_sender.SendClockSourceChoice(Types::ClockSource::ExtWck, 0);
    EXPECT_EQ(Last(), std::make_pair(std::uint8_t{WSetControl}, Bytes{2, 1, 0, 0}));
    m_sender.SendAdcFiltering(Types::AdcFilter::SlowShort);
    EXPECT_EQ(Last(), std::make_pair(std::uint8_t{WSetControl}, Bytes{3, 3, 0, 0}));
    m_sender.SendDacFiltering(Types::DacFilter::SuperSlow);
    EXPECT_EQ(Last(), std::make_pair(std::uint8_t{WSetControl}, Bytes{4, 4, 0, 0}));
    m_sender.SendRestoreDefaults(SettingsParts::Device | SettingsParts::ChannelNames);
    // The parts mask is a 32-bit value in a word of its own: the two flags together give 3, low
    // byte first.
    EXPECT_EQ(Last(), std::make_pair(std::uint8_t{WSetControl}, Bytes{0x80, 0, 0, 0, 3, 0, 0, 0}));
}

TEST_F(CommandSenderTest, ModuleRecordWriters)
{
    // A gain: opcode, one byte and a 16-bit value.
    m_sender.SendCommand_1_2(7, 2, 0x1234);
    EXPECT_EQ(Last().second, (Bytes{7, 2, 0x34, 0x12}));
    m_sender.SendCommand_1_1_1(5, 1, 2, 3);
    EXPECT_EQ(Last().second, (Bytes{5, 1, 2, 3}));
    m_sender.SendCommand_1_2_4(129, 9, 0xBEEF, 0x01020304);
    // Byte, byte, 16 bits and 32 bits already fill two words, so nothing is padded.
    EXPECT_EQ(Last().second, (Bytes{129, 9, 0xEF, 0xBE, 4, 3, 2, 1}));
}

TEST_F(CommandSenderTest, ChannelNamesInWholeWordsCutBetweenCharacters)
{
    m_sender.SendChannelName(IoDirection::Out, 3, "Vocal");
    // The second byte is the channel with 0x80 added for outputs. The third counts the words of
    // text: five letters take two.
    EXPECT_EQ(Last().second, (Bytes{192, 0x83, 2, 0, 'V', 'o', 'c', 'a', 'l', 0, 0, 0}));
    m_sender.SendChannelName(IoDirection::In, 0, "");
    // An empty name still sends one word of zeros.
    EXPECT_EQ(Last().second, (Bytes{192, 0x00, 1, 0, 0, 0, 0, 0}));
    m_sender.SendChannelName(IoDirection::In, 1, "Kick"); // exactly one word: no terminator
    EXPECT_EQ(Last().second, (Bytes{192, 0x01, 1, 0, 'K', 'i', 'c', 'k'}));

    const std::string forty(40, 'x');
    m_sender.SendChannelName(IoDirection::In, 2, forty);
    Bytes expected{192, 2, 8, 0};
    // A long name is cut to 31 bytes, so the eighth and last word still ends in a zero.
    expected.insert(expected.end(), 31, 'x');
    expected.push_back(0);
    EXPECT_EQ(Last().second, expected);

    // 30 letters and a two-byte character that would straddle the 31-byte budget.
    const std::string straddling = std::string(30, 'a') + "\xC3\xA9" + "zz";
    m_sender.SendChannelName(IoDirection::In, 2, straddling);
    // 30 + 2 bytes would exceed 31, so the accented character goes as a whole. The letters after
    // it are not moved up, and zeros fill the word.
    Bytes cut{192, 2, 8, 0};
    cut.insert(cut.end(), 30, 'a');
    cut.insert(cut.end(), 2, 0);
    EXPECT_EQ(Last().second, cut);
}

TEST(CommandSenderLegacy, PresetsCarryTheirBlockHeaderOnLegacyDevices)
{
    auto hub = std::make_shared<FakeHub>();
    LegacyTransport legacy(MakeIdentity(cEp0, Vt::Common::Endpoint()),
                           TransportParams(Vt::Products::HipType::Bhip, true), hub);
    CommandSender sender;
    sender.SetSender(&legacy);
    sender.SendPreset(Bytes{1, 0, 1, 0, 9, 9, 9, 9}, 42);
    ASSERT_EQ(hub->sent.size(), 1u);
    EXPECT_EQ(hub->sent[0].bytes[10], WSetPreset);
    // The prefix holds 0, the preset argument 42 and the length in words: 8 bytes are 2, low byte
    // first.
    EXPECT_EQ(Payload(hub->sent[0].bytes), (Bytes{0, 42, 2, 0, 1, 0, 1, 0, 9, 9, 9, 9}));

    Transport current(MakeIdentity(cEp0, Vt::Common::Endpoint()),
                      TransportParams(Vt::Products::HipType::Bhip, false), hub);
    // The same sender is pointed at another transport; the argument 42 then no longer appears in
    // the payload.
    sender.SetSender(&current);
    hub->sent.clear();
    sender.SendPreset(Bytes{1, 0, 1, 0, 9, 9, 9, 9}, 42);
    ASSERT_EQ(hub->sent.size(), 1u);
    EXPECT_EQ(Payload(hub->sent[0].bytes), (Bytes{1, 0, 1, 0, 9, 9, 9, 9}));
}

} // namespace
