// The Solvane's reports and preset blocks, framed by hand: the generation rule, the pot
// settings and front inputs, and presets made and applied on a demonstration device.
#include "SolvaneTestSupport.h"
#include "vt/device/models/impl/Preset.h"

#include <gtest/gtest.h>

namespace
{

using namespace SolvaneTests;
using Devices::Solvane::Models::PotRangeReportArgs;

// Builds the payload of a pot settings report: two bytes for each of 27 pots, 54 in all, padded to
// 56. One pot gets the given setting, low byte first, and the others stay 0.
Bytes PotSettings(std::size_t cluster = 0, std::uint16_t setting = 0)
{
    Bytes b(56, 0);
    b[2 * cluster] = static_cast<std::uint8_t>(setting);
    b[2 * cluster + 1] = static_cast<std::uint8_t>(setting >> 8);
    return b;
}

struct RangeRecorder
{
    // The callback keeps a pointer to this object, so a recorder must stay where it was made.
    explicit RangeRecorder(Recorder& d)
        : subscription(d.State().PotsSettingsState().OnReport().Subscribe([this](const PotRangeReportArgs& a)
                                                                          { events.push_back(a); }))
    {
    }
    // Declared before the subscription, so the list exists before the first event can arrive and
    // is destroyed only after the subscription has ended.
    std::vector<PotRangeReportArgs> events;
    Vt::Lib::Subscription subscription;
};

TEST(SolvaneReportTest, AReportIsTakenOnceAndARefusedOneIsAskedForAgain)
{
    Recorder d;
    RangeRecorder ranges(d);
    auto& receiver = d.State().StatusReceiver();
    // Cluster 10 is voice 1, control 1, since 10 = 9 * 1 + 1. The last number of the event is the
    // lowest bit of the setting.
    d.Report(5, 7, PotSettings(10, 1));
    d.Take();
    EXPECT_EQ(ranges.events, (std::vector<PotRangeReportArgs>{{1, 1, 1}}));
    EXPECT_EQ(receiver.GetReportGeneration(5), 7);
    // The content differs, so a second event would appear if the report were parsed.
    d.Report(5, 7, PotSettings(10, 0));
    d.Take();
    EXPECT_EQ(ranges.events.size(), 1u) << "the same generation is not parsed again";

    // Too short: refused, the generation stays, and the next status asks for it again.
    d.Report(5, 8, Bytes(55, 0));
    // Both payloads are one byte short, of 56 and of 12. Type 13 has had no accepted report yet,
    // so its generation stays at -1.
    d.Report(13, 3, Bytes(11, 0));
    EXPECT_EQ(receiver.GetReportGeneration(5), 7);
    EXPECT_EQ(receiver.GetReportGeneration(13), -1);
    // The remaining types are confirmed at generation 0, the value the status below gives for
    // them. That leaves 5 and 13 as the only ones that differ.
    for (std::int32_t type = 1; type <= 4; ++type)
        receiver.ConfirmReportReceived(type, 0);
    for (std::int32_t type = 6; type <= 12; ++type)
        receiver.ConfirmReportReceived(type, 0);
    // The list is indexed by report type, so it has 14 entries for types 0 to 13.
    Bytes generations(14, 0);
    generations[5] = 8;
    generations[13] = 3;
    d.Status(StatusPayload(StatusBlock(false), generations));
    d.Take();
    EXPECT_EQ(d.missing, (std::vector<std::int32_t>{5, 13}));

    // The framework's reports go to the framework.
    d.Report(2, 6, Bytes(32, 0)); // 32 empty names
    EXPECT_EQ(receiver.GetReportGeneration(2), 6);
}

TEST(SolvaneReportTest, PotSettingsAnnounceOnlyRangeChangesAndFrontInputsOnlyTwelveBytes)
{
    Recorder d;
    RangeRecorder ranges(d);
    auto& state = d.State();
    d.Report(5, 1, PotSettings(3, 0x04)); // the volume lock of pot 4 only
    d.Take();
    EXPECT_TRUE(ranges.events.empty());
    EXPECT_EQ(state.PotsSettingsState().Settings().settings[3], 0x04);
    // This report also takes the lock of pot 3 back to 0, yet only cluster 26 (voice 2, control 8,
    // as 26 = 9 * 2 + 8) is announced, because the range bit changed there alone.
    d.Report(5, 2, PotSettings(26, 0x0001));
    d.Take();
    EXPECT_EQ(ranges.events, (std::vector<PotRangeReportArgs>{{2, 8, 1}}));
    ranges.events.clear();
    // A forced update announces all 27 clusters in order, changed or not.
    state.PotsSettingsState().ForceUpdate();
    ASSERT_EQ(ranges.events.size(), 27u);
    EXPECT_EQ(ranges.events[26], (PotRangeReportArgs{2, 8, 1}));

    // Had the short report been taken, the first byte would now be 7.
    d.Report(13, 1, Bytes(11, 7));
    EXPECT_EQ(state.FrontInputsState().State()[0], 0);
    Bytes inputs{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    d.Report(13, 2, inputs);
    // Generation 1 was refused with its report, and 2 is kept together with the new state.
    EXPECT_EQ(state.StatusReceiver().GetReportGeneration(13), 2);
    const auto kept = state.FrontInputsState().State();
    EXPECT_EQ(Bytes(kept.begin(), kept.end()), inputs);
    EXPECT_TRUE(d.Take().empty()) << "the front inputs report announces nothing";
}

// The types and payload sizes of a preset's blocks.
std::vector<std::pair<int, std::size_t>> Blocks(const Bytes& data)
{
    std::vector<std::pair<int, std::size_t>> blocks;
    for (std::size_t at = 0; at + 4 <= data.size();)
    {
        // The size comes from the header alone, counted in 32-bit words.
        const std::size_t size = 4u * TestSupport::Le16(data, at + 2);
        blocks.emplace_back(data[at], size);
        at += 4 + size;
    }
    return blocks;
}

// A block {type, 0, words} and its payload, padded.
Bytes Block(std::uint8_t type, Bytes payload)
{
    // Rounds up to whole words: 5 bytes become 8, while 52 stay 52. The count is written into one
    // byte, so a payload can have at most 255 words.
    payload.resize((payload.size() + 3) / 4 * 4, 0);
    Bytes b{type, 0, static_cast<std::uint8_t>(payload.size() / 4), 0};
    b.insert(b.end(), payload.begin(), payload.end());
    return b;
}

TEST(SolvaneReportTest, PresetBlocksAreWrittenInOrderAndAppliedOnADemonstrationDevice)
{
    Recorder source(5, true);
    PopulateEveryState(source);
    const Bytes data = PresetData(source.State());
    const auto blocks = Blocks(data);
    EXPECT_EQ(blocks, PresetShape(64, 104));

    Recorder copy(5, true);
    std::vector<Devices::SolvaneCommon::Models::LabelReportArgs> announced;
    // Subscribed before the preset is applied, as the labels are announced during that call.
    auto sub = copy.State().LabelsState().OnReport().Subscribe(
        [&](const Devices::SolvaneCommon::Models::LabelReportArgs& a) { announced.push_back(a); });
    copy.State().DeserialisePreset(data);
    EXPECT_EQ(copy.State().PotsState().PotAt(1).Volume(), 20);
    EXPECT_EQ(copy.State().PotsState().PotAt(27).Pan(), -7);
    EXPECT_EQ(copy.State().PotsSettingsState().Settings().settings[4], 0x0009);
    EXPECT_EQ(copy.State().LabelsState().Labels()[5], "Producer");
    // One announcement for each of the 27 labels, not only for those that differ from the fresh
    // device.
    ASSERT_EQ(announced.size(), 27u);
    EXPECT_EQ(copy.State().FrontInputsState().State()[3], 0x02);
    EXPECT_EQ(
        copy.State().DirectGainsState().GetController(Vt::Device::Types::StripType::BusNode, 3)->Volume(),
        12);
    EXPECT_EQ(copy.State().InputInfos().Item(13).Id(), "13-14");
    EXPECT_EQ(copy.State().PotAssignmentsState().OutputAssignments()[1], 5);
    EXPECT_EQ(copy.State().ButtonAssignmentsState().BusAssignments()[7], 2);
    // Making the preset again compares the remaining fields too, including those without a check
    // above.
    EXPECT_EQ(PresetData(copy.State()), data) << "applied and made again gives the same preset";

    // Blocks of the wrong size change nothing.
    Recorder other(5, true);
    // 52 bytes where the volumes and pans need 56, and below 8 where the front inputs need 12. The
    // value 5 would be visible in either state if any of it were copied.
    other.State().DeserialisePreset(Block(8, Bytes(52, 5)));
    other.State().DeserialisePreset(Block(11, Bytes(8, 5)));
    EXPECT_EQ(other.State().PotsState().PotAt(1).Volume(), 0);
    EXPECT_EQ(other.State().FrontInputsState().State()[0], 0);
    EXPECT_TRUE(other.events.empty()) << "no voice takes an 8-byte front-inputs block";
}

} // namespace
