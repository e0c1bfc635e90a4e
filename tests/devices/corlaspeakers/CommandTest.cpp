// The speakers' commands as they leave: one four-byte SetControl payload each, from the state
// objects' local-first senders, for both models.
#include "SpeakerTestSupport.h"
#include "devices/corlaspeakers/models/ProtocolDefs.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{

using namespace CorlaTests;
using Models::Impl::DeviceState;

// One row of the table: a label for the failure message, a callable that drives one sender, and
// the bytes that must leave. The callable gets the state as an argument so that the same row can
// run on a new speaker of either model.
struct CommandCase
{
    const char* what;
    std::function<void(DeviceState&)> send;
    Bytes payload;
};

// The whole list of sent commands is compared, so a sender that sends twice or adds a second
// command fails here, as does one with a wrong byte.
TEST(CorlaCommandTest, EachSenderSendsItsCommandBytes)
{
    // Byte 0 is the command number; the arguments follow, padded with zeros. Per-channel commands
    // count channels from 0: {7, 1, 35, 0} is delay 35 on CH 2. Mixes go by number, 6 for 3-4 and
    // 7 for 1-4. Trim travels as a signed byte, index minus 64: index 0 gives -64, which is 0xC0,
    // and 127 gives 63, which is 0x3F. In the priority row P3 is sent as 2 but CH 4 as 4. The
    // factory reset is the one eight-byte payload.
    const std::vector<CommandCase> cases{
        {"mix selection 1-4", [](DeviceState& s) { s.ChannelsState().SendSelectedMix(7); }, {5, 7, 0, 0}},
        {"mix enable 3-4", [](DeviceState& s) { s.ChannelsState().SendMixEnable(6, true); }, {6, 6, 1, 0}},
        {"delay CH 2", [](DeviceState& s) { s.ChannelsState().SendDelay(1, 35); }, {7, 1, 35, 0}},
        {"trim -64 (index 0)", [](DeviceState& s) { s.ChannelsState().SendTrim(2, 0); }, {8, 2, 0xC0, 0}},
        {"trim 63 (index 127)", [](DeviceState& s) { s.ChannelsState().SendTrim(3, 127); }, {8, 3, 0x3F, 0}},
        {"speech filter CH 1", [](DeviceState& s) { s.ChannelsState().SendFilter(0, true); }, {9, 0, 1, 0}},
        {"priority P3 to CH 4",
         [](DeviceState& s) { s.SpeakerState().SendChannelForPriority(2, 4); },
         {10, 2, 4, 0}},
        {"solo dim", [](DeviceState& s) { s.SpeakerState().SendSoloDim(5); }, {11, 5, 0, 0}},
        {"minimum solo", [](DeviceState& s) { s.SpeakerState().SendMinSolo(3); }, {12, 3, 0, 0}},
        {"line-up", [](DeviceState& s) { s.SpeakerState().SendLineup(2); }, {13, 2, 0, 0}},
        {"volume", [](DeviceState& s) { s.OutputState().SendVolume(100); }, {14, 100, 0, 0}},
        {"minimum volume", [](DeviceState& s) { s.OutputState().SendMinVolume(4); }, {15, 4, 0, 0}},
        {"volume limit", [](DeviceState& s) { s.OutputState().SendVolumeLimit(3); }, {16, 3, 0, 0}},
        {"volume boost", [](DeviceState& s) { s.OutputState().SendVolumeBoost(2); }, {17, 2, 0, 0}},
        {"EQ type, always slot 0", [](DeviceState& s) { s.SpeakerState().SendEqType(3); }, {18, 0, 3, 0}},
        {"LF cut", [](DeviceState& s) { s.SpeakerState().SendLfCut(true); }, {19, 1, 0, 0}},
        {"front knob", [](DeviceState& s) { s.SpeakerState().SendPotEnable(true); }, {20, 1, 0, 0}},
        {"front mix buttons",
         [](DeviceState& s) { s.SpeakerState().SendMixSelectionEnable(true); },
         {21, 1, 0, 0}},
        {"rear buttons", [](DeviceState& s) { s.SpeakerState().SendMenuEnable(true); }, {22, 1, 0, 0}},
        {"rear password", [](DeviceState& s) { s.SpeakerState().SendPasswordEnable(true); }, {23, 1, 0, 0}},
        {"password byte", [](DeviceState& s) { s.SpeakerState().SendPassword(0x5A); }, {24, 0x5A, 0, 0}},
        {"dark mode", [](DeviceState& s) { s.SpeakerState().SendDarkMode(true); }, {25, 1, 0, 0}},
        {"power save", [](DeviceState& s) { s.SpeakerState().SendPowerSave(7); }, {26, 7, 0, 0}},
        {"meter mode", [](DeviceState& s) { s.SpeakerState().SendMeterMode(2); }, {27, 2, 0, 0}},
        {"brightness", [](DeviceState& s) { s.SpeakerState().SendBrightness(80); }, {28, 80, 0, 0}},
        {"speaker group", [](DeviceState& s) { s.SpeakerState().SendSpeakerGroup(10); }, {29, 10, 0, 0}},
        {"phase invert", [](DeviceState& s) { s.SpeakerState().SendPhaseInvert(true); }, {32, 1, 0, 0}},
        {"factory reset: restore defaults of the speaker settings",
         [](DeviceState& s) { s.SpeakerState().SendFactoryReset(); },
         {0x80, 0, 0, 0, 4, 0, 0, 0}},
    };
    for (const auto& model : cModels)
    {
        for (const auto& c : cases)
        {
            // A new speaker for each row, because the senders change the local state: a value left
            // by an earlier row could otherwise alter what a later one sends.
            Speaker speaker(model.model);
            c.send(speaker.State());
            EXPECT_EQ(speaker.TakeCommands(), std::vector<Bytes>{c.payload}) << model.name << ": " << c.what;
        }
    }
}

TEST(CorlaCommandTest, SoloMuteCommandsAreCorlaBsOnly)
{
    Speaker corlaB(Devices::CorlaB::DeviceDefs::Model);
    corlaB.State().SpeakerState().SendSoloMuted(true);
    corlaB.State().SpeakerState().SendSoloMuteable(true);
    // Muted is command 34 and muteable is 33, so the expected order is that of the calls, not of
    // the numbers.
    EXPECT_EQ(corlaB.TakeCommands(), (std::vector<Bytes>{{34, 1, 0, 0}, {33, 1, 0, 0}}));

    Speaker corla(Devices::Corla::DeviceDefs::Model);
    corla.State().SpeakerState().SendSoloMuted(true);
    corla.State().SpeakerState().SendSoloMuteable(true);
    // On this model the same two calls are accepted and send nothing, so a caller need not ask
    // HasSoloMute first to keep these commands from leaving.
    EXPECT_TRUE(corla.TakeCommands().empty());
    EXPECT_TRUE(corla.Take().empty());
    EXPECT_FALSE(corla.State().SpeakerState().HasSoloMute());
}

TEST(CorlaCommandTest, OutOfRangeTrimAndVolumeGoOutAtTheirLimits)
{
    Speaker speaker(Devices::Corla::DeviceDefs::Model);
    // 300 is held to index 127 and leaves as 63 (0x3F), -5 is held to 0 and leaves as -64 (0xC0),
    // and volume 200 leaves as 127.
    speaker.State().ChannelsState().SendTrim(0, 300);
    speaker.State().ChannelsState().SendTrim(1, -5);
    speaker.State().OutputState().SendVolume(200);
    EXPECT_EQ(speaker.TakeCommands(),
              (std::vector<Bytes>{{8, 0, 0x3F, 0}, {8, 1, 0xC0, 0}, {14, 127, 0, 0}}));
    // The local state keeps the limited index, not the number passed in and not the signed byte,
    // and does so before any report from the speaker.
    EXPECT_EQ(speaker.State().ChannelsState().GetTrim(0), 127);
    EXPECT_EQ(speaker.State().ChannelsState().GetTrim(1), 0);
}

} // namespace
