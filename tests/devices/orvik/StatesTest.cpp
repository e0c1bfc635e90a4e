// The Orvik's monitor, microphone inputs and DC pins states on report bodies made by hand, their
// sends and their preset blocks.
#include "OrvikTestSupport.h"
#include "devices/orvik/models/impl/Presets.h"
#include "support/FakeProductInfo.h"
#include "support/SentCommands.h"
#include "vt/device/models/impl/Preset.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace
{

using namespace OrvikTests;
using Devices::Orvik::Models::DcInputOperationReportArgs;
using Devices::Orvik::Models::DcOutputSourceReportArgs;
using Devices::Orvik::Models::DcPinInfoReportArgs;
using Devices::Orvik::Models::MicInputReportArgs;
using Mic = MicInputReportArgs::Opcode;
using Pin = DcPinInfoReportArgs::Opcode;

// The monitor state's events as text, in the order raised.
struct MonitorLog
{
    // The handlers capture this, so a log must stay where it was built. Booleans become 0 or 1,
    // and the tone and meter events, which have no monitor number, get a 0 in its place: "meter 0
    // 93" is index 93.
    explicit MonitorLog(Devices::Orvik::Models::IMonitorState& s)
        : bus(s.OnSourceBusChanged().Subscribe([this](std::int32_t m, std::int32_t b) { Add("bus", m, b); })),
          line(s.OnLineOutEnableChanged().Subscribe([this](std::int32_t m, bool e) { Add("line", m, e); })),
          tone(s.OnTestToneEnableChanged().Subscribe([this](bool e) { Add("tone", 0, e); })),
          meter(s.OnMainMeterIndexChanged().Subscribe([this](std::int32_t i) { Add("meter", 0, i); }))
    {
    }
    void Add(const char* what, std::int32_t a, std::int32_t b)
    {
        events.push_back(std::string(what) + " " + std::to_string(a) + " " + std::to_string(b));
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    // Declared before the subscriptions, so it exists before a handler can append to it and is
    // destroyed after them.
    std::vector<std::string> events;
    Vt::Lib::Subscription bus, line, tone, meter;
};

TEST(OrvikStatesTest, TheMonitorReportAnnouncesOnTheUiThreadOnlyWhatChanged)
{
    Recorder d;
    auto& monitor = d.State().MonitorState();
    MonitorLog log(monitor);

    // The body is a bus and a line-out byte for monitors 0 to 2, then the test tone and the main
    // meter index. Byte 3 is therefore monitor 1's line-out, the one value that differs from the
    // initial zeros.
    d.Report(61, 1, {0, 0, 0, 1, 0, 0, 0, 0});
    EXPECT_TRUE(log.events.empty()) << "queued for the UI thread";
    d.RunUi();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"line 1 1"})) << "only monitor 1's line-out changed";

    // Monitor 1 repeats bus 0 and line-out 1, and monitor 2 keeps line-out 0, so five of the eight
    // bytes give events.
    d.Report(61, 2, {5, 1, 0, 1, 47, 0, 1, 93});
    d.RunUi();
    EXPECT_EQ(log.Take(),
              (std::vector<std::string>{"line 0 1", "bus 0 5", "bus 2 47", "tone 0 1", "meter 0 93"}));

    // A bus past the 48 or a meter index past the 94 meters is not taken; the rest is.
    d.Report(61, 3, {48, 1, 0, 1, 255, 1, 1, 200});
    d.RunUi();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"line 2 1"}));
    // A refused value is not clamped: bus 0 stays 5 after the 48 and does not move to 47.
    EXPECT_EQ(monitor.GetSourceBus(0), 5);
    EXPECT_EQ(monitor.GetSourceBus(2), 47);
    EXPECT_EQ(monitor.MainMeterIndex(), 93);

    // A refused body does not advance the generation, which stays 3 although this report came as
    // 4.
    d.Report(61, 4, Bytes(9, 0));
    EXPECT_EQ(d.State().StatusReceiver().GetReportGeneration(61), 3) << "9 bytes are refused";

    // No RunUi before the check: a forced update raises its events on the calling thread, for
    // unchanged values too, such as "bus 1 0". Here a monitor's bus comes before its line-out,
    // while the report above raised line-out 0 before bus 0.
    monitor.ForceUpdate();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"bus 0 5", "line 0 1", "bus 1 0", "line 1 1", "bus 2 47",
                                                    "line 2 1", "tone 0 1", "meter 0 93"}));
}

TEST(OrvikStatesTest, AMonitorSendGoesOutOnlyForAChangedValue)
{
    Recorder d;
    auto& monitor = d.State().MonitorState();
    MonitorLog log(monitor);
    // Takes away what was sent during set-up, so the comparison below sees these sends alone.
    TestSupport::TakeCommands(*d.hub);

    // Eight calls leave four commands. The repeated bus 3 and index 15 equal the value just set,
    // index 94 is past the last meter (93) and monitor 3 past the last monitor (2), so those four
    // neither send nor raise an event.
    monitor.SendSourceBusNum(0, 3);
    monitor.SendSourceBusNum(0, 3);
    monitor.SendLineOutEnabled(2, true);
    monitor.SendTestToneEnabled(true);
    monitor.SendMainMeterIndex(15);
    monitor.SendMainMeterIndex(15);
    monitor.SendMainMeterIndex(94);
    monitor.SendSourceBusNum(3, 1);
    EXPECT_EQ(TestSupport::TakeCommands(*d.hub),
              (std::vector<Bytes>{{25, 0, 3, 0}, {26, 2, 1, 0}, {27, 0, 1, 0}, {34, 15, 0, 0}}));
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"bus 0 3", "line 2 1", "tone 0 1", "meter 0 15"}))
        << "raised at once on the sending thread";
}

TEST(OrvikStatesTest, MicInputsRaiseGainsThenEachChangedFlagInOrder)
{
    Recorder d;
    auto& mic = d.State().MicInputsState();
    std::vector<MicInputReportArgs> events;
    auto sub = mic.OnReport().Subscribe([&](const MicInputReportArgs& a) { events.push_back(a); });

    // An input takes four bytes, three gains and then its flags, so byte 7 is input 1's flags. The
    // change is found on the raw mode bits: 0 to 1 raises an event although a stored 0 also
    // reports as 1.
    d.Report(57, 1, {0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0});
    d.RunUi();
    EXPECT_EQ(events, (std::vector<MicInputReportArgs>{{Mic::Mode, 1, 1}}));
    events.clear();
    // 0x22 is mode 2 in the low bits plus the gain lock bit 0x20, hence two events.
    d.Report(57, 2, {0, 0, 0, 0, 0, 0, 0, 0x22, 0, 0, 0, 0});
    d.RunUi();
    EXPECT_EQ(events, (std::vector<MicInputReportArgs>{{Mic::Mode, 1, 2}, {Mic::GainLock, 1, 1}}))
        << "input B's flags 0x01 to 0x22, no gains";
    events.clear();
    // Input 1 repeats its flags and stays silent. Input 2's three gains share one event, and 0x1C
    // sets bits 0x04, 0x08 and 0x10, with one event for each; its mode bits are still 0, so no
    // Mode event comes.
    d.Report(57, 3, {0, 0, 0, 0, 0, 0, 0, 0x22, 4, 5, 6, 0x1C});
    d.RunUi();
    EXPECT_EQ(events, (std::vector<MicInputReportArgs>{{Mic::Gains, 2, 4, 5, 6},
                                                       {Mic::CompressorType, 2, 1},
                                                       {Mic::LineModeCompressorEnable, 2, 1},
                                                       {Mic::ModeLock, 2, 1}}));
    events.clear();
    d.Report(57, 4, Bytes(13, 0));
    d.RunUi();
    EXPECT_TRUE(events.empty()) << "13 bytes are refused";

    mic.ForceUpdate();
    // Three inputs with six events each, so event n belongs to input n / 6: 7 is input 1's mode (6
    // + 1) and 17 is input 2's gain lock (12 + 5).
    ASSERT_EQ(events.size(), 18u);
    EXPECT_EQ(events[1], (MicInputReportArgs{Mic::Mode, 0, 1})) << "a mode 0 reports as line";
    EXPECT_EQ(events[7], (MicInputReportArgs{Mic::Mode, 1, 2}));
    EXPECT_EQ(events[12], (MicInputReportArgs{Mic::Gains, 2, 4, 5, 6}));
    EXPECT_EQ(events[17], (MicInputReportArgs{Mic::GainLock, 2, 0}));
}

// A DC report body: the given words at their offsets, the rest 0.
Bytes Dc(const std::vector<std::pair<std::size_t, std::uint32_t>>& words, std::size_t size = 72)
{
    // Words go in least significant byte first: 0x9000 at offset 20 becomes 00 90 00 00. An offset
    // must leave room for four bytes within size.
    Bytes b(size, 0);
    for (const auto& [at, w] : words)
        for (std::size_t i = 0; i < 4; ++i)
            b[at + i] = static_cast<std::uint8_t>(w >> (8 * i));
    return b;
}

TEST(OrvikStatesTest, TheDcReportAnnouncesPinInfoAndTheSelectionsDetail)
{
    Recorder d;
    auto& dc = d.State().DcIoState();
    std::vector<DcPinInfoReportArgs> infos;
    std::vector<DcInputOperationReportArgs> operations;
    std::vector<DcOutputSourceReportArgs> sources;
    auto s1 = dc.OnPinInfoReport().Subscribe([&](const DcPinInfoReportArgs& a) { infos.push_back(a); });
    auto s2 = dc.OnOperationReport().Subscribe([&](const DcInputOperationReportArgs& a)
                                               { operations.push_back(a); });
    auto s3 = dc.OnSourceReport().Subscribe([&](const DcOutputSourceReportArgs& a) { sources.push_back(a); });

    // Pin 0's mode bits 7 read as 6; input 1's word for voice 2 (word 5), nibble 3 = 9 reads as 7;
    // output 2 gains its first source though it is not selected.
    d.Report(56, 1, Dc({{68, 0b1010}, {48, 7}, {20, 0x9000}, {60, 1u << 4 | 1u << 28}}, 80));
    d.RunUi();
    // Directions are bits of the word at 68, so 0b1010 gives pins 1 and 3. Output words start at
    // 52, which puts output 2 at 60. The body has 80 bytes and is still taken, so a DC report may
    // be longer than 72, unlike the monitor and microphone reports with their fixed lengths.
    EXPECT_EQ(infos, (std::vector<DcPinInfoReportArgs>{{Pin::Direction, 1, 1},
                                                       {Pin::Direction, 3, 1},
                                                       {Pin::Mode, 0, 6},
                                                       {Pin::HasOperations, 1, 1},
                                                       {Pin::HasSources, 2, 1}}));
    EXPECT_TRUE(operations.empty() && sources.empty()) << "no pin selected";

    // Selecting an input raises its whole detail at once, without RunUi: 3 voices of 8 nibbles
    // make 24 events. Voice 2, nibble 3 is event 2 * 8 + 3 = 19.
    dc.SetMasterInputIndex(1);
    ASSERT_EQ(operations.size(), 24u);
    EXPECT_EQ(operations[19], (DcInputOperationReportArgs{1, 2, 3, 7}));
    dc.SetMasterOutputIndex(2);
    ASSERT_EQ(sources.size(), 28u) << "bit 28 is no source";
    EXPECT_TRUE(sources[4].enabled);
    operations.clear();
    sources.clear();
    infos.clear();

    // Nibble 0 goes from 0 to 1 while nibble 3 stays 9, so one operation is announced. Output 2's
    // word is now 0: source 4 goes off and, as it was the last one, HasSources turns 0.
    d.Report(56, 2, Dc({{68, 0b1010}, {48, 7}, {20, 0x9001}}));
    d.RunUi();
    EXPECT_EQ(operations, (std::vector<DcInputOperationReportArgs>{{1, 2, 0, 1}}));
    EXPECT_EQ(sources, (std::vector<DcOutputSourceReportArgs>{{2, 4, false}}));
    EXPECT_EQ(infos, (std::vector<DcPinInfoReportArgs>{{Pin::HasSources, 2, 0}}));

    d.Report(56, 3, Bytes(71, 0));
    d.RunUi();
    EXPECT_EQ(d.State().StatusReceiver().GetReportGeneration(56), 2) << "71 bytes are refused";
}

// The kept device fuzz input orvik-dc-source-reserved-bits (193 bytes): a demonstration Orvik
// takes two DC blocks, the first giving output 0 source 0 (word 1), the second taking it away
// while bit 30, no source, comes with the change (word 0x40000000). The cache and the preset
// keep sources only, so a preset applied to another unit and made again gives the same block.
TEST(OrvikStatesTest, TheDcSourcesKeepOnlyTheSourceBitsInTheCacheAndThePreset)
{
    Recorder d(true);
    d.Report(56, 1, Dc({{52, 1}}));
    d.Report(56, 2, Dc({{52, 0x40000000u}, {56, 0x30000004u}}));
    d.RunUi();
    // Output 0 keeps nothing of bit 30; output 1 loses bits 28 and 29 of 0x30000004 and keeps bit
    // 2, which is 4.
    EXPECT_EQ(d.State().DcIoState().Cached().sources, (std::array<std::uint32_t, 4>{0, 4, 0, 0}));

    const auto preset = d.State().SerialisePreset("p");
    auto* made = dynamic_cast<Vt::Device::Models::Impl::Preset*>(preset.get());
    ASSERT_TRUE(made != nullptr && made->RawData());
    Recorder copy(true);
    copy.State().DeserialisePreset(*made->RawData());
    copy.RunUi();
    EXPECT_EQ(copy.State().DcIoState().Cached().Bytes(), d.State().DcIoState().Cached().Bytes());
}

TEST(OrvikStatesTest, TheThreeBlocksKeepTheReportLayoutsAndReachADemonstrationDevice)
{
    Recorder d(true);
    const Bytes monitor{5, 1, 0, 0, 47, 1, 1, 30};
    const Bytes mic{1, 2, 3, 0x21, 4, 5, 6, 0x02, 7, 8, 9, 0x3F};
    // No nibble of the first word is above 7 and the source word ends at bit 27, so nothing is
    // masked away. Pin 0's mode bits 7 also come back unchanged in the last check: the reading as
    // 6 belongs to the announcement, not to the cached word.
    const Bytes dc = Dc({{0, 0x12345670}, {48, 0x1C7}, {52, 0x0FFFFFFF}, {68, 5}});
    d.Report(61, 1, monitor);
    d.Report(57, 1, mic);
    d.Report(56, 1, dc);
    d.RunUi();

    const auto preset = d.State().SerialisePreset("p");
    auto* made = dynamic_cast<Vt::Device::Models::Impl::Preset*>(preset.get());
    ASSERT_TRUE(made != nullptr && made->RawData());
    const Bytes& data = *made->RawData();

    // Blocks {type, 0, u16 length in words} + payload: the framework's, then 2 to 14 in order.
    std::vector<std::pair<int, std::size_t>> blocks;
    for (std::size_t at = 0; at + 4 <= data.size();)
    {
        // The length counts 4-byte words, low byte first. DC's 72 bytes are 18 words, so its
        // header is {8, 0, 18, 0} and the next block starts 76 bytes on.
        const std::size_t length = 4 * (data[at + 2] | data[at + 3] << 8);
        blocks.emplace_back(data[at], length);
        at += 4 + length;
    }
    // Fatal, because the subtraction below would wrap round with fewer than 13 blocks.
    ASSERT_GE(blocks.size(), 13u);
    std::vector<int> own;
    for (std::size_t i = blocks.size() - 13; i < blocks.size(); ++i)
        own.push_back(blocks[i].first);
    EXPECT_EQ(own, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(blocks[blocks.size() - 7].second, 72u) << "DC";
    EXPECT_EQ(blocks[blocks.size() - 3].second, 12u) << "mic inputs";
    EXPECT_EQ(blocks.back().second, 8u) << "monitor";

    // The factory offers the thirteen parts; each selected alone is exactly its block.
    const Devices::Orvik::Models::Impl::Presets factory(std::make_shared<TestSupport::FakeProductInfo>());
    const auto parts = factory.Descriptors();
    ASSERT_EQ(parts.size(), 13u);
    EXPECT_EQ(parts[0].name, "Labels");
    EXPECT_EQ(parts[1].name, "Volumes/Pans");
    // Two blocks come before the thirteen, so types 2 to 14 sit at indexes 2 to 14. The loop below
    // relies on this when it looks up blocks[part.type].
    EXPECT_EQ(blocks.size(), 2 + parts.size());
    for (const auto& part : parts)
    {
        // The mask has one bit per block type, out of 15 in all. For DC it is 1 << 8, and the
        // result is 4 header bytes plus 72.
        const auto one =
            preset->GetSelectedParts(1u << part.type, 2 + static_cast<std::int32_t>(parts.size()));
        ASSERT_TRUE(one.has_value()) << part.name;
        ASSERT_GE(one->size(), 4u);
        EXPECT_EQ((*one)[0], part.type);
        EXPECT_EQ(one->size(), 4 + blocks[part.type].second) << part.name;
    }

    Recorder copy(true);
    copy.State().DeserialisePreset(data);
    copy.RunUi();
    auto& m = copy.State().MonitorState();
    EXPECT_EQ(m.GetSourceBus(0), 5);
    EXPECT_TRUE(m.GetLineOutEnabled(2));
    EXPECT_EQ(m.MainMeterIndex(), 30);
    const auto micCached = copy.State().MicInputsState().Cached();
    EXPECT_EQ(Bytes(micCached.begin(), micCached.end()), mic);
    const auto dcCached = copy.State().DcIoState().Cached().Bytes();
    EXPECT_EQ(Bytes(dcCached.begin(), dcCached.end()), dc);
}

} // namespace
