// The Halvek operation page's view model over both models: the five slots switched by the
// panels' open and close calls, one notification per slot that changes, and the role title
// following the logic state's reports while the page is shown.
#include "HalvekTestSupport.h"
#include "devices/halvekfamily/models/impl/DeviceSettings.h"
#include "devices/halvekfamily/viewmodels/ViewType.h"
#include "devices/halvekfamily/viewmodels/impl/DisplayOptionsVm.h"
#include "devices/halvekfamily/viewmodels/operation/impl/FunctionVm.h"
#include "support/MemoryStorage.h"
#include "support/PlainProtector.h"
#include "support/PropertyLog.h"
#include "support/RecordingNavigator.h"

#include <gtest/gtest.h>

namespace
{

using namespace HalvekTests;
using Family::ViewModels::ViewType;
using Page = Family::ViewModels::Operation::Impl::FunctionVm;
using Names = std::vector<std::string>;

constexpr std::int32_t Id(ViewType type)
{
    return static_cast<std::int32_t>(type);
}

// The page and the collaborators it is built on. Members are constructed in the order they are
// declared and destroyed in reverse, so station, options and navigator must stay above page, which
// takes all three in its constructor.
template <typename TModel> struct OperationPage
{
    // The device is lent through a shared_ptr that shares ownership with an empty one: it points
    // at the station's member but owns nothing, so dropping it deletes nothing. It therefore does
    // not keep the device alive; the station has to.
    OperationPage()
        : page(std::shared_ptr<Family::Models::IDevice>(std::shared_ptr<void>(), &station.device), options,
               navigator)
    {
    }
    // Game, Team, Me, Hp, Mic.
    std::vector<std::int32_t> Slots() const
    {
        return {page.GameViewType(), page.TeamViewType(), page.MeViewType(), page.HpViewType(),
                page.MicViewType()};
    }

    Station<TModel> station;
    Family::ViewModels::Impl::DisplayOptionsVm options{std::make_shared<Family::Models::Impl::DeviceSettings>(
        std::make_shared<TestSupport::MemoryStorage>(), std::make_shared<TestSupport::PlainProtector>())};
    TestSupport::RecordingNavigator navigator;
    Page page;
};

template <typename T> class HalvekOperationVmTest : public ::testing::Test
{
};
using Models = ::testing::Types<HalvekModel, HalvekMxModel>;
TYPED_TEST_SUITE(HalvekOperationVmTest, Models);

TYPED_TEST(HalvekOperationVmTest, TheSlotsSwitchAsTheNavigationSaysWithOneNotificationPerChangedSlot)
{
    OperationPage<TypeParam> p;
    // An empty slot reads as 0, so a panel that gives way to another leaves 0 behind.
    const std::int32_t none = 0;
    EXPECT_EQ(p.Slots(), (std::vector<std::int32_t>{Id(ViewType::GameSource), Id(ViewType::TeamInput),
                                                    Id(ViewType::TalkOutput), Id(ViewType::HpOutput),
                                                    Id(ViewType::MicInput)}));

    struct Step
    {
        void (Page::*call)();
        std::vector<std::int32_t> slots;
        Names names;
    };
    const auto gs = Id(ViewType::GameSource), ti = Id(ViewType::TeamInput), to = Id(ViewType::TalkOutput),
               hp = Id(ViewType::HpOutput), mic = Id(ViewType::MicInput);
    // The steps build on each other: each starts from the slots that the one before left, so their
    // order matters. The names are compared in sequence as well. The first OpenGameMix empties
    // Team and Me before it fills Game; OpenTeamMix then names two slots only, as Me is already
    // empty. CloseSettings restores the three left-hand slots and leaves an open HpSettings alone.
    const std::vector<Step> steps{
        {&Page::CloseSettings, {gs, ti, to, hp, mic}, {}},
        {&Page::OpenGameMix,
         {Id(ViewType::GameMix), none, none, hp, mic},
         {"TeamViewType", "MeViewType", "GameViewType"}},
        {&Page::OpenGameMix, {Id(ViewType::GameMix), none, none, hp, mic}, {}},
        {&Page::OpenTeamMix, {none, Id(ViewType::TeamMix), none, hp, mic}, {"GameViewType", "TeamViewType"}},
        {&Page::OpenHpSettings,
         {none, Id(ViewType::TeamMix), none, Id(ViewType::HpSettings), mic},
         {"HpViewType"}},
        {&Page::CloseSettings,
         {gs, ti, to, Id(ViewType::HpSettings), mic},
         {"GameViewType", "TeamViewType", "MeViewType"}},
        {&Page::OpenTalkSettings,
         {none, none, Id(ViewType::TalkSettings), Id(ViewType::HpSettings), mic},
         {"GameViewType", "TeamViewType", "MeViewType"}},
        {&Page::CloseHpSettings, {none, none, Id(ViewType::TalkSettings), hp, mic}, {"HpViewType"}},
        {&Page::CloseHpSettings, {none, none, Id(ViewType::TalkSettings), hp, mic}, {}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        // A new log for each step, so that its names come from this one call.
        TestSupport::PropertyLog log(p.page);
        (p.page.*steps[i].call)();
        EXPECT_EQ(p.Slots(), steps[i].slots) << "step " << i;
        EXPECT_EQ(log.names, steps[i].names) << "step " << i;
    }
}

TYPED_TEST(HalvekOperationVmTest, TheRoleTitleFollowsTheRoleAndIdsWhileShown)
{
    OperationPage<TypeParam> p;
    p.page.OnViewLoaded();
    // The log starts after loading, so what loading itself announces is not in it.
    TestSupport::PropertyLog log(p.page);

    // The ids byte carries the team in its high nibble and the player in its low one, both counted
    // from zero, while the title counts from one: 0x20 is team 2 and shows as "Coach 3", 0x00
    // shows as "Team 1, Player 1".
    p.station.Report(6, 1, Logic(1, 0x20));
    EXPECT_EQ(p.page.RoleTitle(), "Coach 3");
    EXPECT_NE(std::find(log.names.begin(), log.names.end(), "RoleTitle"), log.names.end());
    p.station.Report(6, 2, Logic(0, 0x00));
    EXPECT_EQ(p.page.RoleTitle(), "Team 1, Player 1");
    p.station.Report(6, 3, Logic(2, 0x20));
    EXPECT_EQ(p.page.RoleTitle(), "Referee");
    p.station.Report(6, 4, Logic(3, 0x20));
    EXPECT_EQ(p.page.RoleTitle(), "Referee") << "a greater role is taken as the largest";

    log.names.clear();
    // Role and ids change together here. Team nibble 3 gives "Coach 4", and the player nibble 5
    // has no part in a coach's title.
    p.station.Report(6, 5, Logic(1, 0x35));
    EXPECT_EQ(p.page.RoleTitle(), "Coach 4");
    EXPECT_NE(std::find(log.names.begin(), log.names.end(), "RoleTitle"), log.names.end());

    // Unloading comes before the clear, so the empty log speaks only of the report that follows.
    // That report differs from the held state in role and ids, so a page still listening would
    // have announced it.
    p.page.OnViewUnloaded();
    log.names.clear();
    p.station.Report(6, 6, Logic(0, 0x11));
    EXPECT_TRUE(log.names.empty()) << "a hidden page hears no reports";
}

} // namespace
