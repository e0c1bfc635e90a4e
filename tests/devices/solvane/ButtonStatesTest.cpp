// The button modes and button links reports framed by hand: what each change announces, when,
// and the preset blocks in the reports' layouts.
#include "SolvaneTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using namespace SolvaneTests;
using Devices::Solvane::Models::ButtonLinkInfoArgs;
using Devices::Solvane::Models::ButtonLinkReportArgs;
using Devices::Solvane::Models::ButtonModeReportArgs;
using Vt::Device::Types::ButtonLink;
using Vt::Device::Types::ButtonMode;
using Modes = std::vector<ButtonModeReportArgs>;
using Links = std::vector<ButtonLinkReportArgs>;
using Infos = std::vector<ButtonLinkInfoArgs>;

// Report numbers as passed to the test recorder. The preset blocks carrying the same states have
// types of their own, 4 for the modes and 5 for the links.
constexpr std::uint8_t cModes = 7;
constexpr std::uint8_t cLinks = 8;
constexpr std::uint32_t cNoMaster = 0xFFFFFFFFu;

// Three 32-bit words make the 12-byte body. Each field takes 3 bits, ten to a word, so field n
// sits in word n / 10 at bit 3 * (n % 10), and field n is voice n / 9, mix control n % 9. Field
// 18, for example, is word 1, bits 24 to 26, voice 2, mix control 0.
Bytes ModeWords(std::uint32_t w0, std::uint32_t w1, std::uint32_t w2)
{
    return Words<std::uint32_t>({w0, w1, w2});
}

// The 27 link words, all zero but the ones given.
Bytes LinkWords(std::initializer_list<std::pair<std::size_t, std::uint64_t>> set)
{
    // Word i belongs to master button i and holds 2 bits per slave j at bit 2 * j. The 27 slaves
    // take 54 bits, which leaves bits 54 to 63 without a button.
    std::vector<std::uint64_t> words(27, 0);
    for (const auto& [i, w] : set)
        words[i] = w;
    // Written byte by byte, low byte first, so the 216-byte body doesn't depend on the byte order
    // of the machine running the test.
    Bytes b;
    for (const std::uint64_t w : words)
        for (std::size_t i = 0; i < 8; ++i)
            b.push_back(static_cast<std::uint8_t>(w >> (8 * i)));
    return b;
}

// Returns a list of one so that it compares directly with a log's Take(); where several infos are
// expected, the callers pick out [0] and build a longer list.
Infos HasLinks(std::uint32_t voice, std::uint32_t mixControl, std::uint32_t value)
{
    return {{ButtonLinkInfoArgs::Opcode::HasLinks, voice, mixControl, value}};
}

// The payload of the preset's block of the type.
Bytes BlockOf(Devices::Solvane::Models::Impl::DeviceState& state, std::uint8_t type)
{
    // Any type other than 4 takes the links block, and the check on data[0] catches a caller that
    // passes something other than 5.
    Vt::Device::Models::Impl::BlockSerialiser serialiser;
    if (type == 4)
        state.ButtonModesState().SerialisePreset(serialiser);
    else
        state.ButtonLinksState().SerialisePreset(serialiser);
    const auto data = serialiser.GetData();
    EXPECT_EQ(data[0], type);
    EXPECT_EQ(data[1], 0);
    // The block starts with a 4-byte header, so the payload begins at offset 4.
    return Bytes(data.begin() + 4, data.end());
}

TEST(SolvaneButtonModesTest, EachChangedFieldIsOneEventFromAZeroCache)
{
    const struct
    {
        // Every case runs against a new recorder, so the fields listed here are compared with an
        // all-zero cache and a field sent as 0 gives no event.
        Bytes report;
        Modes events;
    } cases[] = {
        {ModeWords(0x00000001, 0, 0), {{0, 0, ButtonMode::Momentary}}},
        {ModeWords(0x38000000, 0, 0), {{1, 0, ButtonMode::AlwaysOff}}}, // 7 reads as AlwaysOff
        {ModeWords(0, 0x07000000, 0), {{2, 0, ButtonMode::AlwaysOff}}},
        {ModeWords(0, 0, 0x00000007), {{2, 2, ButtonMode::AlwaysOff}}},
        {ModeWords(0, 0x00000002, 0), {{1, 1, ButtonMode::Latching}}},
        {ModeWords(0x03000000, 0, 0x00040000), {{0, 8, ButtonMode::Cough}, {2, 8, ButtonMode::Momentary}}},
        {ModeWords(0xC0000000, 0xC0000000, 0xFFE00000), {}}, // bits that hold no field
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.report));
        Recorder d;
        EventLog<ButtonModeReportArgs> log(d.State().ButtonModesState().OnReport());
        d.Report(cModes, 1, c.report);
        // Acceptance shows as soon as the report is handed in, while the events wait until
        // d.Take() runs the queued work. Checking the log between the two steps pins that order.
        EXPECT_EQ(d.State().StatusReceiver().GetReportGeneration(cModes), 1) << "accepted";
        EXPECT_TRUE(log.events.empty()) << "queued for the UI thread";
        d.Take();
        EXPECT_EQ(log.Take(), c.events);
    }
}

TEST(SolvaneButtonModesTest, ChangesAgainstTheCacheTheSizesTakenAndForcedOrder)
{
    Recorder d;
    auto& state = d.State().ButtonModesState();
    EventLog<ButtonModeReportArgs> log(state.OnReport());

    d.Report(cModes, 1, Bytes(11, 0xFF));
    EXPECT_EQ(d.State().StatusReceiver().GetReportGeneration(cModes), -1) << "11 bytes are refused";
    // A body longer than 12 bytes is accepted and its tail ignored. The extra 0xFF must therefore
    // not appear as an event.
    Bytes thirteen = ModeWords(0x6, 0, 0); // field 0 is 6
    thirteen.push_back(0xFF);
    d.Report(cModes, 2, thirteen);
    d.Take();
    EXPECT_EQ(log.Take(), (Modes{{0, 0, ButtonMode::AlwaysOff}}));
    // The comparison is on the raw 3-bit field, not on the decoded mode, so a step from 6 to 7 is
    // announced although both decode to AlwaysOff.
    d.Report(cModes, 3, ModeWords(0x7, 0, 0)); // 6 to 7: another AlwaysOff
    d.Take();
    EXPECT_EQ(log.Take(), (Modes{{0, 0, ButtonMode::AlwaysOff}}));
    // Field 0 keeps its 7, so the 4 in bits 3 to 5 gives the single event, for voice 0, mix
    // control 1.
    d.Report(cModes, 4, ModeWords(0x7 | (4u << 3), 0, 0));
    d.Take();
    EXPECT_EQ(log.Take(), (Modes{{0, 1, ButtonMode::AlwaysOn}}));

    // A forced update reaches the listeners on the calling thread, with no d.Take() needed, and
    // includes fields that are still zero.
    state.ForceUpdate();
    const auto all = log.Take();
    ASSERT_EQ(all.size(), 27u);
    for (std::uint32_t k = 0; k < 27; ++k)
    {
        EXPECT_EQ(all[k].voiceNum, k / 9);
        EXPECT_EQ(all[k].mixControlNum, k % 9);
    }
    EXPECT_EQ(all[0].mode, ButtonMode::AlwaysOff);
    EXPECT_EQ(all[1].mode, ButtonMode::AlwaysOn);
    EXPECT_EQ(all[2].mode, ButtonMode::Intelligent);
}

TEST(SolvaneButtonModesTest, PresetBlockInTheReportLayoutAndReadOnlyAtTwelveBytes)
{
    Recorder d;
    auto& state = d.State().ButtonModesState();
    d.Report(cModes, 1, ModeWords(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF));
    d.Take();
    // The block masks off the bits without a field: 30 bits stay in each of the first two words
    // and 7 * 3 = 21 in the last.
    EXPECT_EQ(BlockOf(d.State(), 4), ModeWords(0x3FFFFFFF, 0x3FFFFFFF, 0x001FFFFF));

    EventLog<ButtonModeReportArgs> log(state.OnReport());
    state.DeserialisePreset(ModeWords(0x3FFFFFFF, 0x3FFFFFFF, 0x001FFFFF));
    EXPECT_TRUE(log.events.empty()) << "equal to the cache";
    // A preset must be exactly 12 bytes. The 13-byte body that a report may have is ignored here,
    // and the cache stays as it was.
    state.DeserialisePreset(Bytes(11, 0));
    Bytes thirteen(13, 0);
    state.DeserialisePreset(thirteen);
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(BlockOf(d.State(), 4), ModeWords(0x3FFFFFFF, 0x3FFFFFFF, 0x001FFFFF));

    // A block that differs is announced at once; the same report then announces nothing.
    const Bytes block = ModeWords(0x3FFFFFF8 | 2, 0x3FFFFFFF, 0x001FFFFF);
    // Field 0 goes from 7 to 2 and the rest stays equal, hence one event. The cache is updated
    // too, which is why the matching report below is silent.
    state.DeserialisePreset(block);
    EXPECT_EQ(log.Take(), (Modes{{0, 0, ButtonMode::Latching}}));
    d.Report(cModes, 2, block);
    d.Take();
    EXPECT_TRUE(log.events.empty());
}

TEST(SolvaneButtonLinksTest, HasLinksForEveryButtonLinksOnlyForTheMaster)
{
    Recorder d;
    auto& state = d.State().ButtonLinksState();
    EventLog<ButtonLinkReportArgs> links(state.OnReport());
    EventLog<ButtonLinkInfoArgs> infos(state.OnInfo());
    EXPECT_EQ(state.MasterButtonIndex(), cNoMaster);

    d.Report(cLinks, 1, LinkWords({{4, 0x4}})); // button 4 to slave 1, momentary on
    d.Take();
    EXPECT_EQ(infos.Take(), HasLinks(0, 4, 1));
    EXPECT_TRUE(links.Take().empty()) << "no master selected";

    // The same report with button 4 selected as master also gives its link.
    d.Report(cLinks, 2, LinkWords({}));
    d.Take();
    EXPECT_EQ(infos.Take(), HasLinks(0, 4, 0));
    // Selecting a master announces its link to each of the other 26 buttons, and the button itself
    // is left out. Changes to a master's word that come in later are announced one link at a time.
    state.SetMasterButtonIndex(4);
    EXPECT_EQ(links.Take().size(), 26u) << "the selection announces the master's links";
    d.Report(cLinks, 3, LinkWords({{4, 0x4}}));
    d.Take();
    EXPECT_EQ(infos.Take(), HasLinks(0, 4, 1));
    EXPECT_EQ(links.Take(), (Links{{0, 4, 0, 1, ButtonLink::MomentaryOn}}));
    // The master's own field (bits 8 and 9) and bits 54 to 63: kept, never a link event.
    d.Report(cLinks, 4, LinkWords({{4, 0x4 | 0x300 | (0x3FFull << 54)}}));
    d.Take();
    EXPECT_TRUE(links.Take().empty());
    EXPECT_TRUE(infos.Take().empty()) << "non-zero before and after";
    // The cache keeps the whole word, including bits that give no event, so it can be written back
    // unaltered.
    EXPECT_EQ(state.Cached().links[4], 0x4 | 0x300 | (0x3FFull << 54));
    state.SetMasterButtonIndex(cNoMaster);

    // Between two non-zero words no info; to zero an info of 0.
    const std::uint64_t kept = 0x4 | 0x300 | (0x3FFull << 54);
    // Word 10 is voice 1, mix control 1, and word 12 is voice 1, mix control 3. The four reports
    // are queued and delivered by one d.Take(), each compared with the one before it; merging them
    // would lose the 1 and the 0 announced for word 10.
    d.Report(cLinks, 5, LinkWords({{4, kept}, {10, 0x4}}));
    d.Report(cLinks, 6, LinkWords({{4, kept}, {10, 0xC}}));
    d.Report(cLinks, 7, LinkWords({{4, kept}, {10, 0}}));
    d.Report(cLinks, 8, LinkWords({{4, kept}, {12, 1ull << 60}})); // non-zero in unused bits only
    d.Take();
    EXPECT_EQ(infos.Take(), (Infos{HasLinks(1, 1, 1)[0], HasLinks(1, 1, 0)[0], HasLinks(1, 3, 1)[0]}));
    EXPECT_TRUE(links.Take().empty());

    d.Report(cLinks, 9, Bytes(215, 0xFF));
    EXPECT_EQ(d.State().StatusReceiver().GetReportGeneration(cLinks), 8) << "215 bytes are refused";
}

TEST(SolvaneButtonLinksTest, SelectionAndForcedUpdates)
{
    Recorder d;
    auto& state = d.State().ButtonLinksState();
    EventLog<ButtonLinkReportArgs> links(state.OnReport());
    EventLog<ButtonLinkInfoArgs> infos(state.OnInfo());
    // Word 26 holds 3 (Off) for slave 0 and 2 (MomentaryOff) for slave 25, the first and last
    // slaves of the last button.
    d.Report(cLinks, 1, LinkWords({{26, 0x3 | (0x2ull << 50)}}));
    d.Take();
    infos.Take();

    state.SetMasterButtonIndex(26);
    auto all = links.Take();
    // With the last button as master the skipped entry would come at the end, so position j in the
    // list is also slave j.
    ASSERT_EQ(all.size(), 26u);
    for (std::uint32_t j = 0; j < 26; ++j)
    {
        EXPECT_EQ(all[j].masterVoiceNum, 2u);
        EXPECT_EQ(all[j].masterMixControlNum, 8u);
        EXPECT_EQ(all[j].slaveVoiceNum, j / 9);
        EXPECT_EQ(all[j].slaveMixControlNum, j % 9);
    }
    EXPECT_EQ(all[0].link, ButtonLink::Off);
    EXPECT_EQ(all[25].link, ButtonLink::MomentaryOff);
    EXPECT_EQ(all[1].link, ButtonLink::None);
    // Selecting the same master again announces nothing.
    state.SetMasterButtonIndex(26);
    EXPECT_TRUE(links.Take().empty());
    // An index past the last button is stored and read back as given, but it has no links to
    // announce, not even on a forced update.
    state.SetMasterButtonIndex(27);
    EXPECT_EQ(state.MasterButtonIndex(), 27u);
    EXPECT_TRUE(links.Take().empty());
    state.ForceUpdateReport();
    EXPECT_TRUE(links.Take().empty());

    // The forced infos cover all 27 buttons whatever the selection, zero flags included.
    state.ForceUpdateInfo();
    const auto flags = infos.Take();
    ASSERT_EQ(flags.size(), 27u);
    for (std::uint32_t i = 0; i < 27; ++i)
        EXPECT_EQ(flags[i], HasLinks(i / 9, i % 9, i == 26 ? 1 : 0)[0]) << i;
}

TEST(SolvaneButtonLinksTest, PresetBlockIsTheReportAndReadOnlyAt216Bytes)
{
    Recorder d;
    auto& state = d.State().ButtonLinksState();
    // Unlike the modes block, this one isn't masked: the all-ones word comes back with its unused
    // bits set.
    const Bytes report = LinkWords({{0, 0x1234}, {26, 0xFFFFFFFFFFFFFFFFull}});
    d.Report(cLinks, 1, report);
    d.Take();
    EXPECT_EQ(BlockOf(d.State(), 5), report);

    // The master is selected before the logs subscribe, so the 26 events of the selection don't
    // get into them.
    state.SetMasterButtonIndex(0);
    EventLog<ButtonLinkReportArgs> links(state.OnReport());
    EventLog<ButtonLinkInfoArgs> infos(state.OnInfo());
    state.DeserialisePreset(Bytes(215, 0));
    state.DeserialisePreset(Bytes(217, 0));
    EXPECT_TRUE(links.events.empty() && infos.events.empty());
    // From 0x1234 to 0x1230 bits 2 and 3 go from 1 to 0, which is slave 1 becoming None. The word
    // is still non-zero, so the button's info doesn't change.
    state.DeserialisePreset(LinkWords({{0, 0x1230}, {26, 0xFFFFFFFFFFFFFFFFull}}));
    EXPECT_EQ(links.Take(), (Links{{0, 0, 0, 1, ButtonLink::None}}));
    EXPECT_TRUE(infos.Take().empty());
    // Clearing word 0 takes away its last links, and this time the info drops to 0.
    state.DeserialisePreset(LinkWords({{26, 0xFFFFFFFFFFFFFFFFull}}));
    EXPECT_EQ(infos.Take(), HasLinks(0, 0, 0));
}

} // namespace
