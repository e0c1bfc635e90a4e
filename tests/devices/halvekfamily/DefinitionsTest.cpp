// What the two Halvek models declare: channel counts and tables per product, the game source
// texts, the formatters' texts, and every command as the bytes on the wire.
#include "HalvekTestSupport.h"
#include "devices/halvek/Controller.h"
#include "devices/halvekmx/Controller.h"
#include "support/FakeDeviceDescriptor.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{

using namespace HalvekTests;
using Devices::Halvek::DeviceDefs;
using Family::Models::ICommandSender;
using Family::Types::EncoderId;
using Family::Types::HpOutput;
using Family::Types::MicInput;
using Family::Types::TalkButtonId;
using HIn = Devices::Halvek::Types::MixerInput;
using MxIn = Devices::HalvekMx::Types::MixerInput;
using MxDefs = Devices::HalvekMx::DeviceDefs;
using Vt::Device::Types::ChannelPairing;

// The product id alone picks the channel counts and the name and meter tables; the Halvek products
// share one device class.
TEST(HalvekDefinitionsTest, Product111HasSixteenChannelsAndItsTablesOtherIdsEight)
{
    Station<HalvekModel> halvek16;
    EXPECT_EQ(halvek16.device.DeviceInfo().NumDanteRxChannels(), 16u);
    EXPECT_EQ(halvek16.device.DeviceInfo().NumDanteTxChannels(), 16u);
    // Same model type with another product id, which halves the Dante channels in both directions.
    Station<HalvekModel> halvek8(Vt::Products::ProductIds::Halvek8);
    EXPECT_EQ(halvek8.device.DeviceInfo().NumDanteRxChannels(), 8u);
    EXPECT_EQ(halvek8.device.DeviceInfo().NumDanteTxChannels(), 8u);
    Station<HalvekMxModel> mx;
    EXPECT_EQ(mx.device.DeviceInfo().NumDanteRxChannels(), 32u);
    EXPECT_EQ(mx.device.DeviceInfo().NumDanteTxChannels(), 32u);
    EXPECT_EQ(mx.device.DeviceInfo().AdcFilters().size(), 2u);
    EXPECT_EQ(mx.device.DeviceInfo().DacFilters().size(), 3u);

    // One mixer input with its name and meter index on product 111 and on product 122.
    struct Row
    {
        HIn input;
        const char* name111;
        std::uint32_t meter111;
        const char* name122;
        std::uint32_t meter122;
    };
    // An input that a product lacks has an empty name and meter 0. Meter 0 alone proves nothing,
    // since Mic has it too. On 111, DIN n has meter 39 + n, and a stereo pair takes its first
    // channel's: DIN1-2 is 40, DIN15-16 is 54. On 122, Referee is 4 after Team 2 and not 6, as
    // Team 5 and Team 6 have no meter there. The last row is a value past the inputs.
    for (const auto& r : std::vector<Row>{{HIn::Mic, "Mic", 0, "Mic", 0},
                                          {HIn::Noise, "", 0, "", 0},
                                          {HIn::GameLR, "DIN1-2 Game", 40, "Game", 32},
                                          {HIn::Team2, "DIN4 Team 2", 43, "Team 2", 35},
                                          {HIn::Team5, "DIN7 Team 5", 46, "", 0},
                                          {HIn::Team6, "DIN8 Team 6", 47, "", 0},
                                          {HIn::Referee, "DIN10 Referee", 49, "Referee", 39},
                                          {HIn::Extra1, "DIN11 Extra 1", 50, "", 0},
                                          {HIn::Extra4LR, "DIN15-16 Extra 4", 54, "", 0},
                                          {static_cast<HIn>(22), "", 0, "", 0}})
    {
        EXPECT_EQ(DeviceDefs::GetName(r.input, 111), r.name111) << static_cast<int>(r.input);
        EXPECT_EQ(DeviceDefs::GetMeterIndex(r.input, 111), r.meter111) << static_cast<int>(r.input);
        EXPECT_EQ(DeviceDefs::GetName(r.input, 122), r.name122) << static_cast<int>(r.input);
        EXPECT_EQ(DeviceDefs::GetMeterIndex(r.input, 122), r.meter122) << static_cast<int>(r.input);
    }
    EXPECT_EQ(MxDefs::GetName(MxIn::Noise), "Noise");
    // The generated signals have names on the HalvekMx but no meter of their own, so they give 0.
    EXPECT_EQ(MxDefs::GetMeterIndex(MxIn::Noise), 0u);
    EXPECT_EQ(MxDefs::GetMeterIndex(MxIn::Gen1000Hz), 0u);
    EXPECT_EQ(MxDefs::GetMeterIndex(MxIn::Gen750Hz), 0u);
    EXPECT_EQ(MxDefs::GetName(MxIn::Extra4LR), "DIN31-32 Extra 4");
    EXPECT_EQ(MxDefs::GetMeterIndex(MxIn::Extra4LR), 82u);
    // A value past the last input gives an empty text and does not fail.
    EXPECT_EQ(MxDefs::GetName(static_cast<MxIn>(29)), "");

    // The LR inputs are stereo and the others tried here mono, on both models.
    EXPECT_EQ(DeviceDefs::GetPairing(HIn::GameLR), ChannelPairing::Stereo);
    EXPECT_EQ(MxDefs::GetPairing(MxIn::GameLR), ChannelPairing::Stereo);
    EXPECT_EQ(DeviceDefs::GetPairing(HIn::Extra1), ChannelPairing::Mono);
    EXPECT_EQ(MxDefs::GetPairing(MxIn::Extra1), ChannelPairing::Mono);
    EXPECT_EQ(MxDefs::GetPairing(MxIn::Usb1LR), ChannelPairing::Stereo);
    EXPECT_EQ(MxDefs::GetPairing(MxIn::Gen750Hz), ChannelPairing::Mono);

    using HSource = Devices::Halvek::Types::GameSource;
    using MxSource = Devices::HalvekMx::Types::GameSource;
    EXPECT_EQ(DeviceDefs::GetName(HSource::Sdi), "SDI In");
    EXPECT_EQ(DeviceDefs::GetName(HSource::AuxIn), "Aux In");
    // A game source number outside the list also gives an empty text.
    EXPECT_EQ(MxDefs::GetName(static_cast<MxSource>(4)), "");
    EXPECT_EQ(MxDefs::GetName(MxSource::Usb), "USB");
}

TEST(HalvekDefinitionsTest, FormattersShowTheirTexts)
{
    // The lowest value, -70, reads as off; above it the text is the value plus 70, so -69 is 1 dB
    // and -20 is 50 dB.
    EXPECT_EQ(DeviceDefs::NoiseReductionFormatter().Format(-70), "Off");
    EXPECT_EQ(DeviceDefs::NoiseReductionFormatter().Format(-69), "1 dB");
    EXPECT_EQ(DeviceDefs::NoiseReductionFormatter().Format(-20), "50 dB");
    // The pot works with an index, not with dB: the text is the index minus 8, so 0 is -8.0 and
    // the last index, 71, is 63.0.
    EXPECT_EQ(DeviceDefs::MicGainPotFormatter().Format(0), "-8.0");
    EXPECT_EQ(DeviceDefs::MicGainPotFormatter().Format(71), "63.0");
    EXPECT_EQ(DeviceDefs::MicGainPotFormatter().MaxIndex(), 71);
    EXPECT_EQ(DeviceDefs::VolumePotFormatter().Format(50), "50 %");
    EXPECT_EQ(DeviceDefs::VolumePotFormatter().Format(100), "100 %");
    EXPECT_EQ(DeviceDefs::PanFormatter().Format(-6), "-6");
    EXPECT_EQ(DeviceDefs::PanFormatter().Format(6), "6");
    // One formatter per kind, shared by both models.
    EXPECT_EQ(&DeviceDefs::PanFormatter(), &MxDefs::PanFormatter());
}

// One command with its label for failures, the call that sends it and the bytes expected from each
// model.
struct CommandCase
{
    const char* what;
    std::function<void(ICommandSender&)> send;
    Bytes halvek;
    Bytes halvekMx;
};

// Uses a new station for each command, so nothing sent or changed earlier can affect the bytes.
// The size check does not stop the test, so the empty case returns no bytes, and the caller's
// comparison then fails under the same label.
template <typename TModel> Bytes SendOne(const CommandCase& c)
{
    Station<TModel> station;
    c.send(station.device.CommandSender());
    const auto sent = station.Sent();
    EXPECT_EQ(sent.size(), 1u) << c.what;
    return sent.empty() ? Bytes{} : sent[0];
}

// Byte 0 is the command number, arguments follow, and unused bytes stay zero. Both models send the
// same bytes for everything in this table; the mixer volume has its own test because its input
// number differs by model.
TEST(HalvekCommandTest, EveryCommandIsOneFourBytePacket)
{
    // Some arguments choose a target before the value: command 11 serves headphone (0) and headset
    // (1), so headset source 3 is 11, 1, 3. A negative pan travels as a two's complement byte: -6
    // is 256 - 6 = 250, or 0xFA. On/off commands such as 26 to 28 leave byte 1 at zero and carry
    // the state in byte 2.
    const std::vector<CommandCase> cases{
        {"mic gain", [](ICommandSender& s) { s.SendMicGain(42); }, {5, 42, 0, 0}, {5, 42, 0, 0}},
        {"nominal gain", [](ICommandSender& s) { s.SendNominalMicGain(3); }, {6, 3, 0, 0}, {6, 3, 0, 0}},
        {"mic power",
         [](ICommandSender& s) { s.SendMicPower(MicInput::Headset, true); },
         {7, 1, 1, 0},
         {7, 1, 1, 0}},
        {"compressor",
         [](ICommandSender& s) { s.SendCompressorMode(Family::Types::CompressorMode::Heavy); },
         {8, 2, 0, 0},
         {8, 2, 0, 0}},
        {"game source", [](ICommandSender& s) { s.SendGameSource(4); }, {9, 4, 0, 0}, {9, 4, 0, 0}},
        {"mic select",
         [](ICommandSender& s) { s.SendMicSelect(MicInput::Xlr); },
         {10, 0, 0, 0},
         {10, 0, 0, 0}},
        {"headphone source",
         [](ICommandSender& s) { s.SendHpSourceSelect(2); },
         {11, 0, 2, 0},
         {11, 0, 2, 0}},
        {"headset source", [](ICommandSender& s) { s.SendHsSourceSelect(3); }, {11, 1, 3, 0}, {11, 1, 3, 0}},
        {"headset volume",
         [](ICommandSender& s) { s.SendHpVolume(HpOutput::Headset, 77); },
         {12, 1, 77, 0},
         {12, 1, 77, 0}},
        {"encoder volume",
         [](ICommandSender& s) { s.SendPotVolume(EncoderId::Me, 64); },
         {13, 2, 64, 0},
         {13, 2, 64, 0}},
        {"encoder pan",
         [](ICommandSender& s) { s.SendPotPan(EncoderId::Team, -6); },
         {14, 1, 0xFA, 0},
         {14, 1, 0xFA, 0}},
        {"mixer pan", [](ICommandSender& s) { s.SendMixerPan(2, 9, 5); }, {16, 2, 9, 5}, {16, 2, 9, 5}},
        {"button",
         [](ICommandSender& s) { s.SendButton(TalkButtonId::Team, true); },
         {18, 1, 1, 0},
         {18, 1, 1, 0}},
        {"button mode",
         [](ICommandSender& s) { s.SendButtonMode(TalkButtonId::Me, 3, true); },
         {19, 0, 3, 1},
         {19, 0, 3, 1}},
        {"role", [](ICommandSender& s) { s.SendRole(2); }, {20, 2, 0, 0}, {20, 2, 0, 0}},
        {"player id", [](ICommandSender& s) { s.SendPlayerId(6); }, {21, 6, 0, 0}, {21, 6, 0, 0}},
        {"team id", [](ICommandSender& s) { s.SendTeamId(1); }, {22, 1, 0, 0}, {22, 1, 0, 0}},
        {"logic locks",
         [](ICommandSender& s) { s.SendLogicUiLock(0xC7); },
         {23, 0xC7, 0, 0},
         {23, 0xC7, 0, 0}},
        {"system locks",
         [](ICommandSender& s) { s.SendSystemUiLock(0x0F); },
         {24, 0x0F, 0, 0},
         {24, 0x0F, 0, 0}},
        {"noise reduction",
         [](ICommandSender& s) { s.SendNoiseReductionDb(33); },
         {25, 33, 0, 0},
         {25, 33, 0, 0}},
        {"high-pass filter",
         [](ICommandSender& s) { s.SendMicHpfEnable(true); },
         {26, 0, 1, 0},
         {26, 0, 1, 0}},
        {"swap", [](ICommandSender& s) { s.SendHpSwap(true); }, {27, 0, 1, 0}, {27, 0, 1, 0}},
        {"USB-Ethernet",
         [](ICommandSender& s) { s.SendUsbEtherEnable(false); },
         {28, 0, 0, 0},
         {28, 0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(SendOne<HalvekModel>(c), c.halvek) << c.what;
        EXPECT_EQ(SendOne<HalvekMxModel>(c), c.halvekMx) << c.what;
    }
}

// The same named input has a different number on each model, so code that shares numbers between
// the models would move the wrong fader.
TEST(HalvekCommandTest, AMixerVolumeNamesTheModelsBusAndInput)
{
    // Bus Game for input Team2: input 11 on the Halvek, 18 on the HalvekMx.
    Station<HalvekModel> halvek;
    // The bus must be set first: SendVolume takes only the input and the volume, and the bus in
    // the packet comes from the matrix state.
    halvek.State().MatrixState().SetCurrentBus(
        static_cast<std::uint8_t>(Devices::Halvek::Types::MixerBus::Game));
    halvek.State().MatrixState().SendVolume(static_cast<std::uint8_t>(HIn::Team2), 60);
    // Command 15, bus 1, input 11, volume 60.
    EXPECT_EQ(halvek.Sent(), (std::vector<Bytes>{{15, 1, 11, 60}}));

    Station<HalvekMxModel> mx;
    mx.State().MatrixState().SetCurrentBus(
        static_cast<std::uint8_t>(Devices::HalvekMx::Types::MixerBus::Game));
    mx.State().MatrixState().SendVolume(static_cast<std::uint8_t>(MxIn::Team2), 60);
    // Bus Game is 1 here as well; only the input number changes, to 18.
    EXPECT_EQ(mx.Sent(), (std::vector<Bytes>{{15, 1, 18, 60}}));
}

// A controller builds its device from a discovered descriptor: identity and demonstration flag are
// carried over, and the product id decides the channel counts.
TEST(HalvekCommandTest, CreateDeviceCarriesTheDescriptorAndItsDemonstrationFlag)
{
    auto descriptor = std::make_shared<TestSupport::FakeDeviceDescriptor>(0xABCDull, "Bench 7", 162);
    // The product information is replaced by hand so that the controller finds the HalvekMx
    // product id in it.
    descriptor->m_productInfo = std::make_shared<TestSupport::FakeProductInfo>("HALVEK MX", 162);
    auto device = Devices::HalvekMx::Controller::CreateDevice(descriptor, {});
    ASSERT_NE(device, nullptr);
    // The flag was not touched in this test, so it comes from the fake descriptor's own default.
    EXPECT_TRUE(device->DeviceInfo().DeviceIdentity().IsFake());
    EXPECT_EQ(device->DeviceInfo().DeviceIdentity().FriendlyName(), "Bench 7");
    EXPECT_EQ(device->DeviceInfo().NumDanteRxChannels(), 32u);
    EXPECT_EQ(device->Layout().numMixerBuses, 15u);

    // Reuses the descriptor with another product, and the device created from it has the eight
    // channels of that smaller model.
    descriptor->m_productInfo = std::make_shared<TestSupport::FakeProductInfo>("HALVEK", 122);
    auto halvek = Devices::Halvek::Controller::CreateDevice(descriptor, {});
    EXPECT_EQ(halvek->DeviceInfo().NumDanteRxChannels(), 8u);
    // A missing descriptor is refused with an exception and not with a null device.
    EXPECT_THROW(Devices::Halvek::Controller::CreateDevice(nullptr, {}), std::invalid_argument);
}

} // namespace
