// The DC I/O and alerter reports framed by hand: what each change announces, the selections, the
// forced updates and the preset blocks.
#include "SolvaneTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using namespace SolvaneTests;
using Devices::Solvane::Models::AlerterReportArgs;
using Devices::Solvane::Models::DcInputOperationReportArgs;
using Devices::Solvane::Models::DcOutputSourceReportArgs;
using Devices::Solvane::Models::DcPinInfoReportArgs;
using Devices::SolvaneCommon::Models::DcInputOperation;
using Info = DcPinInfoReportArgs;
using Infos = std::vector<DcPinInfoReportArgs>;
using Operations = std::vector<DcInputOperationReportArgs>;
using Sources = std::vector<DcOutputSourceReportArgs>;
using Alerts = std::vector<AlerterReportArgs>;
using Alert = AlerterReportArgs::Opcode;

// The report number differs from the type of the preset block for the DC I/O, which is 9; for the
// alerter both are 12.
constexpr std::uint8_t cDcIo = 10;
constexpr std::uint8_t cAlerter = 12;
constexpr std::uint32_t cNoPin = 0xFFFFFFFFu;

// The 22 words of the DC I/O body: directions, modes, 16 operation words, 4 source words.
struct DcIo
{
    // 22 words of 4 bytes give the 88-byte body that the state expects.
    std::vector<std::uint32_t> words = std::vector<std::uint32_t>(22, 0);

    // The comma expression stores the word and then yields the object, so calls can be chained on
    // a temporary up to Body().
    DcIo& Directions(std::uint32_t w) { return words[0] = w, *this; }
    DcIo& Modes(std::uint32_t w) { return words[1] = w, *this; }
    DcIo& Operations(std::size_t pin, std::size_t word, std::uint32_t w)
    {
        // Each of the four pins has four operation words, and the two words of directions and
        // modes come first. Pin 2, word 1 is therefore index 2 + 8 + 1 = 11.
        return words[2 + 4 * pin + word] = w, *this;
    }
    // The 16 operation words end at index 17, so the sources of pin 0 are word 18 and those of pin
    // 3 word 21.
    DcIo& Sources(std::size_t pin, std::uint32_t w) { return words[18 + pin] = w, *this; }
    Bytes Body() const
    {
        // Low byte first, as in the reports, whatever the byte order of the host.
        Bytes b;
        for (const std::uint32_t w : words)
            for (std::size_t i = 0; i < 4; ++i)
                b.push_back(static_cast<std::uint8_t>(w >> (8 * i)));
        return b;
    }
};

// Subscribes to all three kinds of event on construction, so where a test creates it decides which
// events it sees.
struct DcLogs
{
    explicit DcLogs(Devices::Solvane::Models::IDcIoState& state)
        : infos(state.OnPinInfoReport()), operations(state.OnOperationReport()),
          sources(state.OnSourceReport())
    {
    }
    // Looks without consuming: events that a test hasn't taken yet still count, and a later Take()
    // still returns them.
    bool Empty() const { return infos.events.empty() && operations.events.empty() && sources.events.empty(); }

    EventLog<DcPinInfoReportArgs> infos;
    EventLog<DcInputOperationReportArgs> operations;
    EventLog<DcOutputSourceReportArgs> sources;
};

TEST(SolvaneDcIoTest, DirectionsAndModesAnnounceEachChangedPin)
{
    Recorder d;
    auto& state = d.State().DcIoState();
    DcLogs logs(state);
    // Directions have one bit per pin, so 0x2 is pin 1 going to 1.
    d.Report(cDcIo, 1, DcIo().Directions(0x2).Body());
    d.Take();
    EXPECT_EQ(logs.infos.Take(), (Infos{{Info::Opcode::Direction, 1, 1}}));

    // Modes have 3 bits per pin, which puts pin 2 at bits 6 to 8. The pin's 7 is announced as 6
    // but stored as 7, which is what makes the next report a change.
    d.Report(cDcIo, 2, DcIo().Directions(0x2 | 0x10).Modes(7u << 6).Body()); // bit 4 is no pin
    d.Take();
    EXPECT_EQ(logs.infos.Take(), (Infos{{Info::Opcode::Mode, 2, 6}})) << "7 reads as 6";
    d.Report(cDcIo, 3, DcIo().Directions(0x12).Modes(6u << 6).Body());
    d.Take();
    EXPECT_EQ(logs.infos.Take(), (Infos{{Info::Opcode::Mode, 2, 6}})) << "the stored fields differ";
    // Directions go from 0x12 to 0x9, so pins 0, 1 and 3 change and the dropped bit 4 is silent.
    // Changed directions are announced first and changed modes after them, each in pin order.
    d.Report(cDcIo, 4, DcIo().Directions(0x9).Modes(1u | (3u << 9)).Body());
    d.Take();
    EXPECT_EQ(logs.infos.Take(), (Infos{{Info::Opcode::Direction, 0, 1},
                                        {Info::Opcode::Direction, 1, 0},
                                        {Info::Opcode::Direction, 3, 1},
                                        {Info::Opcode::Mode, 0, 1},
                                        {Info::Opcode::Mode, 2, 0},
                                        {Info::Opcode::Mode, 3, 3}}));

    d.Report(cDcIo, 5, Bytes(87, 0));
    EXPECT_EQ(d.State().StatusReceiver().GetReportGeneration(cDcIo), 4) << "87 bytes are refused";
    // A longer body is accepted and its tail ignored. The first 88 bytes repeat the last report,
    // so nothing is announced.
    Bytes longer = DcIo().Directions(0x9).Modes(1u | (3u << 9)).Body();
    longer.push_back(0xFF);
    d.Report(cDcIo, 6, longer);
    EXPECT_EQ(d.State().StatusReceiver().GetReportGeneration(cDcIo), 6);
    d.Take();
    EXPECT_TRUE(logs.Empty());
}

TEST(SolvaneDcIoTest, OperationsOfTheSelectedInputOnly)
{
    Recorder d;
    auto& state = d.State().DcIoState();
    DcLogs logs(state);
    // Nibble 3 of word 9 (pin 2, word 1) is cluster 11: voice 1, mix control 2.
    d.Report(cDcIo, 1, DcIo().Operations(2, 1, 5u << 12).Body());
    d.Take();
    EXPECT_TRUE(logs.operations.Take().empty()) << "no input selected";
    EXPECT_EQ(logs.infos.Take(), (Infos{{Info::Opcode::HasOperations, 2, 1}}));

    // The selection announces all 27 clusters of the pin at once, those without an operation as
    // None.
    state.SetMasterInputIndex(2);
    auto forced = logs.operations.Take();
    ASSERT_EQ(forced.size(), 27u);
    // Eight nibbles to a word: word 1, nibble 3 is cluster 8 + 3 = 11, and 11 / 9 and 11 % 9 give
    // voice 1, mix control 2.
    EXPECT_EQ(forced[11], (DcInputOperationReportArgs{2, 1, 2, DcInputOperation::On}));
    EXPECT_EQ(forced[0], (DcInputOperationReportArgs{2, 0, 0, DcInputOperation::None}));
    EXPECT_EQ(forced[26], (DcInputOperationReportArgs{2, 2, 8, DcInputOperation::None}));

    d.Report(cDcIo, 2, DcIo().Operations(2, 1, 0xFu << 12).Body());
    d.Take();
    EXPECT_EQ(logs.operations.Take(), (Operations{{2, 1, 2, static_cast<DcInputOperation>(7)}}))
        << "15 reads as 7";
    EXPECT_TRUE(logs.infos.Take().empty()) << "the pin still has operations";

    // Pin 2's last word: nibbles 0 to 2 are clusters 24 to 26, the five above them are unused.
    d.Report(cDcIo, 3, DcIo().Operations(2, 1, 0xFu << 12).Operations(2, 3, 0xFFFFF000u | 0x200u).Body());
    // The 2 in nibble 2 of the last word is cluster 24 + 2 = 26, voice 2, mix control 8. The five
    // unused nibbles are all set and must give no operation event.
    d.Take();
    EXPECT_EQ(logs.operations.Take(), (Operations{{2, 2, 8, DcInputOperation::Follow}}));
    // Operation words are cached flat, so pin 2, word 3 is entry 4 * 2 + 3 = 11. The unused
    // nibbles are kept there as received.
    EXPECT_EQ(state.Cached().operations[11], 0xFFFFF200u);

    // Back to none: the operations and the flag.
    d.Report(cDcIo, 4, DcIo().Body());
    d.Take();
    EXPECT_EQ(logs.operations.Take(),
              (Operations{{2, 1, 2, DcInputOperation::None}, {2, 2, 8, DcInputOperation::None}}));
    EXPECT_EQ(logs.infos.Take(), (Infos{{Info::Opcode::HasOperations, 2, 0}}));

    // The pin is already selected, so this announces nothing.
    state.SetMasterInputIndex(2);
    // The pins end at 3. An index of 4 is stored as given but has no operations, so neither the
    // selection nor the forced update below announces anything.
    state.SetMasterInputIndex(4);
    EXPECT_EQ(state.MasterInputIndex(), 4u);
    state.ForceOperationsUpdate();
    EXPECT_TRUE(logs.Empty());
}

TEST(SolvaneDcIoTest, SourcesOfTheSelectedOutputAndBit31Ignored)
{
    Recorder d;
    auto& state = d.State().DcIoState();
    DcLogs logs(state);
    state.SetMasterOutputIndex(0);
    // One event for each of the sources in bits 0 to 30, set or not.
    EXPECT_EQ(logs.sources.Take().size(), 31u);
    d.Report(cDcIo, 1, DcIo().Sources(0, 1).Sources(3, 1u << 30).Body());
    d.Take();
    // The flag follows every pin, selected or not, while the single sources are announced for the
    // selected pin 0 alone. Pin 3 therefore appears here and not in the next check.
    EXPECT_EQ(logs.infos.Take(), (Infos{{Info::Opcode::HasSources, 0, 1}, {Info::Opcode::HasSources, 3, 1}}));
    EXPECT_EQ(logs.sources.Take(), (Sources{{0, 0, true}}));

    d.Report(cDcIo, 2, DcIo().Sources(0, 1u | 0x80000000u).Sources(3, 1u << 30).Body());
    d.Take();
    EXPECT_TRUE(logs.Empty()) << "bit 31 alone";

    // Pin 0 swaps source 0 for source 27: two source events in bit order, but no flag, since the
    // pin has a source before and after. Pin 3 loses its last one.
    d.Report(cDcIo, 3, DcIo().Sources(0, 1u << 27).Body());
    d.Take();
    EXPECT_EQ(logs.sources.Take(), (Sources{{0, 0, false}, {0, 27, true}}));
    EXPECT_EQ(logs.infos.Take(), (Infos{{Info::Opcode::HasSources, 3, 0}}));

    state.SetMasterOutputIndex(cNoPin);
    EXPECT_TRUE(logs.sources.Take().empty());
    // Without a selection the sources go silent, but the flag of pin 0 is still announced.
    d.Report(cDcIo, 4, DcIo().Body());
    d.Take();
    EXPECT_TRUE(logs.sources.Take().empty());
    EXPECT_EQ(logs.infos.Take(), (Infos{{Info::Opcode::HasSources, 0, 0}}));
}

TEST(SolvaneDcIoTest, ForcedInfoOrderAndThePresetBlock)
{
    Recorder d;
    auto& state = d.State().DcIoState();
    // Pins 0 and 2 have direction 1, pin 0 has mode 2 and pin 1 mode 7, pin 1 has an operation on
    // cluster 1, and pin 2 has source 2. Each flag is thus set for one pin and clear for the
    // others.
    const Bytes body =
        DcIo().Directions(0x5).Modes(2u | (7u << 3)).Operations(1, 0, 0x10).Sources(2, 0x4).Body();
    d.Report(cDcIo, 1, body);
    d.Take();
    // Created after the first report is delivered, so the logs hold nothing but what the forced
    // update announces.
    DcLogs logs(state);
    state.ForceInfoUpdate();
    // The order is all directions, then mode and operations flag together for each pin, then all
    // source flags. Zero values are included, and the stored 7 of pin 1 is announced as 6.
    EXPECT_EQ(logs.infos.Take(), (Infos{{Info::Opcode::Direction, 0, 1},
                                        {Info::Opcode::Direction, 1, 0},
                                        {Info::Opcode::Direction, 2, 1},
                                        {Info::Opcode::Direction, 3, 0},
                                        {Info::Opcode::Mode, 0, 2},
                                        {Info::Opcode::HasOperations, 0, 0},
                                        {Info::Opcode::Mode, 1, 6},
                                        {Info::Opcode::HasOperations, 1, 1},
                                        {Info::Opcode::Mode, 2, 0},
                                        {Info::Opcode::HasOperations, 2, 0},
                                        {Info::Opcode::Mode, 3, 0},
                                        {Info::Opcode::HasOperations, 3, 0},
                                        {Info::Opcode::HasSources, 0, 0},
                                        {Info::Opcode::HasSources, 1, 0},
                                        {Info::Opcode::HasSources, 2, 1},
                                        {Info::Opcode::HasSources, 3, 0}}));

    Vt::Device::Models::Impl::BlockSerialiser serialiser;
    state.SerialisePreset(serialiser);
    const auto data = serialiser.GetData();
    // The header is the block type 9, a zero, and the length in words, 22, low byte first.
    EXPECT_EQ(Bytes(data.begin(), data.begin() + 4), (Bytes{9, 0, 22, 0}));
    // The payload is the stored body, so the mode of pin 1 is written as 7 and not as the 6 that
    // listeners are told.
    EXPECT_EQ(Bytes(data.begin() + 4, data.end()), body);

    // A preset must be exactly 88 bytes, so the 89 bytes that a report may have are ignored here,
    // as 87 are. The third block has the right size but equals the cache.
    state.DeserialisePreset(Bytes(87, 0));
    state.DeserialisePreset(Bytes(89, 0));
    state.DeserialisePreset(body);
    EXPECT_TRUE(logs.Empty());
    // Everything but the direction of pin 2 is cleared, so the block differs from the cache in
    // directions, modes and flags. No d.Take() is needed before the events arrive.
    state.DeserialisePreset(DcIo().Directions(0x4).Body());
    EXPECT_FALSE(logs.infos.Take().empty()) << "announced at once";
    d.Report(cDcIo, 2, DcIo().Directions(0x4).Body());
    d.Take();
    EXPECT_TRUE(logs.Empty()) << "the device then reports what the preset set";
}

Bytes Alerter(std::initializer_list<std::pair<std::size_t, std::uint8_t>> set)
{
    // 60 bytes: senders at 0 to 26, receivers at 28 to 54 and chime volumes at 56 to 58, with
    // bytes 27, 55 and 59 reserved. Byte 30 is receiver 30 - 28 = 2, so voice 0, mix control 2.
    Bytes b(60, 0);
    for (const auto& [at, value] : set)
        b[at] = value;
    return b;
}

TEST(SolvaneAlerterTest, EachChangedByteIsOneEventReservedBytesNone)
{
    const struct
    {
        Bytes report;
        // Events come in byte order, not in the order the bytes are listed in the call. Values
        // such as 33 and 200 pass through unclamped.
        Alerts events;
    } cases[] = {
        {Alerter({{13, 5}}), {{Alert::Sender, 1, 4, 5}}},
        {Alerter({{30, 7}}), {{Alert::Receiver, 0, 2, 7}}},
        {Alerter({{57, 19}}), {{Alert::ChimeVolume, 1, 0, 19}}},
        {Alerter({{27, 1}, {55, 2}, {59, 3}}), {}},
        {Alerter({{58, 200}, {54, 33}, {0, 1}}),
         {{Alert::Sender, 0, 0, 1}, {Alert::Receiver, 2, 8, 33}, {Alert::ChimeVolume, 2, 0, 200}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.report));
        // A new recorder gives each case an all-zero cache, so every non-zero byte outside the
        // reserved ones counts as a change.
        Recorder d;
        EventLog<AlerterReportArgs> log(d.State().AlerterState().OnReport());
        d.Report(cAlerter, 1, c.report);
        EXPECT_EQ(d.State().StatusReceiver().GetReportGeneration(cAlerter), 1);
        d.Take();
        EXPECT_EQ(log.Take(), c.events);
    }
}

TEST(SolvaneAlerterTest, OnlySixtyBytesForcedOrderAndThePresetBlock)
{
    Recorder d;
    auto& state = d.State().AlerterState();
    EventLog<AlerterReportArgs> log(state.OnReport());
    // The size must match exactly. Unlike the DC I/O report, one with a byte too many is refused
    // as well, and the generation stays at -1, its value before any accepted report.
    d.Report(cAlerter, 1, Bytes(59, 1));
    d.Report(cAlerter, 2, Bytes(61, 1));
    EXPECT_EQ(d.State().StatusReceiver().GetReportGeneration(cAlerter), -1);

    state.ForceUpdate();
    const auto all = log.Take();
    // 27 senders, 27 receivers and 3 chime volumes, in that order; the reserved bytes have no
    // event.
    ASSERT_EQ(all.size(), 57u);
    for (std::uint32_t k = 0; k < 27; ++k)
    {
        EXPECT_EQ(all[k], (AlerterReportArgs{Alert::Sender, static_cast<std::uint8_t>(k / 9),
                                             static_cast<std::uint8_t>(k % 9), 0}));
        EXPECT_EQ(all[27 + k], (AlerterReportArgs{Alert::Receiver, static_cast<std::uint8_t>(k / 9),
                                                  static_cast<std::uint8_t>(k % 9), 0}));
    }
    EXPECT_EQ(all[56], (AlerterReportArgs{Alert::ChimeVolume, 2, 0, 0}));

    // Byte 27 is reserved and gives no event, but its 0xAA has to come back in the preset block.
    const Bytes report = Alerter({{2, 9}, {27, 0xAA}, {40, 3}, {56, 10}});
    d.Report(cAlerter, 3, report);
    d.Take();
    // Drops the events of this report, so the checks below see just what the presets announce.
    log.Take();
    Vt::Device::Models::Impl::BlockSerialiser serialiser;
    state.SerialisePreset(serialiser);
    const auto data = serialiser.GetData();
    // Type 12 and a length of 15 words, which is the 60 bytes of the report.
    EXPECT_EQ(Bytes(data.begin(), data.begin() + 4), (Bytes{12, 0, 15, 0}));
    EXPECT_EQ(Bytes(data.begin() + 4, data.end()), report);

    // The first block equals the cache and the second is a byte short, so neither announces
    // anything.
    state.DeserialisePreset(report);
    state.DeserialisePreset(Bytes(59, 0));
    EXPECT_TRUE(log.events.empty());
    Bytes changed = report;
    changed[2] = 4;
    state.DeserialisePreset(changed);
    EXPECT_EQ(log.Take(), (Alerts{{Alert::Sender, 0, 2, 4}})) << "at once, on the calling thread";
    // The preset has already updated the cache, so the device's report of the same bytes is no
    // change.
    d.Report(cAlerter, 4, changed);
    d.Take();
    EXPECT_TRUE(log.events.empty());
}

} // namespace
