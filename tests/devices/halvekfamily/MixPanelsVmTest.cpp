// The Halvek team mix, game mix and talk settings panels over real view models on a station of
// each model (the Halvek of product 111 and of product 122): the strips each lists, the bus
// they edit, the game source's rebuild, and the talk modes and solo flags.
#include "HalvekTestSupport.h"
#include "devices/halvekfamily/viewmodels/operation/impl/GameSettingsVm.h"
#include "devices/halvekfamily/viewmodels/operation/impl/TalkOutSettingsVm.h"
#include "devices/halvekfamily/viewmodels/operation/impl/TeamSettingsVm.h"
#include "support/PropertyLog.h"

#include <gtest/gtest.h>

namespace
{

using namespace HalvekTests;
using Family::ViewModels::Operation::IMixChannelVm;
using Names = std::vector<std::string>;
namespace Impl = Family::ViewModels::Operation::Impl;

// The bus numbers as MatrixState counts them; they are also the values CurrentBus() is compared
// with below.
constexpr std::uint8_t cTeamBus = 0;
constexpr std::uint8_t cGameBus = 1;

// Returns the strip labels in list order, so comparing with a Names value checks the order as well
// as the content. A wrong view type fails the test but does not stop the loop.
Names Labels(const std::vector<Vt::Common::ViewModels::ViewDescriptor>& channels)
{
    Names labels;
    for (const auto& d : channels)
    {
        EXPECT_EQ(d.viewType, 1003);
        labels.push_back(d.ViewModelAs<IMixChannelVm>()->Label());
    }
    return labels;
}

// The Team and Game panels of one station. Both work on the same MatrixState, so showing one moves
// the current bus under the other, which several tests rely on.
template <typename TModel> struct MixPanels
{
    // The product id reaches the station's identity and both panels, so
    // MixPanels<HalvekModel>(122) runs the Halvek device model with the strips of product 122.
    explicit MixPanels(std::uint32_t productId = TModel::cProductId)
        : station(productId), team(station.State().MatrixState(), station.device.Tables(), productId),
          game(station.State().GameSourceState(), station.State().MatrixState(), station.device.Tables(),
               productId, TModel::Defs::Layout.maxGameSource)
    {
    }
    void SetSource(std::uint8_t source)
    {
        // The source sits in the flags from bit 3 up: source 4 gives 4 << 3 = 0x20. The generation
        // is raised before each report because one with a generation already taken is not parsed.
        station.Report(4, ++generation, System(static_cast<std::uint16_t>(source << 3)));
    }

    // Declared before the panels, which are built from its state and tables: it must be
    // constructed first and destroyed last.
    Station<TModel> station;
    Impl::TeamSettingsVm team;
    Impl::GameSettingsVm game;
    std::uint8_t generation = 0;
};

TEST(HalvekMixPanelsVmTest, TheTeamMixListsTheModelsStripsAndMakesTheTeamBusCurrent)
{
    struct Case
    {
        const char* name;
        Names labels;
    };
    MixPanels<HalvekModel> halvek16;
    MixPanels<HalvekModel> halvek8(122);
    MixPanels<HalvekMxModel> mx;
    auto run = [](auto& p, const Names& expected)
    {
        // Starts on the other bus, so that finding the Team bus afterwards proves Channels()
        // selected it.
        p.station.State().MatrixState().SetCurrentBus(cGameBus);
        const auto& channels = p.team.Channels();
        EXPECT_EQ(p.station.State().MatrixState().CurrentBus(), cTeamBus);
        EXPECT_EQ(Labels(channels), expected);
        EXPECT_EQ(&p.team.Channels(), &channels) << "the same list every time";
    };
    run(halvek16, {"DIN1-2 Game", "DIN3 Team 1", "DIN4 Team 2", "DIN5 Team 3", "DIN6 Team 4", "DIN7 Team 5",
                   "DIN8 Team 6", "DIN9 Coach", "DIN10 Referee", "DIN11 Extra 1", "DIN12 Extra 2",
                   "DIN13-14 Extra 3", "DIN15-16 Extra 4"});
    run(halvek8, {"Game", "Team 1", "Team 2", "Team 3", "Team 4", "Coach", "Referee"});
    run(mx, {"USB2", "DIN17-18 Game", "DIN19 Team 1", "DIN20 Team 2", "DIN21 Team 3", "DIN22 Team 4",
             "DIN23 Team 5", "DIN24 Team 6", "DIN25 Coach", "DIN26 Referee", "DIN27 Extra 1", "DIN28 Extra 2",
             "DIN29-30 Extra 3", "DIN31-32 Extra 4"});
    EXPECT_EQ(halvek16.team.MixMeterIndex(), 16u);
    EXPECT_EQ(mx.team.MixMeterIndex(), 10u);
}

TEST(HalvekMixPanelsVmTest, TheGameMixListsTheStripsOfEachSource)
{
    // One raw source value as the device reports it, and the strips expected on each of the three
    // stations.
    struct Case
    {
        std::uint8_t source;
        Names halvek16, halvek8, mx;
    };
    const Names dante16{"DIN1-2 Game", "DIN11 Extra 1", "DIN12 Extra 2", "DIN13-14 Extra 3",
                        "DIN15-16 Extra 4"};
    const Names danteMx{"DIN17-18 Game", "DIN27 Extra 1", "DIN28 Extra 2", "DIN29-30 Extra 3",
                        "DIN31-32 Extra 4"};
    const std::vector<Case> cases{
        {0, {"Toslink"}, {"Toslink"}, {"Toslink"}},
        {1, {"Aux In"}, {"Aux In"}, {"Aux In"}},
        {2, {"USB"}, {"USB"}, {"USB1"}},
        {3, dante16, {"Game"}, danteMx},
        {4, {"SDI 1-2"}, {"SDI 1-2"}, danteMx}, // the HalvekMx takes it as its largest, Dante
    };
    MixPanels<HalvekModel> halvek16;
    MixPanels<HalvekModel> halvek8(122);
    MixPanels<HalvekMxModel> mx;
    // Reports the source, drops the panel's list and reads a new one. The bus is set to Team just
    // before, so the Game bus found afterwards can only come from Channels(). The panels are
    // reused for every case, which is why the unload is needed.
    auto listed = [](auto& p, std::uint8_t source)
    {
        p.SetSource(source);
        p.game.OnViewUnloaded(); // listed afresh at the next showing
        p.station.State().MatrixState().SetCurrentBus(cTeamBus);
        const Names labels = Labels(p.game.Channels());
        EXPECT_EQ(p.station.State().MatrixState().CurrentBus(), cGameBus);
        return labels;
    };
    for (const auto& c : cases)
    {
        // The source is cast to int for the message, since a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(listed(halvek16, c.source), c.halvek16) << int(c.source);
        EXPECT_EQ(listed(halvek8, c.source), c.halvek8) << int(c.source);
        EXPECT_EQ(listed(mx, c.source), c.mx) << int(c.source);
    }
    // The table itself has nothing for source 4 on this model, so the Dante strips listed above
    // come from limiting the source before the lookup.
    EXPECT_TRUE(mx.station.device.Tables().gameMixInputs(4, 0).empty()) << "a source the model has not";
    EXPECT_TRUE(halvek16.station.device.Tables().gameMixInputs(5, 111).empty());
    // A name's position is its source number, such as "Dante" at 3; the HalvekMx list ends there.
    EXPECT_EQ(halvek16.game.GameSourceNames(), (Names{"Toslink", "Aux In", "USB", "Dante", "SDI In"}));
    EXPECT_EQ(mx.game.GameSourceNames(), (Names{"Toslink", "Aux In", "USB", "Dante"}));
    EXPECT_EQ(halvek16.game.MixMeterIndex(), 18u);
    EXPECT_EQ(mx.game.MixMeterIndex(), 12u);
}

TEST(HalvekMixPanelsVmTest, ASourceChangeListsTheStripsAnewAndALockChangeOnlyTheLock)
{
    MixPanels<HalvekModel> p;
    p.game.OnViewLoaded();
    EXPECT_EQ(Labels(p.game.Channels()), (Names{"Toslink"}));
    // Discards whatever loading sent, so the next check sees the setter's commands alone.
    p.station.Sent();

    TestSupport::PropertyLog log(p.game);
    p.game.SetGameSource(0);
    EXPECT_TRUE(p.station.Sent().empty()) << "the source already set";
    p.game.SetGameSource(4);
    // The second byte is the source. The new strips and both property names follow from the setter
    // itself; no report has arrived yet.
    EXPECT_EQ(p.station.Sent(), (std::vector<Bytes>{{9, 4, 0, 0}}));
    EXPECT_EQ(log.names, (Names{"Channels", "GameSource"}));
    EXPECT_EQ(Labels(p.game.Channels()), (Names{"SDI 1-2"}));

    log.names.clear();
    // Source 2 (2 << 3 = 0x10) replaces 4 and lock bit 0x08 is set, so both the list and the lock
    // are announced. Generations are given by hand here; SetSource keeps its own counter, and
    // mixing the two could repeat a generation.
    p.station.Report(4, 1, System(2 << 3, 0x08));
    EXPECT_EQ(log.names, (Names{"GameSourceLock", "Channels", "GameSource"}));
    EXPECT_EQ(Labels(p.game.Channels()), (Names{"USB"}));
    log.names.clear();
    // The same source with the lock bit cleared: the strips must not be rebuilt.
    p.station.Report(4, 2, System(2 << 3, 0x00));
    EXPECT_EQ(log.names, (Names{"GameSourceLock"}));

    // The team mix shown in between: the game mix edits the Game bus again when shown.
    p.game.OnViewUnloaded();
    // Called only for its side effect of moving the shared current bus to Team.
    p.team.Channels();
    p.game.OnViewLoaded();
    p.game.Channels();
    EXPECT_EQ(p.station.State().MatrixState().CurrentBus(), cGameBus);
}

template <typename TModel> struct TalkPanel
{
    TalkPanel()
        : vm(station.State().LogicState(), TModel::Defs::Layout.logicCodes, TModel::Defs::Layout.hasSoloFlags)
    {
        // The modes byte holds Me in the low four bits and Team in the high four: 0x21 is Me 1,
        // Team 2. The view model already exists, so it lives through this report as a change.
        station.Report(6, 1, Logic(0, 0, 0x21)); // Me mode 1, Team mode 2
        station.Sent();
    }
    Station<TModel> station;
    Impl::TalkOutSettingsVm vm;
};

TEST(HalvekTalkSettingsVmTest, TheSoloSwitchesSendTheButtonsModeWithTheSoloFlag)
{
    TalkPanel<HalvekModel> p;
    TestSupport::PropertyLog log(p.vm);
    p.vm.OnViewLoaded();
    EXPECT_EQ(p.vm.TeamButtonMode(), 2);
    EXPECT_EQ(p.vm.MeButtonMode(), 1);
    EXPECT_GE(log.Count("TeamButtonMode"), 1u) << "the forced update refreshes the modes";
    EXPECT_GE(log.Count("IsLedLit"), 1u);
    p.station.Sent();

    log.names.clear();
    // The repeated call must send nothing. In the payloads below the bytes after 19 are the button
    // (1 Team, 0 Me), its mode and its solo flag, so switching Team solo carries the current mode
    // 2 along.
    p.vm.SetIsTeamSolo(true);
    p.vm.SetIsTeamSolo(true);
    p.vm.SetMeButtonMode(3);
    p.vm.SetMeButtonMode(16); // no list position: not sent
    EXPECT_EQ(p.station.Sent(), (std::vector<Bytes>{{19, 1, 2, 1}, {19, 0, 3, 0}}));
    EXPECT_EQ(log.names, (Names{"IsTeamSolo", "IsMeSolo", "TeamButtonMode", "MeButtonMode"}));

    log.names.clear();
    // Flag 0x08 repeats the Team solo already set, so no solo name is raised. 0x44 moves Team from
    // 2 to 4 and Me from 3 to 4, so both modes are.
    p.station.Report(6, 2, Logic(0x08, 0, 0x44)); // Team solo kept
    EXPECT_EQ(log.names, (Names{"TeamButtonMode", "MeButtonMode"})) << "a device's change shows at once";

    p.vm.OnButtonPress(1, true);
    p.vm.OnButtonPress(1, false);
    // The third byte is 1 for the press and 0 for the release.
    EXPECT_EQ(p.station.Sent(), (std::vector<Bytes>{{18, 1, 1, 0}, {18, 1, 0, 0}}))
        << "the talk buttons still talk";
}

TEST(HalvekTalkSettingsVmTest, TheHalvekMxSwitchesAreKeptInMemoryAndModeReportsWaitForTheNextShowing)
{
    TalkPanel<HalvekMxModel> p;
    p.vm.OnViewLoaded();
    p.station.Sent();
    EXPECT_FALSE(p.vm.HasSoloFlags());
    EXPECT_FALSE(p.vm.MutesMe());
    p.vm.SetMutesMe(true);
    p.vm.SetMutesTalk(true);
    EXPECT_TRUE(p.vm.MutesMe());
    EXPECT_TRUE(p.vm.MutesTalk());
    p.vm.SetTeamButtonMode(4);
    // The last byte stays 0 although both mute switches are on: they do not travel with the mode
    // command.
    EXPECT_EQ(p.station.Sent(), (std::vector<Bytes>{{19, 1, 4, 0}})) << "the switches send nothing";

    TestSupport::PropertyLog log(p.vm);
    // Both modes really change, Team from 4 and Me from 1 to 3, yet neither is announced, unlike
    // on the Halvek. The getter still returns the new value.
    p.station.Report(6, 2, Logic(0, 0, 0x33));
    EXPECT_EQ(log.Count("TeamButtonMode"), 0u);
    EXPECT_EQ(log.Count("MeButtonMode"), 0u);
    EXPECT_EQ(p.vm.MeButtonMode(), 3) << "read anew when the panel is built again";

    // Built while the first panel is alive with its switches on, so it also shows that they are
    // not shared between view models.
    TalkPanel<HalvekMxModel> again;
    EXPECT_FALSE(again.vm.MutesMe()) << "a new page starts with both off";
}

} // namespace
