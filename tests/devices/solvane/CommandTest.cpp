// Every command of the family and of the Solvane as the datagram the device receives.
#include "devices/solvane/models/impl/Device.h"
#include "devices/solvanecommon/models/SettingsParts.h"
#include "support/DeviceDatagrams.h"
#include "support/FakeHub.h"
#include "support/MakeIdentity.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{

using namespace TestSupport;
using Devices::Solvane::Models::ICommandSender;
namespace Types = Vt::Device::Types;

struct CommandCase
{
    const char* what;
    // Works through the interface, so a case depends on nothing but the public command methods.
    std::function<void(ICommandSender&)> send;
    // Whole 32-bit words: the first byte is the command number, and unused bytes of the last word
    // are 0.
    Bytes payload; // of the one SetControl datagram sent
};

TEST(SolvaneCommandTest, EachCommandGoesOutAsItsBytes)
{
    using Op = Devices::SolvaneCommon::Models::DcInputOperation;
    // Most commands fill one word as number, index, value, 0. Negative values go out as two's
    // complement, so -7 is 0xF9. A location takes two bytes, low byte first: 1047 is 0x0417 and
    // becomes 0x17, 0x04. In the direct commands the value stands before the location, in the
    // assignments the controller does, and no controller is sent as 255. Compressor slow and
    // compressor type share command 28, with true sent as 1. A label gives its length in words in
    // the third byte: six characters are padded with zeros to two words, while four fill one word
    // exactly and get no terminator.
    const std::vector<CommandCase> cases{
        {"input gain", [](ICommandSender& s) { s.SendInputGainIndex(2, 160); }, {5, 2, 160, 0}},
        {"input mode",
         [](ICommandSender& s) { s.SendAnalogueInputMode(1, Types::AnalogueInputMode::Phantom); },
         {6, 1, 3, 0}},
        {"compressor in line mode",
         [](ICommandSender& s) { s.SendCompressorEnableInLineMode(0, true); },
         {7, 0, 1, 0}},
        {"pot volume", [](ICommandSender& s) { s.SendPotVolume(26, 29); }, {8, 26, 29, 0}},
        {"pot pan -7", [](ICommandSender& s) { s.SendPotPan(4, -7); }, {9, 4, 0xF9, 0}},
        {"button pressed",
         [](ICommandSender& s) { s.SendButtonState(3, Types::ButtonState::Pressed); },
         {10, 3, 1, 0}},
        {"button mode",
         [](ICommandSender& s) { s.SendButtonMode(5, Types::ButtonMode::Cough); },
         {11, 5, 3, 0}},
        {"pot range", [](ICommandSender& s) { s.SendPotRange(7, Types::RangeType::Limited); }, {12, 7, 1, 0}},
        {"button link",
         [](ICommandSender& s) { s.SendButtonLink(1, 2, Types::ButtonLinkEx::Reset); },
         {13, 1, 2, 4}},
        {"dc input mode", [](ICommandSender& s) { s.SendDcInputMode(3, 1); }, {14, 3, 1, 0}},
        {"dc input operation",
         [](ICommandSender& s) { s.SendDcInputOperation(2, 26, Op::MomentaryOff); },
         {15, 2, 26, 4}},
        {"dc output source", [](ICommandSender& s) { s.SendDcOutputSource(1, 5, true); }, {16, 1, 5, 1}},
        {"dc pin direction",
         [](ICommandSender& s) { s.SendDcPinDirection(0, Types::IoDirection::Out); },
         {17, 0, 1, 0}},
        {"input pairing",
         [](ICommandSender& s) { s.SendInputPairing(15, Types::ChannelPairing::Stereo); },
         {18, 15, 1, 0}},
        {"bus pairing",
         [](ICommandSender& s) { s.SendBusPairing(6, Types::ChannelPairing::Mono); },
         {19, 6, 0, 0}},
        {"direct mute: value before location",
         [](ICommandSender& s) { s.SendDirectMute(1047, Types::Mute::Muted); },
         {20, 1, 0x17, 0x04}},
        {"direct volume", [](ICommandSender& s) { s.SendDirectVolume(1035, 29); }, {0x15, 0x1D, 0x0B, 0x04}},
        {"direct pan -1", [](ICommandSender& s) { s.SendDirectPan(67, -1); }, {22, 0xFF, 67, 0}},
        {"pot assignment", [](ICommandSender& s) { s.SendPotAssignment(4, 1024); }, {23, 4, 0x00, 0x04}},
        {"button assignment of no button",
         [](ICommandSender& s) { s.SendButtonAssignment(ICommandSender::cNoController, 1023); },
         {24, 255, 0xFF, 0x03}},
        {"compressor slow", [](ICommandSender& s) { s.SendCompressorSlow(2, true); }, {28, 2, 1, 0}},
        {"pan lock", [](ICommandSender& s) { s.SendPotPanLock(1, Types::LockState::Locked); }, {30, 1, 1, 0}},
        {"gain lock",
         [](ICommandSender& s) { s.SendInputGainLock(2, Types::LockState::Locked); },
         {31, 2, 1, 0}},
        {"mode lock",
         [](ICommandSender& s) { s.SendInputModeLock(0, Types::LockState::Unlocked); },
         {32, 0, 0, 0}},
        {"alert sender", [](ICommandSender& s) { s.SendAlertSender(26, 31); }, {25, 26, 31, 0}},
        {"alert receiver", [](ICommandSender& s) { s.SendAlertReceiver(9, 0); }, {26, 9, 0, 0}},
        {"chime volume", [](ICommandSender& s) { s.SendChimeVolume(1, 19); }, {27, 1, 19, 0}},
        {"compressor type", [](ICommandSender& s) { s.SendCompressorType(0, 2); }, {28, 0, 2, 0}},
        {"compressor off when switched out",
         [](ICommandSender& s) { s.SendCompressorDisabledOnSwitchedOut(2, true); },
         {29, 2, 1, 0}},
        {"label padded to whole words",
         [](ICommandSender& s) { s.SendLabel(17, "Comm B"); },
         {193, 17, 2, 0, 'C', 'o', 'm', 'm', ' ', 'B', 0, 0}},
        {"label of four bytes",
         [](ICommandSender& s) { s.SendLabel(0, "TB 1"); },
         {193, 0, 1, 0, 'T', 'B', ' ', '1'}},
        {"restore labels and pot settings",
         [](ICommandSender& s)
         {
             namespace Parts = Devices::SolvaneCommon::Models;
             // The two parts combine to 12, sent as a 32-bit mask in a word of its own after the
             // command word, low byte first.
             s.SendRestoreDefaults(Parts::SettingsParts::Labels | Parts::SettingsParts::PotSettings);
         },
         {0x80, 0, 0, 0, 12, 0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        // A new hub for each case keeps the count of sent datagrams to this one command.
        auto hub = std::make_shared<FakeHub>();
        // The count below also relies on the device sending nothing through the hub while it is
        // constructed.
        Devices::Solvane::Models::Impl::Device device(MakeIdentity(cEp0, Vt::Common::Endpoint()), 5, hub);
        c.send(device.CommandSender());
        // Fatal on purpose: the next line reads sent[0], which doesn't exist if the command sent
        // nothing. A failure here ends the test, so the remaining cases don't run.
        ASSERT_EQ(hub->sent.size(), 1u) << c.what;
        const Bytes& datagram = hub->sent[0].bytes;
        // Byte 10 of the datagram holds the message type. It is checked apart from the payload,
        // because Payload() gives just the part that the table lists.
        EXPECT_EQ(datagram[10], WSetControl) << c.what;
        EXPECT_EQ(Payload(datagram), c.payload) << c.what;
    }
}

} // namespace
