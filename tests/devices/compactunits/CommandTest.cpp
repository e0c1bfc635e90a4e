// The compact units' commands as the bytes of the one SetControl datagram each sends, for the
// three models' ids and argument orders, and the numbers of their definitions.
#include "CompactTestSupport.h"
#include "devices/brennic/models/Defs.h"
#include "devices/ostrel/models/ProtocolDefs.h"
#include "devices/vennic/models/Defs.h"
#include "devices/vennic/models/ProtocolDefs.h"

#include <gtest/gtest.h>

namespace
{

using namespace CompactTests;
using Devices::CompactUnits::Models::ICommandSender;

// One row of the table: a call on the command sender and the datagrams it must cause. The model is
// held by reference and has to outlive the row.
struct CommandCase
{
    const Model& model;
    const char* what;
    std::function<void(ICommandSender&)> send;
    std::vector<Bytes> payloads; // of the SetControl datagrams sent
};

// A payload is {id, byte 1, byte 2, byte 3}. The id means something only together with the model:
// 12 is PGM mute enable on Vennic, button link on Ostrel and pot volume on Brennic.
TEST(CompactCommandTest, EachCommandIsItsModelsFourBytes)
{
    // The argument order differs by command. Modes put the index first, so SendButtonMode(2, 5)
    // gives {11, 2, 5, 0}, while volume and pan put the value first, so SendPotVolume(4, 100)
    // gives {8, 100, 4, 0}. A negative pan is sent as two's complement: -7 is 256 - 7 = 249, or
    // 0xF9. An empty list means the model lacks the command and the call must send nothing.
    const std::vector<CommandCase> cases{
        {cVennic,
         "button mode of button 2",
         [](ICommandSender& s) { s.SendButtonMode(2, 5); },
         {{11, 2, 5, 0}}},
        {cOstrel,
         "button mode of button 2",
         [](ICommandSender& s) { s.SendButtonMode(1, 5); },
         {{11, 1, 5, 0}}},
        {cBrennic,
         "button mode of button 2",
         [](ICommandSender& s) { s.SendButtonMode(2, 5); },
         {{15, 2, 5, 0}}},
        {cVennic, "pan -7 of pot 1", [](ICommandSender& s) { s.SendPotPan(1, -7); }, {{9, 0xF9, 1, 0}}},
        {cBrennic, "pan -7 of pot 1", [](ICommandSender& s) { s.SendPotPan(1, -7); }, {{13, 0xF9, 1, 0}}},
        {cVennic, "volume of pot 4", [](ICommandSender& s) { s.SendPotVolume(4, 100); }, {{8, 100, 4, 0}}},
        {cBrennic, "volume of pot 6", [](ICommandSender& s) { s.SendPotVolume(6, 127); }, {{12, 127, 6, 0}}},
        {cVennic, "press of button 3", [](ICommandSender& s) { s.SendButton(3, true); }, {{10, 1, 3, 0}}},
        {cBrennic, "release of button 0", [](ICommandSender& s) { s.SendButton(0, false); }, {{14, 0, 0, 0}}},
        {cVennic, "pot mode", [](ICommandSender& s) { s.SendPotMode(7, 1); }, {{13, 7, 1, 0}}},
        {cBrennic, "pot mode", [](ICommandSender& s) { s.SendPotMode(7, 1); }, {{16, 7, 1, 0}}},
        {cVennic,
         "PGM mute enable",
         [](ICommandSender& s) { s.SendPgmMuteEnable(1, true); },
         {{12, 1, 1, 0}}},
        {cOstrel, "button link", [](ICommandSender& s) { s.SendButtonLink(0, true); }, {{12, 0, 1, 0}}},
        {cOstrel, "no PGM mute enable", [](ICommandSender& s) { s.SendPgmMuteEnable(0, true); }, {}},
        {cVennic, "no button link", [](ICommandSender& s) { s.SendButtonLink(0, true); }, {}},
        {cVennic, "no dim amount", [](ICommandSender& s) { s.SendDim(3); }, {}},
        {cBrennic, "dim amount", [](ICommandSender& s) { s.SendDim(9); }, {{11, 9, 0, 0}}},
        {cBrennic, "no button link", [](ICommandSender& s) { s.SendButtonLink(0, true); }, {}},
        {cVennic, "mic gain", [](ICommandSender& s) { s.SendMicGain(30); }, {{5, 30, 0, 0}}},
        {cOstrel,
         "mic gain, as a byte and a word",
         [](ICommandSender& s) { s.SendMicGain(30); },
         {{5, 30, 0, 0}}},
        {cOstrel, "phantom", [](ICommandSender& s) { s.SendPhantom(true); }, {{6, 1, 0, 0}}},
        {cBrennic, "compressor slow", [](ICommandSender& s) { s.SendCompressor(true); }, {{7, 1, 0, 0}}},
        {cVennic, "gain lock", [](ICommandSender& s) { s.SendMicGainLock(true); }, {{14, 1, 0, 0}}},
        {cOstrel, "phantom lock", [](ICommandSender& s) { s.SendPhantomLock(true); }, {{15, 1, 0, 0}}},
        {cBrennic, "gain lock", [](ICommandSender& s) { s.SendMicGainLock(true); }, {{17, 1, 0, 0}}},
        {cBrennic, "phantom lock off", [](ICommandSender& s) { s.SendPhantomLock(false); }, {{18, 0, 0, 0}}},
    };
    for (const auto& c : cases)
    {
        // A new unit for each case, so Sent() holds nothing from the case before.
        Unit unit(c.model);
        c.send(unit.device->CommandSender());
        // Comparing the whole list also catches a datagram too many. EXPECT lets the remaining
        // cases run, and the message names the model and command that failed.
        EXPECT_EQ(unit.Sent(), c.payloads) << c.model.name << ": " << c.what;
    }
}

// Goes through the UI state and not the command sender, so it also covers the step from a pan
// index to the pot number on the wire.
TEST(CompactCommandTest, OstrelsSidetonePanGoesOutAsPotThree)
{
    Unit unit(cOstrel);
    unit.device->DeviceState().UiState().SendPan(3, 3);
    // Id 9 carries the pan value and then the pot. Ostrel's simulated firmware stores a pan only
    // for pot 3.
    EXPECT_EQ(unit.Sent(), (std::vector<Bytes>{{9, 3, 3, 0}}));
    EXPECT_EQ(unit.device->DeviceState().UiState().GetPan(3), 3);
    unit.device->DeviceState().UiState().SendPan(0, 3);
    // Sent() returns just what was sent since the last call; the datagram checked above would
    // otherwise still be in the list.
    EXPECT_TRUE(unit.Sent().empty()) << "the cue pot has no pan";
}

TEST(CompactCommandTest, MeterPointsAndMixerLocations)
{
    using Devices::Vennic::PotFunction;
    using VennicProtocol = Devices::Vennic::Models::ProtocolDefs;
    // The cue pots have consecutive meters, Cue1 at 8 up to Cue4 at 11, but the other pots follow
    // no such order.
    EXPECT_EQ(VennicProtocol::GetMeterIndex(PotFunction::Cue1), 8);
    EXPECT_EQ(VennicProtocol::GetMeterIndex(PotFunction::Cue4), 11);
    EXPECT_EQ(VennicProtocol::GetMeterIndex(PotFunction::Hp), 2);
    EXPECT_EQ(VennicProtocol::GetMeterIndex(PotFunction::Sidetone), 13);
    EXPECT_EQ(VennicProtocol::GetMeterIndex(PotFunction::Aux), 12);
    EXPECT_EQ(VennicProtocol::GetMeterIndex(PotFunction::Background), 14);
    // The order of the entries matters as well as their values. The largest, 16, is the last of
    // the 17 meters in the simulated status block.
    EXPECT_EQ(Devices::Ostrel::Models::ProtocolDefs::MeterIndices,
              (std::array<std::int32_t, 5>{0, 2, 8, 9, 16}));

    using Vennic = Devices::Vennic::Models::Defs;
    // A location counts through the buses of one input before going on to the next. Vennic has a
    // step of 7 per input: 8 * 7 + 6 = 62, and back again 62 / 7 = 8 with remainder 6.
    EXPECT_EQ(Vennic::ToLocation(8, 6), 62);
    EXPECT_EQ(Vennic::ToBus(62), 6);
    EXPECT_EQ(Vennic::ToInput(62), 8);
    EXPECT_EQ(Vennic::cHpVolumeLocation, 64);
    using Brennic = Devices::Brennic::Models::Defs;
    // Brennic's step is 8: 9 * 8 + 7 = 79. A location from one model therefore gives the wrong bus
    // and input on the other.
    EXPECT_EQ(Brennic::ToLocation(9, 7), 79);
    EXPECT_EQ(Brennic::ToBus(79), 7);
    EXPECT_EQ(Brennic::ToInput(79), 9);
}

TEST(CompactCommandTest, LabelsOfVennicAndOstrel)
{
    using Devices::Vennic::DeviceDefs;
    EXPECT_EQ(DeviceDefs::PotNames[4], "Master");
    EXPECT_EQ(DeviceDefs::PotNames[7], "IS");
    // The first pot and the first button must keep the same label, so a change to one has to be
    // made in both arrays.
    EXPECT_EQ(DeviceDefs::PotNames[0], DeviceDefs::ButtonNames[0]);
    EXPECT_EQ(Devices::Ostrel::DeviceDefs::ChannelNames[3], "FB");
    // The sidetone is index 4 among the channel names, while its pan is sent with index 3, so the
    // two numberings cannot be swapped.
    EXPECT_EQ(Devices::Ostrel::DeviceDefs::ChannelNames[4], "Sidetone");
}

} // namespace
