// The operation page's panel view models over both models, as the page makes them: the mic
// input (headset selection, the noise reduction's sign, the locks), the talk output (presses and
// LEDs), the game source name, and the mix channel strip (tables per product, the mask filter).
#include "HalvekTestSupport.h"
#include "devices/halvekfamily/models/impl/DeviceSettings.h"
#include "devices/halvekfamily/viewmodels/impl/DisplayOptionsVm.h"
#include "devices/halvekfamily/viewmodels/operation/impl/FunctionVm.h"
#include "devices/halvekfamily/viewmodels/operation/impl/MixChannelVm.h"
#include "support/MemoryStorage.h"
#include "support/PlainProtector.h"
#include "support/PropertyLog.h"
#include "support/RecordingNavigator.h"

#include <gtest/gtest.h>

namespace
{

using namespace HalvekTests;
using Family::Types::MicInput;
using Vt::Device::Types::ChannelPairing;
using Names = std::vector<std::string>;

// A station, the page over it and, through the page, its panels: the tests take references to view
// models that the page hands out, so those are valid only while this object lives. As page is
// built from the other three members, it has to stay declared last.
template <typename TModel> struct PanelVms
{
    // The product id defaults to the model's own; the device is lent to the page by a pointer
    // without ownership.
    explicit PanelVms(std::uint32_t productId = TModel::cProductId)
        : station(productId),
          page(std::shared_ptr<Family::Models::IDevice>(std::shared_ptr<void>(), &station.device), options,
               navigator)
    {
    }

    Station<TModel> station;
    Family::ViewModels::Impl::DisplayOptionsVm options{std::make_shared<Family::Models::Impl::DeviceSettings>(
        std::make_shared<TestSupport::MemoryStorage>(), std::make_shared<TestSupport::PlainProtector>())};
    TestSupport::RecordingNavigator navigator;
    Family::ViewModels::Operation::Impl::FunctionVm page;
};

template <typename T> class HalvekPanelVmTest : public ::testing::Test
{
};
using Models = ::testing::Types<HalvekModel, HalvekMxModel>;
TYPED_TEST_SUITE(HalvekPanelVmTest, Models);

TYPED_TEST(HalvekPanelVmTest, TheMicPanelFollowsTheSelectedInputAndSendsItsSettings)
{
    PanelVms<TypeParam> p;
    auto& mic = p.page.MicInputVm();
    EXPECT_EQ(mic.MeterIndex(), 0u);
    // XLR with phantom on and gain 30; the headset's bias off and gain 40.
    p.station.Report(4, 1, System(0x01, 0, 45, {30, 40, 30, 40}));
    // The log is made before the view is loaded because loading is itself expected to announce the
    // values, once each.
    TestSupport::PropertyLog log(mic);
    mic.OnViewLoaded();
    EXPECT_EQ(log.Count("GainIndex"), 1u) << "loading asks the state for its values";
    EXPECT_EQ(log.Count("MicSelectionLock"), 1u);
    EXPECT_EQ(mic.MicPowerText(), "Phantom");
    EXPECT_TRUE(mic.Phantom());
    EXPECT_EQ(mic.GainIndex(), 30);
    // The report carries the noise reduction as a positive 45 and the panel shows it negated, as
    // -45.
    EXPECT_EQ(mic.NoiseReductionLevel(), -45);

    log.names.clear();
    mic.SetMicInput(MicInput::Headset);
    // Power text, phantom and gain belong to the selected input, so a switch announces them along
    // with the selection. The comparison is of the exact sequence, with nothing further announced.
    EXPECT_EQ(log.names, (Names{"MicInput", "MicPowerText", "Phantom", "GainIndex"}));
    EXPECT_EQ(mic.MicPowerText(), "5V Bias");
    EXPECT_FALSE(mic.Phantom()) << "the headset's bias";
    EXPECT_EQ(mic.GainIndex(), 40) << "the headset's gain";

    // With the headset selected, this switches the headset's bias: the command is {7, 1, 1, 0},
    // with input 1 and then on. The leading 7 of OnGainChanged and 3 of SetNoiseReductionLevel do
    // not appear in the commands sent.
    mic.SetPhantom(true);
    mic.OnGainChanged(7, 50);
    mic.SetNoiseReductionLevel(3, -45);
    mic.SetNoiseReductionLevel(3, -70);
    mic.SetCompressorMode(2);
    mic.SetHpfEnable(true);
    // Sent hands over what has gathered since it was last called, so the list begins with the {10,
    // 1, 0, 0} of the input selection above.
    EXPECT_EQ(p.station.Sent(), (std::vector<Bytes>{{10, 1, 0, 0},
                                                    {7, 1, 1, 0},
                                                    {5, 50, 0, 0},
                                                    {25, 0, 0, 0}, // 70 dB is off
                                                    {8, 2, 0, 0},
                                                    {26, 0, 1, 0}}))
        << "-45 is already held, so only -70 goes out";
    // The command carried 0, yet the panel still reads -70, the level that stands for off.
    EXPECT_EQ(mic.NoiseReductionLevel(), -70);

    log.names.clear();
    mic.SetGainLock(true);
    // Setting one lock announces all three names, though the phantom lock keeps its value.
    EXPECT_EQ(log.names, (Names{"GainLock", "PhantomLock", "MicSelectionLock"}));
    EXPECT_TRUE(mic.GainLock());
    EXPECT_FALSE(mic.PhantomLock());

    mic.OnViewUnloaded();
    log.names.clear();
    // The held selection is the headset, so this is a real change; it would be announced if the
    // panel were still shown.
    mic.SetMicInput(MicInput::Xlr);
    EXPECT_TRUE(log.names.empty()) << "a hidden panel hears no reports";
}

TYPED_TEST(HalvekPanelVmTest, TheFoldStateIsKeptInTheSettings)
{
    PanelVms<TypeParam> p;
    auto& mic = p.page.MicInputVm();
    EXPECT_FALSE(mic.IsMicPanelOpen());
    // The fold state is read back twice, from the panel and from the options object that the page
    // was given, which shows that the panel writes through to the shared settings.
    auto saved = mic.SetMicPanelOpen(true);
    EXPECT_TRUE(mic.IsMicPanelOpen());
    EXPECT_TRUE(p.options.IsMicPanelOpen());
}

TYPED_TEST(HalvekPanelVmTest, TalkButtonsSendPressAndReleaseAndTheLedsFollowOnlyLedReports)
{
    PanelVms<TypeParam> p;
    auto& talk = p.page.TalkOutputVm();
    TestSupport::PropertyLog log(talk);
    talk.OnViewLoaded();
    EXPECT_EQ(log.Count("IsLedLit"), 1u) << "the forced update reports the LEDs";

    // Each call becomes one command {18, button, pressed, 0}, so a full press of a button takes
    // two calls and two commands.
    talk.OnButtonPress(0, true);
    talk.OnButtonPress(0, false);
    talk.OnButtonPress(1, true);
    talk.OnButtonPress(1, false);
    EXPECT_EQ(p.station.Sent(),
              (std::vector<Bytes>{{18, 0, 1, 0}, {18, 0, 0, 0}, {18, 1, 1, 0}, {18, 1, 0, 0}}));

    log.names.clear();
    // One bit for each button: 0x02 has bit 1 set, so the LED of button 1 is lit and that of
    // button 0 is dark.
    p.station.Status(p.station.Section().Leds(0x02));
    EXPECT_EQ(log.names, Names{"IsLedLit"});
    EXPECT_FALSE(talk.IsLedLit(0));
    EXPECT_TRUE(talk.IsLedLit(1));

    log.names.clear();
    // The LED bits are repeated unchanged, which leaves the encoder's volume and pan as the only
    // news in this status section. The logic report after it changes role, ids, modes and locks.
    p.station.Status(p.station.Section().Leds(0x02).Encoder(0, 80, 3));
    p.station.Report(6, 1, Logic(1, 0x35, 0x22, 0x08));
    EXPECT_TRUE(log.names.empty()) << "volumes, role, ids, modes and locks leave the LEDs";
}

TYPED_TEST(HalvekPanelVmTest, TheGameSourcePanelNamesTheSourceAndMetersTheGameMix)
{
    PanelVms<TypeParam> p;
    auto& game = p.page.GameSourceVm();
    EXPECT_EQ(game.MeterIndex(), TypeParam::Defs::Tables.gameMixMeter);
    TestSupport::PropertyLog log(game);
    game.OnViewLoaded();
    EXPECT_EQ(log.names, Names{"GameSourceName"}) << "shown at once";
    EXPECT_EQ(game.GameSourceName(), "Toslink");

    log.names.clear();
    // The source number sits above the three lowest bits of the flags: 3 << 3 is 0x18 and names
    // Dante, where the initial 0 names Toslink.
    p.station.Report(4, 1, System(3 << 3));
    EXPECT_EQ(log.names, Names{"GameSourceName"});
    EXPECT_EQ(game.GameSourceName(), "Dante");
    log.names.clear();
    // The same source with a different lock byte, so that only the lock can cause a notification.
    p.station.Report(4, 2, System(3 << 3, 0x08));
    EXPECT_TRUE(log.names.empty()) << "a lock change leaves the name";
}

TEST(HalvekGameSourceVmTest, TheHalveksSdiSourceIsNamed)
{
    PanelVms<HalvekModel> p;
    // Source 4 gives flags of 0x20. The page is never loaded in this test: the name is read from
    // the state when asked for, without the panel being shown.
    p.station.Report(4, 1, System(4 << 3));
    EXPECT_EQ(p.page.GameSourceVm().GameSourceName(), "SDI In");
    EXPECT_EQ(p.page.GameSourceVm().MeterIndex(), 18u);
    PanelVms<HalvekMxModel> mx;
    EXPECT_EQ(mx.page.GameSourceVm().MeterIndex(), 12u);
}

// The strip's fixed properties depend on the table, the product id and the input number together.
// Products 111 and 122 are looked up in the same tables, and input 9 has a different label and
// meter in each.
TEST(HalvekMixChannelVmTest, LabelMeterAndPairingComeFromTheUnitsTables)
{
    struct Case
    {
        std::uint32_t productId;
        std::uint8_t input;
        std::string label;
        std::uint32_t meter;
        ChannelPairing pairing;
    };
    Station<HalvekModel> station;
    auto& matrix = station.State().MatrixState();
    const auto& tables = HalvekModel::Defs::Tables;
    // For product 111 the expected meter is 39 plus the first DIN number: DIN1 gives 40, DIN3
    // gives 42 and DIN15 gives 54. Input 14 of product 122 shows the fallback: an empty label,
    // meter 0 and mono.
    for (const auto& c : std::vector<Case>{{111, 9, "DIN1-2 Game", 40, ChannelPairing::Stereo},
                                           {122, 9, "Game", 32, ChannelPairing::Stereo},
                                           {111, 10, "DIN3 Team 1", 42, ChannelPairing::Mono},
                                           {122, 14, "", 0, ChannelPairing::Mono},
                                           {111, 21, "DIN15-16 Extra 4", 54, ChannelPairing::Stereo}})
    {
        Family::ViewModels::Operation::Impl::MixChannelVm strip(tables, c.productId, c.input, matrix);
        EXPECT_EQ(strip.Label(), c.label) << int(c.input);
        EXPECT_EQ(strip.MeterIndex(), c.meter) << int(c.input);
        EXPECT_EQ(strip.Pairing(), c.pairing) << int(c.input);
    }
    Station<HalvekMxModel> mx;
    // The second model numbers its inputs differently: Team 1 is input 17 here and input 10 on
    // product 111 above.
    Family::ViewModels::Operation::Impl::MixChannelVm team1(HalvekMxModel::Defs::Tables, 162, 17,
                                                            mx.State().MatrixState());
    EXPECT_EQ(team1.Label(), "DIN19 Team 1");
    EXPECT_EQ(team1.MeterIndex(), 70u);
}

TYPED_TEST(HalvekPanelVmTest, AStripReadsTheCurrentBusAndHearsOnlyReportsOfItsInput)
{
    Station<TypeParam> station;
    auto& matrix = station.State().MatrixState();
    const std::uint8_t team2 = 11;
    Family::ViewModels::Operation::Impl::MixChannelVm strip(TypeParam::Defs::Tables, TypeParam::cProductId,
                                                            team2, matrix);
    const auto& layout = station.Layout();
    // Report type 8 fills bus 0 and type 9 fills bus 1. The same input gets 33 in one and 77 in
    // the other, so a strip reading the wrong bus would show.
    station.Report(8, 1, BusMix(layout, 0, 0, {{team2, 33}}));
    station.Report(9, 1, BusMix(layout, 0, 1, {{team2, 77}}));
    matrix.SetCurrentBus(1);
    EXPECT_EQ(strip.Volume(), 77) << "the Game bus";

    TestSupport::PropertyLog log(strip);
    strip.OnViewLoaded();
    // Input 11 keeps its 77 and only input 12 gets a new value, so the change does not concern
    // this strip.
    station.Report(9, 2, BusMix(layout, 0, 1, {{team2, 77}, {team2 + 1, 5}}));
    EXPECT_TRUE(log.names.empty()) << "another input's change";
    strip.OnVolumeChanged(0, 77);
    EXPECT_EQ(station.Sent(), std::vector<Bytes>{}) << "the value held";
    // The commands name the current bus, 1, and the strip's input. A negative pan goes out in
    // two's complement: -3 is 256 - 3 = 253, or 0xFD.
    strip.OnVolumeChanged(0, 60);
    strip.OnPanChanged(0, -3);
    EXPECT_EQ(station.Sent(), (std::vector<Bytes>{{15, 1, team2, 60}, {16, 1, team2, 0xFD}}));
    // No report has come in between: the strip's own changes are held and announced at once,
    // without waiting for the device.
    EXPECT_EQ(log.names, (Names{"Volume", "Pan"}));
    EXPECT_EQ(strip.Pan(), -3);

    log.names.clear();
    // A forced update announces values even though none has changed, which makes it a way to test
    // both that a shown strip listens and that an unloaded one does not.
    matrix.ForceUpdate();
    EXPECT_EQ(log.names, (Names{"Volume", "Pan"})) << "all inputs";
    strip.OnViewUnloaded();
    log.names.clear();
    matrix.ForceUpdate();
    EXPECT_TRUE(log.names.empty());
}

} // namespace
