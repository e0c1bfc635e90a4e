// The local-first state model: a user's change is stored, sent and raised at once, an unchanged
// one does nothing; a report is compared field by field with the clamps and raises only what
// changed, in order; the status carries volume, temperature and meters.
#include "SpeakerTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using namespace CorlaTests;
using S = Models::SpeakerStateReportType;
using I = Models::InputChannelReportType;
using M = Models::MixChannelReportType;
using O = Models::OutputStateReportType;
using Strings = std::vector<std::string>;

// Take runs the queued work and empties the recorded codes, and TakeCommands moves its mark past
// what it has read. Both are therefore drained after the first round of calls, so that the second
// round starts from nothing and any repeat shows up.
TEST(CorlaStateModelTest, AChangeIsStoredSentAndRaisedOnceAndAnEqualOneDoesNothing)
{
    for (const auto& model : cModels)
    {
        Speaker speaker(model.model);
        auto& channels = speaker.State().ChannelsState();
        auto& speakerState = speaker.State().SpeakerState();
        // The channels object counts trims from 0 to 127, while the local state keeps them signed
        // from -64 to 63. The 40 sent here is stored as 40 - 64 = -24, which is why the two
        // getters below expect different numbers.
        channels.SendTrim(1, 40);
        speakerState.SendChannelForPriority(1, 3);
        speaker.State().OutputState().SendVolume(90);
        // One recorder listens to all three state objects, so this also checks that codes keep the
        // order of the calls across objects.
        EXPECT_EQ(speaker.Take(), (Strings{Code(I::Trims), Code(S::Priorities), Code(O::Volume)}))
            << model.name;
        EXPECT_EQ(speaker.TakeCommands().size(), 3u);
        EXPECT_EQ(channels.GetTrim(1), 40);
        EXPECT_EQ(speaker.State().LocalState().GetTrim(1), -24);
        EXPECT_EQ(speakerState.GetChannelForPriority(1), 3);
        EXPECT_EQ(speaker.State().OutputState().Volume(), 90);

        channels.SendTrim(1, 40);
        speakerState.SendChannelForPriority(1, 3);
        speaker.State().OutputState().SendVolume(90);
        // Brightness has not been set before. A new speaker's local state starts at 0, so sending
        // 0 counts as an equal value.
        speakerState.SendBrightness(0);
        EXPECT_TRUE(speaker.Take().empty()) << model.name;
        EXPECT_TRUE(speaker.TakeCommands().empty()) << model.name;
    }
}

// Run on CorlaB, the model whose reports announce these two flags. Solo-muted is set first, so
// that its clearing by the other setter can be seen.
TEST(CorlaStateModelTest, SwitchingSoloMuteableClearsSoloMutedAndRaisesBoth)
{
    Speaker speaker(Devices::CorlaB::DeviceDefs::Model);
    auto& state = speaker.State().SpeakerState();
    state.SendSoloMuted(true);
    EXPECT_EQ(speaker.Take(), Strings{Code(S::SoloMuted)});
    state.SendSoloMuteable(true);
    EXPECT_EQ(speaker.Take(), (Strings{Code(S::SoloMuteable), Code(S::SoloMuted)}));
    EXPECT_TRUE(state.SoloMuteable());
    EXPECT_FALSE(state.SoloMuted());
    // Both codes also when solo-muted was clear already; only the one command.
    speaker.TakeCommands();
    state.SendSoloMuteable(false);
    EXPECT_EQ(speaker.Take(), (Strings{Code(S::SoloMuteable), Code(S::SoloMuted)}));
    // The frame is the command id 33 with 0 for off in byte 1. Clearing solo-muted is announced on
    // the UI side but gets no frame of its own, so a listener sees two codes for one command.
    EXPECT_EQ(speaker.TakeCommands(), (std::vector<Bytes>{{33, 0, 0, 0}}));
}

// Each field is given a value other than the 0 a new speaker holds, so every comparison finds a
// change. The output volume has no code here because it arrives with the status, not with this
// report.
TEST(CorlaStateModelTest, AReportRaisesTheCodesOfWhatChangedInTheirOrder)
{
    for (const auto& model : cModels)
    {
        Speaker speaker(model.model);
        // 0x1FF sets nine flag bits, one for each flag code expected from CorlaB. The priorities
        // are 3-bit fields: 1 | (2 << 3) = 17 puts channel 1 first, channel 2 second and leaves
        // the third at 0. Mix 5 is selected at byte 27, and 0x20 at byte 28 is the bit that
        // enables that same mix.
        const auto report = ReportBytes()
                                .Flags(0x1FF)
                                .EqTypes(0x2)
                                .Priorities(1 | (2 << 3))
                                .At(10, 1)
                                .At(11, 2)
                                .At(12, 0xF0) // trim -16
                                .At(16, 5)
                                .At(20, 0x42)
                                .At(21, 1)
                                .At(22, 1)
                                .At(23, 2)
                                .At(24, 3)
                                .At(25, 1)
                                .At(26, 4)
                                .At(27, 5)
                                .At(28, 0x20)
                                .At(29, 0x01)
                                .At(30, 50)
                                .At(31, 3);
        // The order is that of the comparisons, not of the byte offsets: the selection from byte
        // 27 comes before the trims from byte 12. Channel codes come first, then output codes,
        // then speaker codes.
        Strings expected{Code(M::Selection),   Code(I::Trims),       Code(I::Delays),
                         Code(M::Enables),     Code(I::Filters),     Code(O::VolumeBoost),
                         Code(O::VolumeLimit), Code(O::MinVolume),   Code(S::PotEnable),
                         Code(S::LfCut),       Code(S::PhaseInvert), Code(S::MixSelectionEnable),
                         Code(S::DarkMode),    Code(S::MenuEnable),  Code(S::PasswordEnable)};
        // The Corla gets the same two flag bits and stores them, as the byte comparison below
        // shows, but raises no code for them.
        if (model.isCorlaB)
            expected.insert(expected.end(), {Code(S::SoloMuteable), Code(S::SoloMuted)});
        expected.insert(expected.end(),
                        {Code(S::EqType), Code(S::Priorities), Code(S::SoloDim), Code(S::MinSolo),
                         Code(S::Password), Code(S::MeterMode), Code(S::Lineup), Code(S::PowerSave),
                         Code(S::Brightness), Code(S::SpeakerGroup)});
        EXPECT_EQ(speaker.Report(1, report.bytes), expected) << model.name;
        EXPECT_EQ(speaker.State().StatusReceiver().GetReportGeneration(4), 1);
        // The whole report is now the local copy, byte for byte.
        EXPECT_EQ(
            Bytes(speaker.State().LocalState().Bytes().begin(), speaker.State().LocalState().Bytes().end()),
            report.bytes);

        // The same values again: nothing on CorlaB, only the minimum solo on the Corla.
        const Strings again = model.isCorlaB ? Strings{} : Strings{Code(S::MinSolo)};
        // The generation has to move on to 2. A report with the generation already taken is not
        // parsed, and the empty result on CorlaB would then prove nothing about the comparison.
        EXPECT_EQ(speaker.Report(2, report.bytes), again) << model.name;
        // One change: its code alone (and the Corla's minimum solo).
        auto louder = report;
        // Byte 22 is the volume boost, going from 1 to 4. As 4 is the top of its range, the clamp
        // plays no part.
        louder.At(22, 4);
        Strings boost{Code(O::VolumeBoost)};
        // The minimum solo goes after the boost because output codes precede speaker codes.
        boost.insert(boost.end(), again.begin(), again.end());
        EXPECT_EQ(speaker.Report(3, louder.bytes), boost) << model.name;
        EXPECT_TRUE(speaker.TakeCommands().empty()) << "a report sends nothing";
    }
}

// Each value lies outside its range, so each getter must return the nearest limit. The trims cover
// both ends: -100 becomes -64 and 100 becomes 63.
TEST(CorlaStateModelTest, ReportValuesAreKeptInTheirRanges)
{
    for (const auto& model : cModels)
    {
        Speaker speaker(model.model);
        const auto report = ReportBytes()
                                .EqTypes(0xFFFFFFFF)
                                .Priorities(0xFFFF)
                                .At(10, 9)
                                .At(11, 200)
                                .At(12, static_cast<std::uint8_t>(-100))
                                .At(13, 100)
                                .At(16, 60)
                                .At(21, 9)
                                .At(22, 9)
                                .At(23, 9)
                                .At(24, 9)
                                .At(25, 9)
                                .At(26, 9)
                                .At(27, 9)
                                .At(30, 200)
                                .At(31, 12);
        speaker.Report(1, report.bytes);
        const auto& local = speaker.State().LocalState();
        // Each of the eight 4-bit slots arrives as 15 and is kept as 3.
        EXPECT_EQ(local.EqTypes(), 0x33333333u) << model.name;
        // Each 3-bit priority arrives as 7 and is kept as 4. Bits 9 to 15 are dropped, so 0xFFFF
        // becomes 4 + 32 + 256 = 292.
        EXPECT_EQ(local.Priorities(), 4u | (4u << 3) | (4u << 6)) << "reserved bits cleared";
        EXPECT_EQ(local.SoloDim(), 5);
        // The limit is the last index of the model's minimum solo list: 11 entries on a Corla with
        // the default firmware 0x2700, 8 on CorlaB.
        EXPECT_EQ(local.MinSolo(), model.isCorlaB ? 7 : 10);
        EXPECT_EQ(local.GetTrim(0), -64);
        EXPECT_EQ(local.GetTrim(1), 63);
        EXPECT_EQ(local.GetDelay(0), 40);
        EXPECT_EQ(local.MeterMode(), 2);
        EXPECT_EQ(local.VolumeBoost(), 4);
        EXPECT_EQ(local.VolumeLimit(), 4);
        EXPECT_EQ(local.MinVolume(), 5);
        EXPECT_EQ(local.Lineup(), 2);
        EXPECT_EQ(local.PowerSave(), 7);
        EXPECT_EQ(local.SelectedMix(), 7);
        EXPECT_EQ(local.Brightness(), 100);
        EXPECT_EQ(local.SpeakerGroup(), 10);
        // The two stored limits land on the ends of the channels object's scale: -64 + 64 = 0 and
        // 63 + 64 = 127.
        EXPECT_EQ(speaker.State().ChannelsState().GetTrim(0), 0);
        EXPECT_EQ(speaker.State().ChannelsState().GetTrim(1), 127);
    }
}

TEST(CorlaStateModelTest, ALongReportIsTakenAndAShortOneIsAskedForAgain)
{
    for (const auto& model : cModels)
    {
        Speaker speaker(model.model);
        auto shortReport = ReportBytes().At(31, 4).bytes;
        // One byte less than the 36 of a full report. Byte 31 with the group is still present, so
        // the group staying 0 shows that a short report is dropped whole and not applied in part.
        shortReport.resize(35);
        EXPECT_TRUE(speaker.Report(7, shortReport).empty()) << model.name;
        EXPECT_EQ(speaker.State().StatusReceiver().GetReportGeneration(4), -1) << "left unconfirmed";
        EXPECT_EQ(speaker.State().SpeakerState().SpeakerGroup(), 0);

        auto longReport = ReportBytes().At(31, 4).bytes;
        longReport.push_back(9);
        // Generation 7 again, as in the short report. It is accepted because the short one left
        // the generation at -1; had that one been confirmed, this report would be skipped as
        // already taken. The 37th byte is ignored.
        speaker.Report(7, longReport);
        EXPECT_EQ(speaker.State().StatusReceiver().GetReportGeneration(4), 7);
        EXPECT_EQ(speaker.State().SpeakerState().SpeakerGroup(), 4);
        // The generation taken is not parsed again.
        EXPECT_TRUE(speaker.Report(7, ReportBytes().At(31, 6).bytes).empty());
        EXPECT_EQ(speaker.State().SpeakerState().SpeakerGroup(), 4);
    }
}

// CorlaB is used because the Corla would add a minimum solo code for each report. Two group codes
// show that each report is applied on its own; merging them would leave one code.
TEST(CorlaStateModelTest, EveryReportIsAppliedInOrderEvenWhenTheyArriveBeforeTheFirstRuns)
{
    Speaker speaker(Devices::CorlaB::DeviceDefs::Model);
    std::thread(
        [&]
        {
            // The payloads are temporaries that are gone before Take runs the queue, so queued
            // work must not refer back to them.
            speaker.State().ParseReport(4, 1, ReportBytes().At(31, 2).bytes);
            speaker.State().ParseReport(4, 2, ReportBytes().At(31, 5).bytes);
        })
        .join();
    EXPECT_EQ(speaker.Take(), (Strings{Code(S::SpeakerGroup), Code(S::SpeakerGroup)}));
    EXPECT_EQ(speaker.State().SpeakerState().SpeakerGroup(), 5);
}

// The list's length also sets the clamp, so each case sends index 9 and reads back what is stored:
// 9 fits a list of 11, while a list of 8 cuts it to 7. On the Corla, 0x2600 and 0x2601 sit on
// either side of the change to the longer list; CorlaB keeps 8 entries at both versions tried.
TEST(CorlaStateModelTest, TheMinimumSoloListFollowsTheFirmwareTheSpeakerReports)
{
    struct Case
    {
        // A reference is enough here, since cModels lives as long as the program.
        const ModelCase& model;
        std::uint32_t dfuVersion;
        std::size_t entries;
        std::string_view first;
        std::uint8_t storedOf9;
    };
    // The product directory is absent (the fake row's firmware version is 0): only the speaker's
    // own version counts.
    const std::vector<Case> cases{
        {cModels[0], 0x2600, 8, "-24 dB", 7}, {cModels[0], 0x2601, 11, "-6 dB", 9},
        {cModels[0], 0x2700, 11, "-6 dB", 9}, {cModels[1], 0x2600, 8, "-24 dB", 7},
        {cModels[1], 0x2700, 8, "-24 dB", 7},
    };
    for (const auto& c : cases)
    {
        Speaker speaker(c.model.model, c.dfuVersion);
        // Guards the premise of the test: with 0 in the directory, the 11 entries can come only
        // from the version passed to the speaker.
        ASSERT_EQ(speaker.device->DeviceInfo().DeviceIdentity().ProductInfo()->DfuVersion(), 0u);
        const auto list = speaker.State().SpeakerState().MinSolos();
        EXPECT_EQ(list.size(), c.entries) << c.model.name << " " << std::hex << c.dfuVersion;
        EXPECT_EQ(list.front(), c.first);
        speaker.Report(1, ReportBytes().At(11, 9).bytes);
        EXPECT_EQ(speaker.State().SpeakerState().MinSolo(), c.storedOf9)
            << c.model.name << " " << c.dfuVersion;
    }
}

TEST(CorlaStatusTest, VolumeTemperatureAndMetersComeFromTheStatus)
{
    Speaker speaker(Devices::Corla::DeviceDefs::Model);
    std::vector<std::int32_t> volumes;
    std::vector<std::int32_t> temperatures;
    auto& receiver = speaker.State().StatusReceiver();
    auto v = receiver.OnVolume().Subscribe([&](std::int32_t x) { volumes.push_back(x); });
    auto t = receiver.OnTemperature().Subscribe([&](std::int32_t x) { temperatures.push_back(x); });

    // Temperature is a signed byte: 0xB0 is 176, and 176 - 256 = -80. It raises no code in the
    // state objects, so only the receiver's own event shows it.
    EXPECT_EQ(speaker.Status(StatusBytes().Volume(200).Temperature(0xB0).Meter(0, 55).Meter(7, 0)),
              Strings{Code(O::Volume)});
    EXPECT_EQ(volumes, std::vector<std::int32_t>{200});
    EXPECT_EQ(temperatures, std::vector<std::int32_t>{-80});
    EXPECT_EQ(receiver.Volume(), 200);
    EXPECT_EQ(receiver.Temperature(), -80);
    // The receiver keeps the raw 200; the limit is applied where the output state takes the value
    // over.
    EXPECT_EQ(speaker.State().OutputState().Volume(), 127) << "kept to the volume range";

    // The same values again announce nothing.
    speaker.Status(StatusBytes().Volume(200).Temperature(0xB0));
    EXPECT_EQ(volumes.size(), 1u);
    EXPECT_EQ(temperatures.size(), 1u);

    // Raw meters count down from 255, so 55 reads as 255 - 55 = 200, 0 as 255 and an untouched 255
    // as 0. The second status carried silence on all eight meters, yet the first one's peaks are
    // still here: a peak is held until it is captured.
    const auto peaks = speaker.State().CaptureMeters();
    ASSERT_EQ(peaks.size(), 8u);
    EXPECT_EQ(peaks[0], 200);
    EXPECT_EQ(peaks[7], 255);
    EXPECT_EQ(peaks[1], 0);
    const auto again = speaker.State().CaptureMeters();
    EXPECT_EQ(Bytes(again.begin(), again.end()), Bytes(8, 0)) << "captured peaks are cleared";

    // After an invalidation every value is announced again.
    speaker.State().InvalidateCache();
    speaker.Status(StatusBytes().Volume(200).Temperature(0xB0));
    EXPECT_EQ(volumes.size(), 2u);
    EXPECT_EQ(temperatures.size(), 2u);
}

// Nothing has changed on these new speakers, so the codes come from the forced calls alone. They
// follow the order of the three calls, speaker, channels, output, and within each object an order
// that differs from a report's. A report leaves the output volume out, while a forced update
// includes it.
TEST(CorlaStateModelTest, ForcedUpdatesRaiseEveryCodeWithoutChangingAnything)
{
    for (const auto& model : cModels)
    {
        Speaker speaker(model.model);
        speaker.State().SpeakerState().ForceUpdate();
        speaker.State().ChannelsState().ForceUpdate();
        speaker.State().OutputState().ForceUpdate();
        Strings expected{Code(S::Brightness), Code(S::DarkMode),
                         Code(S::SoloDim),    Code(S::EqType),
                         Code(S::LfCut),      Code(S::Lineup),
                         Code(S::MenuEnable), Code(S::MeterMode),
                         Code(S::MinSolo),    Code(S::MixSelectionEnable),
                         Code(S::Password),   Code(S::PasswordEnable),
                         Code(S::PotEnable),  Code(S::PowerSave),
                         Code(S::Priorities), Code(S::SpeakerGroup)};
        if (model.isCorlaB)
            expected.insert(expected.end(), {Code(S::SoloMuteable), Code(S::SoloMuted)});
        expected.insert(expected.end(), {Code(M::Enables), Code(M::Selection), Code(I::Delays),
                                         Code(I::Filters), Code(I::Trims), Code(O::VolumeBoost),
                                         Code(O::VolumeLimit), Code(O::MinVolume), Code(O::Volume)});
        EXPECT_EQ(speaker.Take(), expected) << model.name;
        // A forced update refreshes listeners and must not write the current values back to the
        // speaker.
        EXPECT_TRUE(speaker.TakeCommands().empty());
    }
}

} // namespace
