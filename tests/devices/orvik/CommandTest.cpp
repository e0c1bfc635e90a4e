// The Orvik's own commands, and the family's as the Orvik's sender sends them, as the datagram
// the device receives.
#include "devices/orvik/models/impl/Device.h"
#include "support/DeviceDatagrams.h"
#include "support/FakeHub.h"
#include "support/MakeIdentity.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{

using namespace TestSupport;
using Devices::Orvik::Models::ICommandSender;
namespace Types = Vt::Device::Types;

// One row of the table: a name printed when the case fails, the call to make on the sender, and
// the four payload bytes expected from it.
struct CommandCase
{
    const char* what;
    std::function<void(ICommandSender&)> send;
    Bytes payload; // of the one SetControl datagram sent
};

TEST(OrvikCommandTest, EachCommandGoesOutAsItsBytes)
{
    // Numbers above 255 take two bytes, the low one first: 2394 is 0x095A and goes out as 0x5A,
    // 0x09; 2303 is 0x08FF and goes out as 0xFF, 0x08. The direct volume puts its level before the
    // number, while the pot assignment puts the pot first.
    const std::vector<CommandCase> cases{
        {"monitor source bus", [](ICommandSender& s) { s.SendMonitorSourceBusNum(2, 47); }, {25, 2, 47, 0}},
        {"monitor line out on",
         [](ICommandSender& s) { s.SendMonitorLineOutEnabled(1, true); },
         {26, 1, 1, 0}},
        {"monitor line out off",
         [](ICommandSender& s) { s.SendMonitorLineOutEnabled(0, false); },
         {26, 0, 0, 0}},
        {"test tone on", [](ICommandSender& s) { s.SendTestToneEnable(true); }, {27, 0, 1, 0}},
        {"volume lock", [](ICommandSender& s) { s.SendVolumeLock(3, 1); }, {33, 3, 1, 0}},
        // 34 is the family's end of its short commands and still a short command here.
        {"main meter index", [](ICommandSender& s) { s.SendMainMeterIndex(5); }, {34, 5, 0, 0}},
        {"pot volume +12 dB", [](ICommandSender& s) { s.SendPotVolume(23, 151); }, {8, 23, 151, 0}},
        {"direct volume of monitor 2's line output",
         [](ICommandSender& s) { s.SendDirectVolume(2394, 127); },
         {21, 127, 0x5A, 0x09}},
        {"pot assignment of a matrix node",
         [](ICommandSender& s) { s.SendPotAssignment(4, 2303); },
         {23, 4, 0xFF, 0x08}},
        {"bus pairing",
         [](ICommandSender& s) { s.SendBusPairing(23, Types::ChannelPairing::Stereo); },
         {19, 23, 1, 0}},
    };
    for (const auto& c : cases)
    {
        // Each case has its own hub and device, so the recorded datagrams are that case's alone.
        auto hub = std::make_shared<FakeHub>();
        Devices::Orvik::Models::Impl::Device device(MakeIdentity(cEp0, Vt::Common::Endpoint()), hub);
        c.send(device.CommandSender());
        // Guards the access to sent[0] below, and also shows that neither making the device nor
        // the command sends anything extra.
        ASSERT_EQ(hub->sent.size(), 1u) << c.what;
        const Bytes& datagram = hub->sent[0].bytes;
        // The operation is the byte at offset 10 of the datagram. It is checked apart from the
        // payload, which starts with the command's number.
        EXPECT_EQ(datagram[10], WSetControl) << c.what;
        EXPECT_EQ(Payload(datagram), c.payload) << c.what;
    }
}

} // namespace
