// Report dispatch and the channel-names state, from report payloads framed by hand.
#include "vt/device/models/impl/DeviceState.h"

#include "support/DeviceDatagrams.h"
#include "support/MakeIdentity.h"
#include "support/ManualDispatcher.h"
#include "support/PlainReceiver.h"
#include "vt/common/UiContext.h"

#include <gtest/gtest.h>

namespace
{

using namespace TestSupport;
using Vt::Common::UiContext;
using Vt::Device::Models::UnitStateArgs;
using Vt::Device::Models::Impl::DanteChannelNamesState;
using Vt::Device::Models::Impl::DeviceState;
using Vt::Device::Models::Impl::StatusReceiver;

// Feeds hand-built report payloads to the channel-names state and the device state, then checks
// return values, stored names, raised events and confirmed generations. A base fixture installs a
// manual dispatcher as the UI context, which the name tests run before they look at the recorded
// channel indices. The device tests go through ParseReport, which chooses the reader by report
// type and notes the generation once a payload is taken.
class UiTest : public ::testing::Test
{
protected:
    void SetUp() override { UiContext::Initialise(m_dispatcher); }
    // The UI context is reached statically and outlives a fixture, so it is cleared here;
    // otherwise the next test would start with this test's dispatcher.
    void TearDown() override { UiContext::Initialise(nullptr); }
    std::shared_ptr<Platform::ManualDispatcher> m_dispatcher = std::make_shared<Platform::ManualDispatcher>();
};

using ChannelNamesUiTest = UiTest;

class ChannelNamesTest : public UiTest
{
protected:
    // Runs before SetUp, so the subscriptions exist before the dispatcher is installed; reports
    // are fed only from the test bodies.
    ChannelNamesTest()
    {
        m_subs.push_back(
            m_names.OnInputNameReport().Subscribe([this](std::int32_t i) { m_in.push_back(i); }));
        m_subs.push_back(
            m_names.OnOutputNameReport().Subscribe([this](std::int32_t i) { m_out.push_back(i); }));
    }

    // Two inputs and two outputs, so index 2 is the first one out of range and reads as nullopt.
    DanteChannelNamesState m_names{2, 2};
    std::vector<std::int32_t> m_in;
    std::vector<std::int32_t> m_out;
    // Declared last and so destroyed first: the callbacks are gone before the vectors they write
    // to.
    std::vector<Vt::Lib::Subscription> m_subs;
};

TEST_F(ChannelNamesTest, ReadNamesTakesOneLengthAndTextPerChannel)
{
    DanteChannelNamesState::Names names(2);
    // Consumed bytes are 1 + 3 for "Kik" and 1 for the empty name, 5 in all; the 0xFF after the
    // last expected name is left alone.
    EXPECT_EQ(DanteChannelNamesState::ReadNames(Bytes{3, 'K', 'i', 'k', 0, 0xFF}, names), 5);
    EXPECT_EQ(names[0], "Kik");
    EXPECT_EQ(names[1], "");

    struct Case
    {
        Bytes data;
        const char* why;
    };
    for (const auto& c : {Case{{32, 'a'}, "length 32"}, Case{{1, 'a'}, "list short"},
                          Case{{1, 'a', 5, 'b'}, "runs past the end"}, Case{{}, "empty"}})
    {
        DanteChannelNamesState::Names out(2);
        EXPECT_EQ(DanteChannelNamesState::ReadNames(c.data, out), -1) << c.why;
    }
    DanteChannelNamesState::Names bad(1);
    // 0xC3 opens a two-byte character, but 0x28 cannot continue it. The entry still counts as 1 +
    // 2 bytes, so bad text does not fail the list.
    EXPECT_EQ(DanteChannelNamesState::ReadNames(Bytes{2, 0xC3, 0x28}, bad), 3);
    EXPECT_EQ(bad[0], ""); // not UTF-8: an empty name
}

TEST_F(ChannelNamesTest, UnchangedReportsAreSkippedUntilInvalidated)
{
    const Bytes report{3, 'K', 'i', 'k', 0};
    // Type 2 carries input names. Both indices are raised although channel 1 got an empty name: an
    // unread name is nullopt, as the outputs still show, so "" is a change.
    EXPECT_TRUE(m_names.OnReportReceived(2, true, report));
    m_dispatcher->RunAll();
    EXPECT_EQ(m_in, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(m_names.GetInputName(0), "Kik");
    EXPECT_EQ(m_names.GetInputName(1), "");
    EXPECT_EQ(m_names.GetOutputName(0), std::nullopt);
    EXPECT_EQ(m_names.GetInputName(2), std::nullopt);

    m_in.clear();
    EXPECT_FALSE(m_names.OnReportReceived(2, false, report));
    EXPECT_TRUE(m_names.OnReportReceived(2, true, Bytes{3, 'K', 'i', 'k', 2, 'S', 'n'}));
    m_dispatcher->RunAll();
    EXPECT_EQ(m_in, (std::vector<std::int32_t>{1})); // only the name that changed

    m_in.clear();
    // After this the next good report is taken even with the flag false, and both indices are
    // raised again although no text differs.
    m_names.InvalidateCache();
    EXPECT_FALSE(m_names.OnReportReceived(2, false, Bytes{32})); // a damaged one keeps the force
    EXPECT_TRUE(m_names.OnReportReceived(2, false, Bytes{3, 'K', 'i', 'k', 2, 'S', 'n'}));
    m_dispatcher->RunAll();
    EXPECT_EQ(m_in, (std::vector<std::int32_t>{0, 1}));

    // Type 3 fills the outputs; the input reports before it left m_out empty.
    EXPECT_TRUE(m_names.OnReportReceived(3, true, Bytes{1, 'A', 1, 'B'}));
    m_dispatcher->RunAll();
    EXPECT_EQ(m_out, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(m_names.GetOutputName(1), "B");
}

TEST_F(ChannelNamesUiTest, LegacyNamesReportCarriesBothLists)
{
    DanteChannelNamesState names(1, 1);
    EXPECT_TRUE(names.OnLegacyReportReceived(true, Bytes{1, 'A', 1, 'B'}));
    EXPECT_EQ(names.GetInputName(0), "A");
    EXPECT_EQ(names.GetOutputName(0), "B");
    // Input "C" reads well by itself, but nothing is stored unless both lists are complete, so "A"
    // stays.
    EXPECT_FALSE(names.OnLegacyReportReceived(true, Bytes{1, 'C'})); // transmit list missing
    EXPECT_EQ(names.GetInputName(0), "A");
}

class DeviceStateTest : public UiTest
{
protected:
    DeviceStateTest() : m_state(std::make_unique<PlainReceiver>(), *MakeInfo(MakeIdentity())) {}

    // The rate goes into the first three bytes, lowest first: 48000 is 0xBB80, giving 0x80, 0xBB,
    // 0. 96000 is 0x17700 and needs the third byte.
    static Bytes UnitReport(std::uint32_t rate)
    {
        Bytes b(16, 0);
        b[0] = static_cast<std::uint8_t>(rate);
        b[1] = static_cast<std::uint8_t>(rate >> 8);
        b[2] = static_cast<std::uint8_t>(rate >> 16);
        return b;
    }

    DeviceState m_state;
};

TEST_F(DeviceStateTest, TakenReportsConfirmTheirGeneration)
{
    std::vector<UnitStateArgs> events;
    auto sub =
        m_state.UnitState().OnStateChanged().Subscribe([&](const UnitStateArgs& e) { events.push_back(e); });
    auto& rx = m_state.StatusReceiver();

    m_state.ParseReport(1, 7, UnitReport(48000));
    EXPECT_EQ(rx.GetReportGeneration(1), 7);
    EXPECT_EQ(events.size(), 1u);
    m_state.ParseReport(1, 7, UnitReport(96000)); // same generation: not read again
    EXPECT_EQ(events.size(), 1u);
    m_state.ParseReport(1, 8, Bytes{}); // empty payload: ignored, not confirmed
    EXPECT_EQ(rx.GetReportGeneration(1), 7);

    m_state.ParseReport(2, 3, Bytes{1, 'a', 1, 'b'});
    EXPECT_EQ(rx.GetReportGeneration(2), 3);
    m_state.ParseReport(3, 4, Bytes{1, 'a'}); // short list
    // -1 means no report of this type was confirmed yet.
    EXPECT_EQ(rx.GetReportGeneration(3), -1);
    m_state.ParseReport(9, 1, Bytes{1, 2, 3, 4}); // unknown type
    EXPECT_EQ(rx.GetReportGeneration(9), -1);
}

TEST_F(DeviceStateTest, TheStateCountsAsReadOnceEveryReportWasTaken)
{
    // Unit, input names, output names: until the last is taken, the state is partly defaults.
    EXPECT_FALSE(m_state.IsStateRead());
    // Generation 0 differs from the initial -1, so a first report numbered 0 is still taken.
    m_state.ParseReport(1, 0, UnitReport(48000));
    m_state.ParseReport(2, 0, Bytes{1, 'a', 1, 'b'});
    m_state.ParseReport(3, 0, Bytes{1, 'c'}); // short list: refused
    EXPECT_FALSE(m_state.IsStateRead());
    // The refused list left its generation unconfirmed, so the same number 0 is read again here.
    m_state.ParseReport(3, 0, Bytes{1, 'c', 1, 'd'});
    EXPECT_TRUE(m_state.IsStateRead());

    // A demonstration device reads nothing: its settings are its own from the start.
    const DeviceState demo(std::make_unique<PlainReceiver>(),
                           *MakeInfo(MakeIdentity(cEp0, cEp1, Vt::Products::HipType::Bhip, true)));
    EXPECT_TRUE(demo.IsStateRead());
}

TEST_F(DeviceStateTest, PresetReportGoesOutAsItIs)
{
    std::vector<Bytes> presets;
    // The callback gets only a view of the payload, so the bytes are copied to outlive the call.
    auto sub = m_state.OnLegacyPresetReceived().Subscribe([&](std::span<const std::uint8_t> b)
                                                          { presets.emplace_back(b.begin(), b.end()); });
    m_state.ParseReport(0, 5, Bytes{9, 8, 7, 6});
    EXPECT_EQ(presets, (std::vector<Bytes>{{9, 8, 7, 6}}));
    // The preset is handed on without confirming its generation: it came with 5, yet 0 is read
    // back.
    EXPECT_EQ(m_state.StatusReceiver().GetReportGeneration(0), 0);
}

} // namespace
