// The family's labels: reports and preset blocks framed by hand, taken only when good as a
// whole, and announced as (voice, cluster, text) on the UI thread.
#include "devices/solvanecommon/models/impl/LabelsState.h"

#include "LabelBytes.h"
#include "support/ManualDispatcher.h"
#include "support/UiThreadFixture.h"
#include "vt/device/models/impl/BlockSerialiser.h"

#include <gtest/gtest.h>
#include <thread>

namespace
{

using Devices::SolvaneCommon::Models::LabelReportArgs;
using Devices::SolvaneCommon::Models::Impl::LabelsState;
using Bytes = std::vector<std::uint8_t>;

using LabelBytes::Body;
using LabelBytes::cDefaults;

// Feeds LabelsState hand-framed reports and preset blocks for two voices of three clusters, and
// compares the labels it keeps with the changes it announces. Report plays both threads in turn: a
// worker parses the body and is joined, then the dispatcher's queue runs on the test thread and
// fills events. A report's announcements can be checked only after that drain, whereas ForceUpdate
// and DeserialisePreset announce before they return.
class LabelsStateTest : public TestSupport::UiThreadFixture
{
protected:
    LabelsStateTest()
    {
        m_sub = state.OnReport().Subscribe([this](const LabelReportArgs& a) { events.push_back(a); });
    }

    // The report as the receive thread hands it over, then the UI queue.
    bool Report(const Bytes& body)
    {
        bool accepted = false;
        // The join comes first, so that accepted is written before it is read and the hand-over is
        // queued before RunAll looks for it.
        std::thread([&] { accepted = state.OnReportReceived(body); }).join();
        m_dispatcher->RunAll();
        return accepted;
    }

    LabelsState state{2, 3, cDefaults, 10};
    std::vector<LabelReportArgs> events;

private:
    // Declared last so that it is destroyed first, before the events and the state its callback
    // depends on.
    Vt::Lib::Subscription m_sub;
};

TEST_F(LabelsStateTest, ReportsAreTakenWholeOrNotAtAll)
{
    struct Case
    {
        const char* what;
        Bytes body;
        bool accepted;
        std::vector<LabelReportArgs> announced;
    };
    Bytes extra = Body(cDefaults);
    // Adds a seventh label and then a byte that would be a bad length; both are ignored because
    // parsing ends after six labels.
    extra.insert(extra.end(), {3, 'x', 'y', 'z', 99});
    Bytes tooLong = Body({"Comm A", "Aux", "TB 1", "Comm B", "", "TB 2"});
    // One more than 14, the longest label accepted in the cases below.
    tooLong[0] = 15;
    Bytes nonAscii = Body({"Comm A", "Aux", "TB 1", "Comm B", "", "TB 2"});
    nonAscii[1] = 0xC3;
    // The cases share one state and run in order, so each announces just its difference from the
    // last accepted report. The fourteen-character case repeats "" and "Guest" and therefore
    // announces only {1, 2}.
    const std::vector<Case> cases{
        {"all equal", Body(cDefaults), true, {}},
        {"extra bytes after the last label", extra, true, {}},
        {"one byte short",
         []
         {
             // The renamed first label is complete and only the last one is cut, so announcing
             // labels while still reading would show up here as "X".
             auto b = Body({"X", "Aux", "TB 1", "Comm B", "", "TB 2"});
             b.pop_back();
             return b;
         }(),
         false,
         {}},
        {"length byte 15", tooLong, false, {}},
        {"fewer labels", Body({"X", "Aux"}), false, {}},
        {"empty body", {}, false, {}},
        {"a label emptied and one renamed",
         Body({"", "Aux", "TB 1", "Comm B", "Guest", "TB 2"}),
         true,
         {{0, 0, ""}, {1, 1, "Guest"}}},
        {"fourteen characters",
         Body({"", "Aux", "TB 1", "Comm B", "Guest", "Abcdefghijklmn"}),
         true,
         {{1, 2, "Abcdefghijklmn"}}},
        {"a byte beyond ASCII reads as ?",
         [&]
         {
             auto b = Body({"Xomm A", "Aux", "TB 1", "Comm B", "Guest", "Abcdefghijklmn"});
             // b[0] is the length 6, so this replaces the first character. One byte becomes one
             // "?", and the label keeps its six characters.
             b[1] = 0xC3;
             return b;
         }(),
         true,
         {{0, 0, "?omm A"}}},
    };
    for (const auto& c : cases)
    {
        events.clear();
        EXPECT_EQ(Report(c.body), c.accepted) << c.what;
        EXPECT_EQ(events, c.announced) << c.what;
    }
    EXPECT_EQ(state.Labels(),
              (std::vector<std::string>{"?omm A", "Aux", "TB 1", "Comm B", "Guest", "Abcdefghijklmn"}));
}

TEST_F(LabelsStateTest, ForceUpdateAnnouncesEveryLabelVoiceAfterVoice)
{
    state.ForceUpdate();
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0], (LabelReportArgs{0, 0, "Comm A"}));
    // Label 5 is voice 1, cluster 2, since 1 * 3 + 2 = 5.
    EXPECT_EQ(events[5], (LabelReportArgs{1, 2, "TB 2"}));
    // Two voices of three clusters need six default labels; one is refused at construction.
    EXPECT_THROW(LabelsState(2, 3, {"one"}, 10), std::invalid_argument);
}

TEST_F(LabelsStateTest, PresetBlockRoundTripsAndAMalformedOneKeepsTheLabels)
{
    ASSERT_TRUE(Report(Body({"Comm A", "Aux", "TB 1", "Comm B", "Producer", "TB 2"})));
    Vt::Device::Models::Impl::BlockSerialiser serialiser;
    state.SerialisePreset(serialiser);
    const auto data = serialiser.GetData();
    ASSERT_GE(data.size(), 4u);
    EXPECT_EQ(data[0], 10);
    // The first four bytes are the block's header, starting with the 10 given to the constructor;
    // DeserialisePreset takes what follows it.
    const Bytes payload(data.begin() + 4, data.end());
    // The six labels with their length bytes take 37 bytes, so the payload carries padding, which
    // the reader has to accept after the last label.
    EXPECT_EQ(payload.size() % 4, 0u);

    LabelsState copy(2, 3, cDefaults, 10);
    std::vector<LabelReportArgs> announced;
    auto sub = copy.OnReport().Subscribe([&](const LabelReportArgs& a) { announced.push_back(a); });
    Bytes broken = payload;
    broken[0] = 15;
    EXPECT_FALSE(copy.DeserialisePreset(broken));
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(copy.Labels(), cDefaults) << "nothing of a malformed block is taken";
    EXPECT_TRUE(copy.DeserialisePreset(payload));
    EXPECT_EQ(copy.Labels()[4], "Producer");
    // A preset announces all six labels although only "Producer" differs from the defaults; a
    // report announces just the changed ones.
    EXPECT_EQ(announced.size(), 6u);
}

} // namespace
