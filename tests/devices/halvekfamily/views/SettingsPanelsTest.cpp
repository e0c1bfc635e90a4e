// The settings panels of the operation page over real view models on a station of each model:
// the headphone output's locks (a report shows, only a click sends), the headphone settings'
// swap moving the two groups, the team and game mixes' strips (made anew at a source change)
// and the talk settings' modes and switches.
#include "HalvekPanelFixture.h"
#include "devices/halvekfamily/views/operation/Function.h"
#include "devices/halvekfamily/views/operation/GameSettings.h"
#include "devices/halvekfamily/views/operation/HpOutput.h"
#include "devices/halvekfamily/views/operation/HpSettings.h"
#include "devices/halvekfamily/views/operation/MixChannel.h"
#include "devices/halvekfamily/views/operation/TalkOutSettings.h"
#include "devices/halvekfamily/views/operation/TeamSettings.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/controls/PotControl.h"
#include "vt/controls/RadioGroup.h"
#include "vt/controls/StackPanel.h"
#include "vt/controls/ViewGrid.h"
#include "vt/device/viewmodels/ViewType.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace
{

using namespace HalvekTests;
namespace Views = Family::Views::Operation;
using Family::Types::EncoderId;
using Vt::Device::ViewModels::ToViewId;
using FrameworkViewType = Vt::Device::ViewModels::ViewType;
using Sent = std::vector<Bytes>;

template <typename T> class HalvekSettingsPanelsTest : public ::testing::Test
{
protected:
    // Shows the operation page and returns its view model, which is the current function only once
    // CreateView has made the page. Commands sent while it loads are taken and dropped here, so a
    // test's first Sent() holds just what the test caused.
    Family::ViewModels::Operation::IFunctionVm& ShowPage()
    {
        m_page.reset(m_panel.views->CreateView(ToViewId(FrameworkViewType::OperatingFunction)));
        m_page->resize(1400, 700);
        m_page->show();
        Run();
        m_panel.station.Sent();
        return *dynamic_cast<Family::ViewModels::Operation::IFunctionVm*>(
            m_panel.controlVm->Function().get());
    }
    // Runs the UI work queued by the station, then lets Qt handle its pending events. Tests call
    // it after a report or a click and before they look at the panels or the commands.
    void Run()
    {
        m_panel.station.RunUi();
        QTest::qWait(0);
    }
    // Finds the panel now in a slot of the grid. Opening or closing settings exchanges a slot's
    // element, so after such a step the panel has to be looked up again: slot 3 holds HpOutput,
    // then HpSettings.
    template <typename TView> TView& Slot(std::size_t slot)
    {
        auto* page = dynamic_cast<Views::Function*>(m_page.get());
        auto* view = dynamic_cast<TView*>(page->Grid().Views().at(slot)->Element());
        EXPECT_NE(view, nullptr) << "slot " << slot;
        return *view;
    }
    // Reads the strips' labels in stack order, from the children present at the time of the call,
    // because a change of source replaces the strips. A child that is not a MixChannel makes the
    // reference cast throw and fails the test.
    std::vector<std::string> StripCaptions(Vt::Controls::StackPanel& strips)
    {
        std::vector<std::string> captions;
        for (QWidget* strip : strips.Children())
            captions.push_back(dynamic_cast<Views::MixChannel&>(*strip).ViewModel().Label());
        return captions;
    }

    // Declared before m_page so that it is destroyed after it: the page goes while the view models
    // and the station it uses still exist.
    Panel<T> m_panel;
    std::unique_ptr<QWidget> m_page;
};
using Models = ::testing::Types<HalvekModel, HalvekMxModel>;
TYPED_TEST_SUITE(HalvekSettingsPanelsTest, Models);

TYPED_TEST(HalvekSettingsPanelsTest, AReportedEncoderLockShowsAndOnlyAClickSends)
{
    this->ShowPage();
    auto& hp = this->template Slot<Views::HpOutput>(3);
    auto& station = this->m_panel.station;
    station.Report(6, 1, Logic(0, 0, 0, 0x02)); // the Team encoder alone locked
    this->Run();
    EXPECT_TRUE(station.Sent().empty()) << "a report is shown, never written back";
    // A model without separate encoder locks has a single box for the three bits, so its
    // expectations differ from here on.
    if (!TypeParam::Defs::Tables.locksEncodersApart)
    {
        QCheckBox& box = hp.LockBox(EncoderId::Game);
        EXPECT_EQ(&box, &hp.LockBox(EncoderId::Me)) << "one box for all three";
        // One locked encoder is enough to check the shared box: the mask is 0x02, not 0x07.
        EXPECT_TRUE(box.isChecked());
        QTest::mouseClick(&box, Qt::LeftButton);
        this->Run();
        // The box was checked, so the click clears all three bits. The next click sets all three,
        // 0x07, and does not go back to the 0x02 first reported.
        EXPECT_EQ(station.Sent(), (Sent{{23, 0x00, 0, 0}})) << "one command unlocks all three";
        QTest::mouseClick(&box, Qt::LeftButton);
        this->Run();
        EXPECT_EQ(station.Sent(), (Sent{{23, 0x07, 0, 0}}));
        return;
    }
    EXPECT_FALSE(hp.LockBox(EncoderId::Game).isChecked());
    EXPECT_TRUE(hp.LockBox(EncoderId::Team).isChecked());
    // The command replaces the whole mask, so the Team bit the station reported has to be kept:
    // 0x02 with the Me encoder's 0x04 makes 0x06.
    QTest::mouseClick(&hp.LockBox(EncoderId::Me), Qt::LeftButton);
    this->Run();
    EXPECT_EQ(station.Sent(), (Sent{{23, 0x06, 0, 0}})) << "only the Me encoder's bit added";
}

TYPED_TEST(HalvekSettingsPanelsTest, TheSwapMovesTheTwoGroupsWhoeverSwapsThem)
{
    auto& page = this->ShowPage();
    // The click puts the settings into slot 3 in place of the headphone output, which is why the
    // slot is looked up again after Run().
    QTest::mouseClick(&this->template Slot<Views::HpOutput>(3).SettingsButton(), Qt::LeftButton);
    this->Run();
    auto& settings = this->template Slot<Views::HpSettings>(3);
    auto& station = this->m_panel.station;
    EXPECT_EQ(settings.ColumnOf(settings.HpPanel()), Views::HpSettings::cLeftColumn);

    // The third byte holds both facts: 0x40 is the swap and 0x01 the headphones' source, which
    // checks the radio at index 1.
    station.Report(5, 1, Bytes{40, 50, 0x40 | 0x01, 0}); // swapped, the headphones on a Dante pair
    this->Run();
    EXPECT_TRUE(settings.SwapBox().isChecked());
    EXPECT_EQ(settings.ColumnOf(settings.HpPanel()), Views::HpSettings::cRightColumn);
    EXPECT_EQ(settings.ColumnOf(settings.HsPanel()), Views::HpSettings::cLeftColumn);
    EXPECT_TRUE(settings.HpSources().Radios().at(1)->isChecked());
    EXPECT_TRUE(station.Sent().empty());

    // The station reported the groups as swapped, so this click undoes the swap and sends 0.
    QTest::mouseClick(&settings.SwapBox(), Qt::LeftButton);
    QTest::mouseClick(&settings.SwapLockBox(), Qt::LeftButton);
    settings.HsSources().Radios().at(3)->click();
    this->Run();
    // The commands leave in the order of the clicks. The swap lock is bit 0x20 of the same lock
    // mask the encoders use, and the source is sent as its radio's index, 3.
    EXPECT_EQ(station.Sent(), (Sent{{27, 0, 0, 0}, {23, 0x20, 0, 0}, {11, 1, 3, 0}}));
    // The groups move back on the click itself; no report from the station comes in between.
    EXPECT_EQ(settings.ColumnOf(settings.HpPanel()), Views::HpSettings::cLeftColumn);

    QTest::mouseClick(&settings.CloseButton(), Qt::LeftButton);
    this->Run();
    EXPECT_EQ(page.HpViewType(), 1008);
}

TYPED_TEST(HalvekSettingsPanelsTest, TheTeamMixShowsItsStripsOnTheTeamBus)
{
    auto& page = this->ShowPage();
    // The current bus belongs to the device's matrix state, which both mix panels share, so
    // opening one of them changes what the strips read.
    auto& matrix = this->m_panel.station.State().MatrixState();
    // The game mix is opened first to put the bus at 1. The 0 checked afterwards then comes from
    // opening the team mix and is not simply left from the start.
    page.OpenGameMix();
    this->Run();
    EXPECT_EQ(matrix.CurrentBus(), 1);
    page.OpenTeamMix();
    this->Run();
    EXPECT_EQ(matrix.CurrentBus(), 0) << "the Team bus before any strip reads";
    auto& team = this->template Slot<Views::TeamSettings>(1);
    // The model with USB-Ethernet has one strip more.
    EXPECT_EQ(team.Strips().ChildCount(), TypeParam::Defs::Layout.hasUsbEther ? 14 : 13);
    QTest::mouseClick(&team.CloseButton(), Qt::LeftButton);
    this->Run();
    EXPECT_EQ(page.GameViewType(), 1001);
    EXPECT_EQ(page.TeamViewType(), 1004);
    EXPECT_EQ(page.MeViewType(), 1006);
}

TYPED_TEST(HalvekSettingsPanelsTest, AnotherGameSourceMakesTheStripsAnew)
{
    auto& page = this->ShowPage();
    auto& station = this->m_panel.station;
    // The source number sits above the lowest three bits of the system flags: 3 << 3 is 0x18. The
    // same number is the radio's index, so at(3) is checked below. The report comes before the
    // panel opens, so its first strips are already Dante's five.
    station.Report(4, 1, System(3 << 3)); // Dante
    page.OpenGameMix();
    this->Run();
    auto& game = this->template Slot<Views::GameSettings>(0);
    EXPECT_EQ(game.Strips().ChildCount(), 5);
    EXPECT_TRUE(game.Sources().Radios().at(3)->isChecked());

    game.Sources().Radios().at(2)->click(); // USB
    this->Run();
    // The user's choice rebuilds the strips straight away, from five to one, without waiting for
    // the station to report the new source.
    EXPECT_EQ(station.Sent(), (Sent{{9, 2, 0, 0}}));
    // The same source has another label on the model with USB-Ethernet.
    const std::string usb = TypeParam::Defs::Layout.hasUsbEther ? "USB1" : "USB";
    EXPECT_EQ(this->StripCaptions(game.Strips()), std::vector<std::string>{usb});

    // Source 0 leaves the source bits clear; the second argument's 0x08 is the game source's lock.
    // USB and Toslink have one strip each, so only the caption can tell that the strip was made
    // anew.
    station.Report(4, 2, System(0 << 3, 0x08)); // Toslink, locked on the station
    this->Run();
    EXPECT_EQ(this->StripCaptions(game.Strips()), std::vector<std::string>{"Toslink"});
    EXPECT_TRUE(game.LockBox().isChecked());
    EXPECT_TRUE(station.Sent().empty());
}

TYPED_TEST(HalvekSettingsPanelsTest, TheTalkSettingsSendModesAndTheSwitches)
{
    auto& page = this->ShowPage();
    auto& station = this->m_panel.station;
    page.OpenTalkSettings();
    this->Run();
    auto& talk = this->template Slot<Views::TalkOutSettings>(2);
    // Drops anything sent by opening the panel, so that the next check sees the two changes alone.
    station.Sent();
    talk.MeModes().setCurrentIndex(2);
    talk.FirstSwitch().click();
    this->Run();
    // Command 19 carries a button, its mode and its solo flag together. With solo flags, switching
    // Team's solo on therefore sends button 1 with its mode 0 and solo 1. The other model has no
    // such flag to send, so the mode change is the only command.
    if (TypeParam::Defs::Layout.hasSoloFlags)
        EXPECT_EQ(station.Sent(), (Sent{{19, 0, 2, 0}, {19, 1, 0, 1}}))
            << "Team solo on: its mode with solo 1";
    else
        EXPECT_EQ(station.Sent(), (Sent{{19, 0, 2, 0}})) << "the switch is remembered only";
    // Press and release are separate events because each sends its own command: 1 starts the talk
    // and 0 ends it.
    QTest::mousePress(&talk.TeamButton(), Qt::LeftButton);
    QTest::mouseRelease(&talk.TeamButton(), Qt::LeftButton);
    this->Run();
    EXPECT_EQ(station.Sent(), (Sent{{18, 1, 1, 0}, {18, 1, 0, 0}})) << "the talk buttons still talk";
}

} // namespace
