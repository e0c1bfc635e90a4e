// The station's own pages over real view models on a station of each model: the configuration
// box offering them, the factory making each as the current page, the role settings page (what
// each role shows, the lists shown 1 to 7, the locks) and the HalvekMx's USB-Ethernet switch.
#include "HalvekPanelFixture.h"
#include "devices/halvekfamily/viewmodels/ViewType.h"
#include "devices/halvekfamily/views/devicesettings/Function.h"
#include "devices/halvekfamily/views/rolesettings/Function.h"
#include "vt/controls/RadioGroup.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/ConfigBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using namespace HalvekTests;
using Family::ViewModels::ViewType;
using Vt::Device::ViewModels::ToViewId;
using FrameworkViewType = Vt::Device::ViewModels::ViewType;

// The family's own views are asked for by plain number, as the framework's are through ToViewId;
// this makes that number for a family view.
constexpr std::int32_t Id(ViewType type)
{
    return static_cast<std::int32_t>(type);
}

template <typename T> class HalvekSettingsPagesTest : public ::testing::Test
{
protected:
    // Built afresh for each test, so reports and sent commands from one test do not reach the
    // next.
    Panel<T> m_panel;
};
using Models = ::testing::Types<HalvekModel, HalvekMxModel>;
TYPED_TEST_SUITE(HalvekSettingsPagesTest, Models);

TYPED_TEST(HalvekSettingsPagesTest, TheConfigurationBoxOffersTheStationsPagesAndTheFactoryMakesThem)
{
    auto& views = *this->m_panel.views;
    const bool mx = TypeParam::Defs::Layout.hasUsbEther;
    // The view is owned by the test: CreateView hands back a raw pointer, and holding it in a
    // unique_ptr frees it at the end.
    std::unique_ptr<QWidget> config(views.CreateView(ToViewId(FrameworkViewType::Configuration)));
    auto* box = dynamic_cast<Vt::Device::Views::ConfigBox*>(config.get());
    ASSERT_NE(box, nullptr);
    QStringList labels;
    for (QRadioButton* radio : box->Group().Radios())
        labels << radio->text();
    // Text and order both count. On the HalvekMx "Device Settings" goes in at index 2, between
    // "Role Settings" and "Audio Settings", giving five entries instead of four.
    QStringList expected{"Operation", "Role Settings", "Audio Settings", "Dante Channel Names"};
    if (mx)
        expected.insert(2, "Device Settings");
    EXPECT_EQ(labels, expected);

    // Making the page also makes its view model the current one behind controlVm->Function(). The
    // panel requests below rely on that, so this step has to come before them.
    std::unique_ptr<QWidget> role(views.CreateView(Id(ViewType::RoleSettings)));
    EXPECT_NE(dynamic_cast<Family::Views::RoleSettings::Function*>(role.get()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Family::ViewModels::RoleSettings::IFunctionVm>(
                  this->m_panel.controlVm->Function()),
              nullptr);
    // A panel of the operation page while the role settings page is current: the framework's answer.
    std::unique_ptr<QWidget> hp(views.CreateView(Id(ViewType::HpOutput)));
    // The qualified name bypasses the override and calls the base factory directly. The two
    // results are separate objects, so what is compared is whether both are null or both are not.
    std::unique_ptr<QWidget> framework(
        views.Vt::Device::Views::ViewFactory::CreateView(Id(ViewType::HpOutput)));
    EXPECT_EQ(hp == nullptr, framework == nullptr);
    EXPECT_EQ(std::unique_ptr<QWidget>(views.CreateView(Id(ViewType::MicInput))), nullptr);

    std::unique_ptr<QWidget> device(views.CreateView(Id(ViewType::DeviceSettings)));
    // A dynamic_cast of a null pointer gives null, so the check holds for the Halvek whether the
    // factory returns nothing or some other widget.
    EXPECT_EQ(dynamic_cast<Family::Views::DeviceSettings::Function*>(device.get()) != nullptr, mx)
        << "only the HalvekMx has the page";
}

TYPED_TEST(HalvekSettingsPagesTest, TheRolePageShowsWhatTheRoleHasAndSendsTheUsersChoices)
{
    auto& station = this->m_panel.station;
    // Reported before the page exists, so the page has to read it from the state when it is made.
    // Role 2 is the referee. In 0x21 the high nibble 2 is the team and the low nibble 1 the
    // player, both counted from 0, so the lists show 3 and 2.
    station.Report(6, 1, Logic(2, 0x21));
    std::unique_ptr<QWidget> view(this->m_panel.views->CreateView(Id(ViewType::RoleSettings)));
    auto& page = static_cast<Family::Views::RoleSettings::Function&>(*view);
    // isVisible() is false for a child of a window not yet shown, so without this the checks below
    // would read false for every role.
    page.show();
    QTest::qWait(0);
    const auto shown = [&page]
    {
        return std::vector<bool>{page.TeamLabel().isVisible(), page.TeamList().isVisible(),
                                 page.PlayerLabel().isVisible(), page.PlayerList().isVisible(),
                                 page.IdLockBox().isVisible()};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false, false})) << "a referee";
    // The lists follow the report even while the role hides them, so they are right as soon as
    // another role brings them into view.
    EXPECT_EQ(page.TeamList().currentText(), "3");
    EXPECT_EQ(page.PlayerList().currentText(), "2");

    // The click is aimed near the left edge, at the radio's indicator, because a radio button
    // reacts only over its indicator and text and the default centre of a wide one can miss both.
    QTest::mouseClick(page.RoleGroup().Radios().at(1), Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false, true})) << "a coach";
    QTest::mouseClick(page.RoleGroup().Radios().at(0), Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true, true})) << "a player";
    // The role is the first value of command 20. The lists coming into view send no team or player
    // of their own.
    EXPECT_EQ(station.Sent(), (std::vector<Bytes>{{20, 1, 0, 0}, {20, 0, 0, 0}}));

    page.TeamList().setCurrentIndex(6);
    page.RoleLockBox().click();
    page.IdLockBox().click();
    // The team goes out counted from 0, so the entry showing 7 is sent as 6. Command 23 carries
    // the whole lock mask: the role lock gives 0x08, and the ID lock adds 0x10 to it, giving 0x18.
    EXPECT_EQ(station.Sent(), (std::vector<Bytes>{{22, 6, 0, 0}, {23, 0x08, 0, 0}, {23, 0x18, 0, 0}}));

    // The station's own change shows in both lists; nothing goes back.
    station.Report(6, 2, Logic(0, 0x45, 0, 0x18));
    EXPECT_EQ(page.TeamList().currentText(), "5");
    EXPECT_EQ(page.PlayerList().currentText(), "6");
    // The low nibble 7 would be shown as 8, past the last entry. The list then has no selection
    // instead of keeping the old 6, and that change must not go out as a user's choice either.
    station.Report(6, 3, Logic(0, 0x47, 0, 0x18));
    EXPECT_EQ(page.PlayerList().currentIndex(), -1) << "no entry for 8";
    EXPECT_EQ(station.Sent(), std::vector<Bytes>{});
}

// Not a typed test, since the page exists on the HalvekMx alone.
TEST(HalvekMxDeviceSettingsPageTest, TheUsbEtherSwitchShowsTheStationAndSendsTheUsersChoice)
{
    Panel<HalvekMxModel> panel;
    // The flag is the reverse of the switch: 0x200 set means USB-Ethernet is off, so the switch
    // starts unchecked.
    panel.station.Report(4, 1, System(0x200));
    std::unique_ptr<QWidget> view(panel.views->CreateView(Id(ViewType::DeviceSettings)));
    auto& page = static_cast<Family::Views::DeviceSettings::Function&>(*view);
    page.show();
    QTest::qWait(0);
    EXPECT_FALSE(page.UsbEtherSwitch().isChecked()) << "bit 9: disabled";
    page.UsbEtherSwitch().click();
    page.UsbEtherSwitch().click();
    // The command carries the switch's state, not the inverted flag: the first click sends 1 for
    // on, the second 0 for off.
    EXPECT_EQ(panel.station.Sent(), (std::vector<Bytes>{{28, 0, 1, 0}, {28, 0, 0, 0}}));
}

} // namespace
