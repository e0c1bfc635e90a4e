// Command bytes as they leave the input units, and what each model's device declares.
#include "InputUnitTestSupport.h"
#include "devices/tarninputs/InputUnitModels.h"
#include "devices/tarninputs/models/ProtocolDefs.h"
#include "vt/device/models/protocol/SettingsParts.h"

#include <gtest/gtest.h>

namespace
{

using namespace TestSupport;
using Vt::Device::Types::AdcFilter;
using Vt::Device::Types::AnalogueInputMode;
namespace TarnInputs = Devices::TarnInputs;

// One device with a hub of its own, so the commands of two units in the same test never mix.
template <typename TDevice> struct Unit
{
    std::shared_ptr<FakeHub> hub = std::make_shared<FakeHub>();
    // The hub must stay declared above the device: members are initialised in that order, and this
    // initialiser already uses it.
    TDevice device{MakeIdentity(cEp0, Vt::Common::Endpoint()), hub};

    // The SetControl payloads sent since the last call.
    std::vector<Bytes> Sent()
    {
        std::vector<Bytes> payloads;
        for (const auto& s : hub->sent)
        {
            // Any datagram other than a SetControl fails here, so the tests also prove that
            // nothing else left the device.
            EXPECT_EQ(s.bytes[10], WSetControl);
            // The 16-bit little-endian length at offset 8 counts the whole datagram, header
            // included.
            EXPECT_EQ(Le16(s.bytes, 8), s.bytes.size());
            payloads.push_back(Payload(s.bytes));
        }
        // Cleared so that the next call returns only later commands.
        hub->sent.clear();
        return payloads;
    }
};

TEST(InputUnitCommandTest, GainAndModeGoToOneChannel)
{
    Unit<InputUnitTests::TarnBDevice> unit;
    auto& sender = unit.device.CommandSender();
    // A new sender has no master channel, which -1 stands for.
    EXPECT_EQ(sender.MasterChannel(), -1);

    // Each command is four bytes: the command, the channel counted from 0, the value and a zero.
    // Gain 9 on channel 1 becomes 5, 1, 9, 0, and Phantom on channel 3 becomes 6, 3, 3, 0.
    sender.SendInputGainIndex(1, 9);
    sender.SendAnalogueInputMode(3, AnalogueInputMode::Phantom);
    sender.SendInputGainIndex(0, 17); // no master channel: channel 1 acts alone
    EXPECT_EQ(unit.Sent(), (std::vector<Bytes>{{5, 1, 9, 0}, {6, 3, 3, 0}, {5, 0, 17, 0}}));
}

TEST(InputUnitCommandTest, MasterChannelSendsOnePacketForAllChannels)
{
    Unit<InputUnitTests::TarnCDevice> tarnC;
    tarnC.device.CommandSender().SetMasterChannel(0);
    tarnC.device.CommandSender().SendInputGainIndex(0, 12);
    // Channel 0 being the master changes nothing for the others: this goes out as its own packet
    // with one command.
    tarnC.device.CommandSender().SendInputGainIndex(3, 4); // not the master: alone
    const Bytes all{5, 0, 12, 0, 5, 1, 12, 0, 5, 2, 12, 0, 5, 3, 12, 0,
                    5, 4, 12, 0, 5, 5, 12, 0, 5, 6, 12, 0, 5, 7, 12, 0};
    // Two packets: the first carries eight commands of four bytes, 32 in all, with the gain
    // repeated for channels 0 to 7.
    EXPECT_EQ(tarnC.Sent(), (std::vector<Bytes>{all, {5, 3, 4, 0}}));

    Unit<InputUnitTests::TarnBDevice> tarnB;
    tarnB.device.CommandSender().SetMasterChannel(0);
    tarnB.device.CommandSender().SendAnalogueInputMode(0, AnalogueInputMode::Mic);
    // The input mode follows the master in the same way, here for the four channels of this model.
    EXPECT_EQ(tarnB.Sent(), (std::vector<Bytes>{{6, 0, 2, 0, 6, 1, 2, 0, 6, 2, 2, 0, 6, 3, 2, 0}}));

    Unit<InputUnitTests::TarnADevice> tarnA;
    tarnA.device.CommandSender().SetMasterChannel(0);
    tarnA.device.CommandSender().SendInputGainIndex(0, 6);
    EXPECT_EQ(tarnA.Sent(), (std::vector<Bytes>{{5, 0, 6, 0, 5, 1, 6, 0}}));

    // Setting -1 ends the grouping at once: the same call now reaches channel 0 alone.
    tarnA.device.CommandSender().SetMasterChannel(-1);
    tarnA.device.CommandSender().SendInputGainIndex(0, 6);
    EXPECT_EQ(tarnA.Sent(), (std::vector<Bytes>{{5, 0, 6, 0}}));
}

TEST(InputUnitCommandTest, RestoreDefaultsCarriesTheChannelsPart)
{
    Unit<InputUnitTests::TarnADevice> unit;
    namespace Protocol = Vt::Device::Models::Protocol;
    unit.device.CommandSender().SendRestoreDefaults(Protocol::SettingsParts::Device |
                                                    Protocol::SettingsParts::ChannelNames |
                                                    TarnInputs::Models::SettingsPart::Channels);
    // The three parts travel as one mask, 7 in the fifth byte, after the command's own four bytes.
    EXPECT_EQ(unit.Sent(), (std::vector<Bytes>{{128, 0, 0, 0, 7, 0, 0, 0}}));
}

TEST(InputUnitDeviceTest, DeviceInfoOfEachModel)
{
    const std::vector<AdcFilter> filters{AdcFilter::Normal, AdcFilter::Short, AdcFilter::Slow,
                                         AdcFilter::SlowShort};
    Unit<InputUnitTests::TarnADevice> a;
    Unit<InputUnitTests::TarnBDevice> b;
    Unit<InputUnitTests::TarnCDevice> c;
    Unit<InputUnitTests::TarnCLegacyDevice> legacy;
    // Pairs each model's information with its channel count. The pointers refer into the units
    // above, which must outlive the loop.
    const std::vector<std::pair<const Vt::Device::Models::DeviceInfo*, std::uint32_t>> infos{
        {&a.device.DeviceInfo(), 2},
        {&b.device.DeviceInfo(), 4},
        {&c.device.DeviceInfo(), 8},
        {&legacy.device.DeviceInfo(), 8}};
    for (const auto& [info, n] : infos)
    {
        // Input units only transmit to the network, so there are no receive channels, and the
        // lists for DAC filters, sample rates and clock sources stay empty.
        EXPECT_EQ(info->NumDanteRxChannels(), 0u);
        EXPECT_EQ(info->NumDanteTxChannels(), n);
        EXPECT_EQ(info->AdcFilters(), filters);
        EXPECT_TRUE(info->DacFilters().empty());
        EXPECT_TRUE(info->SrateChoices().empty());
        EXPECT_TRUE(info->ClockSourceChoices().empty());
    }
    // One capture meter for each channel, sized when the device is built and before any status
    // arrives.
    EXPECT_EQ(a.device.DeviceState().CaptureMeters().size(), 2u);
    EXPECT_FALSE(c.device.DeviceInfo().IsLegacyPresets());
    EXPECT_FALSE(c.device.DeviceInfo().TransportParams().IsLegacy());
    // The legacy device has the same eight channels and filters as the current one, and differs
    // here in its presets and its transport.
    EXPECT_TRUE(legacy.device.DeviceInfo().IsLegacyPresets());
    EXPECT_TRUE(legacy.device.DeviceInfo().TransportParams().IsLegacy());
    EXPECT_EQ(c.device.DeviceState().CaptureMeters().size(), 8u);
    // Building a device does not start it.
    EXPECT_FALSE(c.device.IsRunning());
}

TEST(InputUnitDeviceTest, PresetFactoryOffersNoPartOfItsOwn)
{
    InputUnitTests::InputUnitPresets presets(std::make_shared<FakeProductInfo>());
    EXPECT_EQ(presets.ProductName(), "TARNA");
    EXPECT_EQ(presets.Version(), 1u);
    EXPECT_TRUE(presets.Descriptors().empty()) << "the framework's audio settings and channel names only";
    const auto empty = presets.CreateEmpty();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->Name().empty());
    // Even with every bit of the mask set there is no selection, because an empty preset has no
    // part to offer.
    EXPECT_FALSE(empty->GetSelectedParts(0xFFFFFFFFu, 0).has_value());
}

} // namespace
