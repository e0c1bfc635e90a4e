// The Halvek headphone output and settings panels and the role and device settings pages, over
// real view models on a station of each model: what each reads from the states, what a user's
// change sends, and which reports reach it while shown.
#include "HalvekTestSupport.h"
#include "devices/halvekfamily/viewmodels/devicesettings/impl/FunctionVm.h"
#include "devices/halvekfamily/viewmodels/operation/impl/HpOutputVm.h"
#include "devices/halvekfamily/viewmodels/operation/impl/HpSettingsVm.h"
#include "devices/halvekfamily/viewmodels/rolesettings/impl/FunctionVm.h"
#include "support/PropertyLog.h"
#include "support/RecordingNavigator.h"

#include <gtest/gtest.h>

namespace
{

using namespace HalvekTests;
using Family::Types::EncoderId;
using Names = std::vector<std::string>;

// Lends the station's device without ownership, so the station must outlive whatever is given the
// pointer.
template <typename TModel> std::shared_ptr<Family::Models::IDevice> DeviceOf(Station<TModel>& station)
{
    return std::shared_ptr<Family::Models::IDevice>(std::shared_ptr<void>(), &station.device);
}

// Headphone output report (type 5): volumes, then sources in bits 0-2 and 3-5, swap in bit 6.
Bytes HpOutput(std::uint8_t hpVolume, std::uint8_t hsVolume, std::uint8_t hpSource, std::uint8_t hsSource,
               bool swap = false)
{
    // Both sources share one byte: headphones 1 and headset 2 give 1 | 2 << 3 = 0x11, and the swap
    // makes it 0x51. Sources above 7 would run into the neighbouring bits.
    return {hpVolume, hsVolume, static_cast<std::uint8_t>(hpSource | hsSource << 3 | (swap ? 0x40 : 0)), 0};
}

// An output panel already shown over its own station. The view model is built from the station's
// states, so station is declared first and destroyed last.
template <typename TModel> struct HpOutputPanel
{
    static constexpr std::uint32_t cHpMeter = 22;
    HpOutputPanel()
        : vm(station.State().LogicState(), station.State().HpSettingsState(), TModel::Defs::Layout.logicCodes,
             cHpMeter, std::is_same_v<TModel, HalvekMxModel>)
    {
        // Loading, running the UI queue and emptying the sent list happen here, so that a test
        // starts with no commands left over from the set-up.
        vm.OnViewLoaded();
        station.RunUi();
        station.Sent();
    }

    Station<TModel> station;
    Family::ViewModels::Operation::Impl::HpOutputVm vm;
};

template <typename T> class HalvekSettingsPanelsVmTest : public ::testing::Test
{
};
using Models = ::testing::Types<HalvekModel, HalvekMxModel>;
TYPED_TEST_SUITE(HalvekSettingsPanelsVmTest, Models);

// The caption depends on which of the two outputs has source 0: headphones alone, headset alone,
// neither or both. The four cases cover these in turn, and each changes the caption of the one
// before.
TYPED_TEST(HalvekSettingsPanelsVmTest, TheRoutingCaptionFollowsTheTwoSourcesOnly)
{
    HpOutputPanel<TypeParam> p;
    struct Case
    {
        std::uint8_t hp, hs;
        const char* caption;
    };
    // 0 the station's mix, 1 and 2 Dante pairs, 3 noise.
    const std::vector<Case> cases{{0, 2, "Headphones Mix"},
                                  {3, 0, "Headset Mix"},
                                  {1, 2, "HALVEK Mix (not routed)"},
                                  {0, 0, "HP and HS Mix"}};
    std::uint8_t generation = 1;
    for (const auto& c : cases)
    {
        TestSupport::PropertyLog log(p.vm);
        p.station.Report(5, generation++, HpOutput(50, 60, c.hp, c.hs));
        EXPECT_EQ(p.vm.Caption(), c.caption);
        EXPECT_GE(log.Count("Caption"), 1u) << c.caption;
    }

    TestSupport::PropertyLog log(p.vm);
    // The sources stay at 0 and 0 as in the last case, so volumes and swap are the only changes in
    // this report.
    p.station.Report(5, generation++, HpOutput(70, 80, 0, 0, true));
    EXPECT_EQ(log.Count("Caption"), 0u) << "volumes and the swap leave the caption";
}

TYPED_TEST(HalvekSettingsPanelsVmTest, APotTurnedBackToTheKeptValueSendsNothingAndAVolumeReportRefreshesAll)
{
    HpOutputPanel<TypeParam> p;
    p.station.Status(p.station.Section().Encoder(0, 40, 0).Encoder(1, 50, -2).Encoder(2, 60, 3));
    EXPECT_EQ(p.vm.GetVolume(EncoderId::Team), 50);
    EXPECT_EQ(p.vm.GetPan(EncoderId::Team), -2);
    // Empties the sent list before the calls under test, since Sent returns only what was added
    // after its previous call.
    p.station.Sent();

    TestSupport::PropertyLog log(p.vm);
    // Both values equal those just reported, 50 for encoder 1 and 3 for the pan of encoder 2, so
    // there is neither a command nor a notification.
    p.vm.SetVolume(1, 50);
    p.vm.SetPan(2, 3);
    EXPECT_TRUE(p.station.Sent().empty());
    EXPECT_TRUE(log.names.empty());

    p.vm.SetVolume(1, 55);
    p.vm.SetPan(0, -6);
    p.vm.SetVolume(3, 10); // no such encoder
    // Volume goes out as {13, encoder, value, 0} and pan as {14, encoder, value, 0}, with -6 as
    // 256 - 6 = 0xFA. Encoder 3 leaves no trace here or in the names below.
    EXPECT_EQ(p.station.Sent(), (std::vector<Bytes>{{13, 1, 55, 0}, {14, 0, 0xFA, 0}}));
    EXPECT_EQ(log.names, (Names{"GetVolume", "GetPan"}));

    log.names.clear();
    // Repeats the values set above, 55 and -6, and changes only the Game volume from 40 to 41.
    p.station.Status(p.station.Section().Encoder(0, 41, -6).Encoder(1, 55, -2).Encoder(2, 60, 3));
    EXPECT_EQ(log.Count("GetVolume"), 1u) << "one name re-reads all three pots";
    EXPECT_EQ(p.vm.GetVolume(EncoderId::Game), 41);
}

// The view model says which kind of lock the model has, and the test follows that branch. Both
// send command 23, whose second byte holds the whole set of locks and not just the one changed.
TYPED_TEST(HalvekSettingsPanelsVmTest, TheEncoderLocksAreOneBoxOrThreeAsTheModelLocksThem)
{
    HpOutputPanel<TypeParam> p;
    const bool apart = p.vm.LocksEncodersApart();

    // A report of the Team encoder alone locked.
    TestSupport::PropertyLog log(p.vm);
    // The last byte of the logic report holds the encoder locks in its low bits: 0x01 Game, 0x02
    // Team, 0x04 Me.
    p.station.Report(6, 1, Logic(0, 0, 0, 0x02));
    EXPECT_TRUE(p.station.Sent().empty()) << "a report is shown, never written back";
    if (!apart)
    {
        // The single box shows locked as soon as one encoder is, here Team alone. Setting it
        // writes all three bits at once, 0x00 or 0x07.
        EXPECT_TRUE(p.vm.KnobsLocked());
        EXPECT_EQ(log.Count("KnobsLocked"), 1u);
        p.vm.SetKnobsLocked(false);
        EXPECT_EQ(p.station.Sent(), (std::vector<Bytes>{{23, 0x00, 0, 0}}))
            << "one command unlocks all three";
        p.vm.SetKnobsLocked(true);
        EXPECT_EQ(p.station.Sent(), (std::vector<Bytes>{{23, 0x07, 0, 0}}));
        return;
    }
    EXPECT_FALSE(p.vm.IsKnobLocked(EncoderId::Game));
    EXPECT_TRUE(p.vm.IsKnobLocked(EncoderId::Team));
    // The sum of the three counts is compared with three times Team's: a report refreshes the
    // boxes together, also those whose lock did not change.
    EXPECT_EQ(log.Count("GameKnobLocked") + log.Count("TeamKnobLocked") + log.Count("MeKnobLocked"),
              3 * log.Count("TeamKnobLocked"));
    EXPECT_GE(log.Count("TeamKnobLocked"), 1u);
    // Team's bit from the report is kept and Me's is added: 0x02 | 0x04 = 0x06.
    p.vm.SetKnobLocked(EncoderId::Me, true);
    EXPECT_EQ(p.station.Sent(), (std::vector<Bytes>{{23, 0x06, 0, 0}})) << "only the Me encoder's bit";
}

TYPED_TEST(HalvekSettingsPanelsVmTest, TheHpOutputPanelHearsNothingOnceUnloaded)
{
    HpOutputPanel<TypeParam> p;
    p.vm.OnViewUnloaded();
    TestSupport::PropertyLog log(p.vm);
    // Both reports differ from the initial state, in sources and in locks, so a panel still
    // listening would have something to announce.
    p.station.Report(5, 1, HpOutput(10, 10, 3, 3));
    p.station.Report(6, 1, Logic(0, 0, 0, 0x07));
    EXPECT_TRUE(log.names.empty());
}

// The panel sits directly on the two states it needs, headphone settings and logic. The swap lock
// lives in the logic state, among the locks of encoders and role, which is why a logic report
// comes first.
TYPED_TEST(HalvekSettingsPanelsVmTest, TheHpSettingsSendTheirCommandsAndTheSwapLockSetsBitFive)
{
    Station<TypeParam> station;
    Family::ViewModels::Operation::Impl::HpSettingsVm vm(
        station.State().HpSettingsState(), station.State().LogicState(), station.device.Tables());
    const bool isMx = std::is_same_v<TypeParam, HalvekMxModel>;
    EXPECT_EQ(vm.SourceNames(), (std::vector<std::string>{"HALVEK Mix", isMx ? "Dante 29-30" : "Dante 13-14",
                                                          isMx ? "Dante 31-32" : "Dante 15-16", "Noise"}));
    station.Report(6, 1, Logic(0, 0, 0, 0x09)); // Game encoder and role locked
    station.Report(5, 1, HpOutput(20, 30, 0, 1));
    TestSupport::PropertyLog log(vm);
    vm.OnViewLoaded();
    // Loading announces the volumes and sources only; swap and swap lock are not among the names.
    EXPECT_EQ(log.names, (Names{"HpVolume", "HsVolume", "HpSource", "HsSource"}));
    EXPECT_EQ(vm.HpVolume(), 20);
    EXPECT_EQ(vm.HsSource(), 1);
    station.Sent();

    vm.OnHpVolumeChanged(7, 20); // the kept value
    EXPECT_TRUE(station.Sent().empty());
    vm.OnHpVolumeChanged(7, 21);
    vm.OnHsVolumeChanged(7, 99);
    vm.SetHpSource(3);
    vm.SetHsSource(0);
    vm.SetIsHpSwapped(true);
    vm.SetIsHpSwapLocked(true);
    // Volumes and sources carry the output in their second byte, 0 for headphones and 1 for the
    // headset. The last command adds the swap lock to the locks already held: 0x09 | 0x20 = 0x29,
    // so the Game encoder and the role stay locked.
    EXPECT_EQ(
        station.Sent(),
        (std::vector<Bytes>{
            {12, 0, 21, 0}, {12, 1, 99, 0}, {11, 0, 3, 0}, {11, 1, 0, 0}, {27, 0, 1, 0}, {23, 0x29, 0, 0}}));
    EXPECT_TRUE(vm.IsHpSwapped());
    EXPECT_TRUE(vm.IsHpSwapLocked());

    log.names.clear();
    // Volumes and sources repeat what the panel has just set, which leaves the swap as the only
    // difference.
    station.Report(5, 2, HpOutput(21, 99, 3, 0, false));
    EXPECT_EQ(log.Count("IsHpSwapped"), 1u) << "a device's swap moves the groups";
    // The report drops bit 5, which the panel had set, and the panel still does not announce its
    // lock box.
    station.Report(6, 2, Logic(0, 0, 0, 0x09));
    EXPECT_EQ(log.Count("IsHpSwapLocked"), 0u) << "the lock is not followed";
}

// The role page over a lent device, loaded and with its sent list emptied, so a test sees only the
// commands of its own calls.
template <typename TModel> struct RolePage
{
    RolePage() : vm(DeviceOf(station), navigator)
    {
        vm.OnViewLoaded();
        station.Sent();
    }
    Station<TModel> station;
    TestSupport::RecordingNavigator navigator;
    Family::ViewModels::RoleSettings::Impl::FunctionVm vm;
};

TYPED_TEST(HalvekSettingsPanelsVmTest, EachRoleShowsWhatAppliesToIt)
{
    RolePage<TypeParam> p;
    struct Case
    {
        std::uint8_t role;
        bool team, player, idLock;
    };
    // The state begins as a player, role 0, so the cases run from referee through coach back to
    // player: each report then changes the role and announces it.
    const std::vector<Case> cases{{2, false, false, false}, {1, true, false, true}, {0, true, true, true}};
    std::uint8_t generation = 1;
    for (const auto& c : cases)
    {
        TestSupport::PropertyLog log(p.vm);
        p.station.Report(6, generation++, Logic(c.role, 0x21));
        EXPECT_EQ(p.vm.Role(), c.role);
        EXPECT_EQ(p.vm.ShowTeamId(), c.team) << int(c.role);
        EXPECT_EQ(p.vm.ShowPlayerId(), c.player) << int(c.role);
        EXPECT_EQ(p.vm.ShowIdLocked(), c.idLock) << int(c.role);
        EXPECT_EQ(log.Count("ShowPlayerId"), 1u);
    }
    // The page works with the zero-based ids of the report, 2 and 1 from 0x21. They are positions
    // in the lists it offers, so team 2 is the entry shown as 3.
    EXPECT_EQ(p.vm.TeamId(), 2);
    EXPECT_EQ(p.vm.PlayerId(), 1);
}

TYPED_TEST(HalvekSettingsPanelsVmTest, TheRolePageSendsRoleNumbersAndLocks)
{
    RolePage<TypeParam> p;
    EXPECT_EQ(std::vector<std::int32_t>(p.vm.TeamIds().begin(), p.vm.TeamIds().end()),
              (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7}));
    TestSupport::PropertyLog log(p.vm);
    p.vm.SetRole(0); // already a player
    EXPECT_TRUE(p.station.Sent().empty());
    p.vm.SetRole(1);
    // The argument is the position in the list and is sent as it is: 6 for the entry 7. The list
    // has seven entries, so position 7 is outside it and sends nothing.
    p.vm.SetTeamId(6); // the list's entry 7
    p.vm.SetPlayerId(3);
    p.vm.SetTeamId(7); // no entry: nothing
    p.vm.SetIsRoleLocked(true);
    p.vm.SetIsIdLocked(true);
    p.vm.SetIsRoleLocked(false);
    // The three lock commands build on the state held: 0x08 locks the role, 0x18 adds the ids' bit
    // 0x10, and 0x10 remains once the role is unlocked again.
    EXPECT_EQ(p.station.Sent(), (std::vector<Bytes>{{20, 1, 0, 0},
                                                    {22, 6, 0, 0},
                                                    {21, 3, 0, 0},
                                                    {23, 0x08, 0, 0},
                                                    {23, 0x18, 0, 0},
                                                    {23, 0x10, 0, 0}}));
    EXPECT_FALSE(p.vm.ShowPlayerId()) << "a coach has no player number";
    EXPECT_GE(log.Count("ShowPlayerId"), 1u);
    EXPECT_GE(log.Count("TeamId"), 1u);
    EXPECT_GE(log.Count("IsIdLocked"), 1u);

    p.vm.OnViewUnloaded();
    log.names.clear();
    // Role and ids both differ from what is held, so the silence comes from unloading and not from
    // an unchanged state.
    p.station.Report(6, 1, Logic(2, 0x44));
    EXPECT_TRUE(log.names.empty());
}

// The command and the report use opposite senses: the command's third byte is 1 for enabled, while
// bit 9 of the reported flags is set when the port is off. An untouched state has the bit clear
// and so reads as enabled.
TEST(HalvekMxDeviceSettingsVmTest, TheUsbEthernetSwitchSendsItsStateAndShowsBitNineInverted)
{
    Station<HalvekMxModel> station;
    TestSupport::RecordingNavigator navigator;
    Family::ViewModels::DeviceSettings::Impl::FunctionVm vm(DeviceOf(station), navigator);
    EXPECT_TRUE(vm.IsUsbEtherEnabled());
    vm.SetIsUsbEtherEnabled(true);
    EXPECT_TRUE(station.Sent().empty()) << "the state already held";
    vm.SetIsUsbEtherEnabled(false);
    EXPECT_EQ(station.Sent(), (std::vector<Bytes>{{28, 0, 0, 0}}));
    // Sent although no report has confirmed the switch-off: the page compares with the state it
    // changed itself.
    vm.SetIsUsbEtherEnabled(true);
    EXPECT_EQ(station.Sent(), (std::vector<Bytes>{{28, 0, 1, 0}}));

    station.Report(4, 1, System(0x0200));
    // A new page made after the report takes its value from the device's state, with no need to be
    // loaded first.
    Family::ViewModels::DeviceSettings::Impl::FunctionVm shownAgain(DeviceOf(station), navigator);
    EXPECT_FALSE(shownAgain.IsUsbEtherEnabled()) << "bit 9 set: off";
}

} // namespace
