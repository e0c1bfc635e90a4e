// The operation page's panels over real view models on a station of each model: the factory
// making them only while the page is current, the mic panel (headset selection, noise reduction,
// the fold), the talk buttons and their LEDs, a mix strip's mask filter, and the meters each tick
// hands to the slots.
#include "HalvekPanelFixture.h"
#include "devices/halvekfamily/viewmodels/ViewType.h"
#include "devices/halvekfamily/viewmodels/operation/impl/MixChannelVm.h"
#include "devices/halvekfamily/views/operation/Function.h"
#include "devices/halvekfamily/views/operation/GameSource.h"
#include "devices/halvekfamily/views/operation/HpOutput.h"
#include "devices/halvekfamily/views/operation/MicInput.h"
#include "devices/halvekfamily/views/operation/MixChannel.h"
#include "devices/halvekfamily/views/operation/TalkOutput.h"
#include "devices/halvekfamily/views/operation/TeamInput.h"
#include "vt/controls/MicroSlider.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/controls/PotControl.h"
#include "vt/controls/RadioGroup.h"
#include "vt/controls/Utils.h"
#include "vt/controls/ViewGrid.h"
#include "vt/controls/meters/ArcMeter.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/device/viewmodels/ViewType.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace
{

using namespace HalvekTests;
namespace Views = Family::Views::Operation;
using Family::ViewModels::ViewType;
using Vt::Device::ViewModels::ToViewId;
using FrameworkViewType = Vt::Device::ViewModels::ViewType;

// The factory and the slots take view types as plain integers, and a scoped enum does not convert
// to one by itself.
constexpr std::int32_t Id(ViewType type)
{
    return static_cast<std::int32_t>(type);
}

template <typename T> class HalvekPanelsTest : public ::testing::Test
{
protected:
    // The operation page as the panel shows it, its slots made by the module's factory.
    Views::Function& ShowPage()
    {
        // Making this page also makes it the current one, which the factory requires before it
        // hands out the module's panels. A later call replaces the page, so references taken from
        // the old one end there.
        m_page.reset(m_panel.views->CreateView(ToViewId(FrameworkViewType::OperatingFunction)));
        auto* page = dynamic_cast<Views::Function*>(m_page.get());
        m_page->resize(1200, 700);
        m_page->show();
        QTest::qWait(0);
        return *page;
    }
    // Needs ShowPage first, since it reads m_page. The slots are 0 game, 1 team, 2 talk, 3
    // headphones and 4 mic; a TView that does not match the slot's widget gives null and is
    // reported with the slot number. EXPECT is used because a fatal assertion cannot stand in a
    // function that returns a value.
    template <typename TView> TView& Slot(std::size_t slot)
    {
        auto* page = dynamic_cast<Views::Function*>(m_page.get());
        auto* view = dynamic_cast<TView*>(page->Grid().Views().at(slot)->Element());
        EXPECT_NE(view, nullptr) << "slot " << slot;
        return *view;
    }

    // Declared before m_page, so the page is destroyed first and the panel's view models and
    // station outlive it.
    Panel<T> m_panel;
    std::unique_ptr<QWidget> m_page;
};
using Models = ::testing::Types<HalvekModel, HalvekMxModel>;
TYPED_TEST_SUITE(HalvekPanelsTest, Models);

TYPED_TEST(HalvekPanelsTest, ThePanelsAreMadeOnlyWhileTheOperationPageIsCurrent)
{
    auto& views = *this->m_panel.views;
    this->ShowPage();
    // The meta object gives the class name with its real namespaces, so the Family and Views
    // aliases do not appear in it. A class without its own Q_OBJECT would answer with its base's
    // name.
    const std::vector<std::pair<ViewType, const char*>> panels{
        {ViewType::MicInput, "Devices::HalvekFamily::Views::Operation::MicInput"},
        {ViewType::GameSource, "Devices::HalvekFamily::Views::Operation::GameSource"},
        {ViewType::TeamInput, "Devices::HalvekFamily::Views::Operation::TeamInput"},
        {ViewType::TalkOutput, "Devices::HalvekFamily::Views::Operation::TalkOutput"}};
    for (const auto& [type, className] : panels)
    {
        std::unique_ptr<QWidget> view(views.CreateView(Id(type)));
        ASSERT_NE(view, nullptr) << className;
        EXPECT_STREQ(view->metaObject()->className(), className);
    }
    // Input 9 is the game input on both models. The strip is declared before the widget that
    // refers to it, so it is destroyed after it.
    Family::ViewModels::Operation::Impl::MixChannelVm strip(TypeParam::Defs::Tables, TypeParam::cProductId, 9,
                                                            this->m_panel.station.State().MatrixState());
    std::unique_ptr<QWidget> channel(views.CreateView(Id(ViewType::MixChannel), &strip));
    auto* mixChannel = dynamic_cast<Views::MixChannel*>(channel.get());
    ASSERT_NE(mixChannel, nullptr);
    // Comparing addresses shows that the widget works on the view model passed in and not on
    // another one for the same input.
    EXPECT_EQ(&mixChannel->ViewModel(), &strip);
    EXPECT_TRUE(mixChannel->Meter().IsStereo()) << "the game input is a pair";
    // The temporary pointer would delete a widget if one were made by mistake.
    EXPECT_EQ(std::unique_ptr<QWidget>(views.CreateView(Id(ViewType::MixChannel))), nullptr)
        << "a strip needs its view model";

    // Another page current: the framework's answer.
    std::unique_ptr<QWidget> audio(views.CreateView(ToViewId(FrameworkViewType::AudioSettingsFunction)));
    ASSERT_NE(audio, nullptr);
    for (const auto type : {ViewType::MicInput, ViewType::TalkOutput, ViewType::HpOutput})
    {
        std::unique_ptr<QWidget> view(views.CreateView(Id(type)));
        // The qualified name calls the framework's factory directly, past the module's override,
        // to get the answer to compare with. Each call makes its own widget, so only whether there
        // is one can be compared.
        std::unique_ptr<QWidget> framework(views.Vt::Device::Views::ViewFactory::CreateView(Id(type)));
        EXPECT_EQ(view == nullptr, framework == nullptr) << Id(type);
        // A null view passes too, since a dynamic_cast of null gives null. A view that does exist
        // must not be one that takes meters.
        EXPECT_EQ(dynamic_cast<Vt::Device::Views::IMeterConsumer*>(view.get()), nullptr) << Id(type);
    }
}

TYPED_TEST(HalvekPanelsTest, TheMicPanelShowsTheSelectedInputAndSendsTheUsersChanges)
{
    auto& station = this->m_panel.station;
    // XLR with phantom on and gain 30; the headset's bias off and gain 40; noise reduction 45 dB.
    station.Report(4, 1, System(0x01, 0, 45, {30, 40, 30, 40}));
    // Set before the page is made, because the mic panel takes its fold state from the settings
    // when it is built.
    ASSERT_TRUE(this->m_panel.settings->SetMicPanelOpen(true));
    this->ShowPage();
    // The template keyword is needed because the fixture's type depends on TypeParam; without it
    // the < would be read as a comparison.
    auto& mic = this->template Slot<Views::MicInput>(4);
    EXPECT_TRUE(mic.Panel().isVisible()) << "the fold state kept for the device";
    EXPECT_EQ(mic.ShowButton().text(), Views::MicInput::OpenGlyph());
    EXPECT_EQ(mic.PowerText().text(), "Phantom");
    EXPECT_TRUE(mic.PowerSwitch().isChecked());
    EXPECT_EQ(mic.GainPot().Value(), 30);
    // The slider runs in negative decibels while the report holds positive ones, so 45 shows as
    // -45.
    EXPECT_EQ(mic.NoiseReduction().Value(), -45);
    // Sent hands over the commands gathered since its last call and empties the list, so each
    // check below names new commands only.
    EXPECT_EQ(station.Sent(), std::vector<Bytes>{}) << "showing sends nothing";

    // The user picks the headset: its label, bias and gain show.
    QTest::mouseClick(mic.MicSelect().Radios().at(1), Qt::LeftButton);
    // No report comes between the click and these checks: the bias and the gain of 40 are from the
    // first report, and the panel switches to them at once.
    EXPECT_EQ(mic.PowerText().text(), "5V Bias");
    EXPECT_FALSE(mic.PowerSwitch().isChecked());
    EXPECT_EQ(mic.GainPot().Value(), 40);
    EXPECT_EQ(station.Sent(), (std::vector<Bytes>{{10, 1, 0, 0}}));

    // The noise reduction slider: its negative goes to the state, 70 dB as off.
    mic.NoiseReduction().SetValue(-46, true);
    mic.NoiseReduction().SetValue(-70, true);
    EXPECT_EQ(station.Sent(), (std::vector<Bytes>{{25, 46, 0, 0}, {25, 0, 0, 0}}));
    EXPECT_EQ(mic.NoiseReduction().Formatter()->Format(-70), "Off");

    // A gain typed into the pot goes out; the value a report brings does not go back.
    auto* edit = Vt::Controls::Utils::FindChild<QLineEdit>(
        &mic.GainPot(), QString::fromLatin1(Vt::Controls::PotControl::PART_ValueEdit));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // Selecting the old text first makes the typed digits replace it; Return then commits the
    // value.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_Return);
    // The pot shows decibels but the station takes an index eight higher: 12 typed gives 12 + 8 =
    // 20.
    EXPECT_EQ(station.Sent(), (std::vector<Bytes>{{5, 20, 0, 0}}));
    // With the headset selected the pot takes the second gain, 25, and not the 30 before it. The
    // same report turns the power on and sets all three locks.
    station.Report(4, 2, System(0x04 | 0x02, 0x07, 45, {30, 25, 30, 40}));
    EXPECT_EQ(mic.GainPot().Value(), 25);
    EXPECT_TRUE(mic.PowerSwitch().isChecked());
    EXPECT_TRUE(mic.GainLockBox().isChecked());
    EXPECT_TRUE(mic.PowerLockBox().isChecked());
    EXPECT_TRUE(mic.MicSelectLockBox().isChecked());
    EXPECT_EQ(station.Sent(), std::vector<Bytes>{}) << "no echo of a report";

    // Folding the part away keeps that for the device.
    QTest::mouseClick(&mic.ShowButton(), Qt::LeftButton);
    EXPECT_FALSE(mic.Panel().isVisible());
    EXPECT_EQ(mic.ShowButton().text(), Views::MicInput::ClosedGlyph());
    EXPECT_FALSE(this->m_panel.settings->IsMicPanelOpen());
}

TYPED_TEST(HalvekPanelsTest, TalkButtonsPressAndReleaseAndShowTheDevicesLeds)
{
    auto& station = this->m_panel.station;
    // The LED state arrives before the page exists, so the button has to read it while being built
    // and not wait for the next status.
    station.Status(station.Section().Leds(0x01));
    this->ShowPage();
    auto& talk = this->template Slot<Views::TalkOutput>(2);
    EXPECT_TRUE(talk.MeButton().LedState()) << "shown at once";
    EXPECT_FALSE(talk.TeamButton().LedState());

    QTest::mousePress(&talk.TeamButton(), Qt::LeftButton);
    QTest::mouseRelease(&talk.TeamButton(), Qt::LeftButton);
    // The second byte picks the button, 0 for Me and 1 for Team, and the third is 1 for the press
    // and 0 for the release.
    EXPECT_EQ(station.Sent(), (std::vector<Bytes>{{18, 1, 1, 0}, {18, 1, 0, 0}}));

    // Dragged off while held: the release still goes out.
    QTest::mousePress(&talk.MeButton(), Qt::LeftButton);
    // The position is relative to the button's top left corner, so -40, -40 lies outside it. Qt
    // keeps sending mouse events to the widget that was pressed, which is how the release still
    // reaches it.
    QTest::mouseMove(&talk.MeButton(), QPoint(-40, -40));
    QTest::mouseRelease(&talk.MeButton(), Qt::LeftButton, {}, QPoint(-40, -40));
    EXPECT_EQ(station.Sent(), (std::vector<Bytes>{{18, 0, 1, 0}, {18, 0, 0, 0}}));

    station.Status(station.Section().Leds(0x02));
    EXPECT_FALSE(talk.MeButton().LedState());
    EXPECT_TRUE(talk.TeamButton().LedState());

    // The settings button opens the talk settings in the Me slot, the others emptied.
    QTest::mouseClick(&talk.SettingsButton(), Qt::LeftButton);
    // The talk panel's slot has been remade, so the talk reference must not be used from here on.
    // The page itself stays and is fetched again from m_page.
    TestSupport::RunDeferredDeletes();
    auto* page = dynamic_cast<Views::Function*>(this->m_page.get());
    EXPECT_EQ(page->Grid().Views().at(2)->ViewType(), Id(ViewType::TalkSettings));
    EXPECT_EQ(page->Grid().Views().at(0)->ViewType(), 0);
}

TYPED_TEST(HalvekPanelsTest, TheTeamAndGameButtonsOpenTheirMixesAndTheSlotsTakeTheMeters)
{
    auto& station = this->m_panel.station;
    const auto& tables = TypeParam::Defs::Tables;
    // 2 << 3 puts the value 2 in the bits from bit 3 up, which the game panel names USB.
    station.Report(4, 1, System(2 << 3));
    auto& page = this->ShowPage();
    auto& game = this->template Slot<Views::GameSource>(0);
    auto& team = this->template Slot<Views::TeamInput>(1);
    auto& mic = this->template Slot<Views::MicInput>(4);
    EXPECT_EQ(game.SourceName().text(), "USB");

    // Five different levels, so that a meter wired to a neighbour's index or with left and right
    // swapped does not go unnoticed.
    station.Status(station.Section()
                       .Meter(tables.gameMixMeter, 55)
                       .Meter(tables.gameMixMeter + 1, 105)
                       .Meter(tables.teamMixMeter, 155)
                       .Meter(tables.teamMixMeter + 1, 205)
                       .Meter(0, 5));
    const auto peaks = station.State().CaptureMeters();
    // The order is game left and right, team left and right, then mic, and the indices into
    // expected below follow it. The mix indices come from the model's tables; the mic reads index
    // 0 on both models.
    const std::vector<std::uint8_t> expected{peaks[tables.gameMixMeter], peaks[tables.gameMixMeter + 1],
                                             peaks[tables.teamMixMeter], peaks[tables.teamMixMeter + 1],
                                             peaks[0]};
    // The same levels are reported again so that the capture made by the page's update starts from
    // the same input as the one above.
    station.Status(station.Section()
                       .Meter(tables.gameMixMeter, 55)
                       .Meter(tables.gameMixMeter + 1, 105)
                       .Meter(tables.teamMixMeter, 155)
                       .Meter(tables.teamMixMeter + 1, 205)
                       .Meter(0, 5));
    // One tick by hand: the page captures the meters and passes them to its slots.
    page.Update();
    EXPECT_EQ((std::vector<std::uint8_t>{static_cast<std::uint8_t>(game.Meter().ValueL()),
                                         static_cast<std::uint8_t>(game.Meter().ValueR()),
                                         static_cast<std::uint8_t>(team.Meter().ValueL()),
                                         static_cast<std::uint8_t>(team.Meter().ValueR()),
                                         static_cast<std::uint8_t>(mic.Meter().ValueL())}),
              expected);
    // An array without a view's levels is refused whole.
    const std::vector<std::uint8_t> noRight(tables.teamMixMeter + 1, 0),
        noGameRight(tables.gameMixMeter + 1, 0);
    team.UpdateMeters(noRight);
    game.UpdateMeters(noGameRight);
    mic.UpdateMeters({});
    EXPECT_EQ(static_cast<std::uint8_t>(team.Meter().ValueL()), expected[2]);
    EXPECT_EQ(static_cast<std::uint8_t>(game.Meter().ValueL()), expected[0]);
    EXPECT_EQ(static_cast<std::uint8_t>(mic.Meter().ValueL()), expected[4]);

    QTest::mouseClick(&team.TeamMixButton(), Qt::LeftButton);
    // The team panel gives way to the mix in its own slot, so the team reference is finished here.
    // The mic reference stays good, as the last check shows by comparing addresses.
    TestSupport::RunDeferredDeletes();
    EXPECT_EQ(page.Grid().Views().at(1)->ViewType(), Id(ViewType::TeamMix));
    EXPECT_EQ(page.Grid().Views().at(0)->ViewType(), 0);
    EXPECT_EQ(page.Grid().Views().at(4)->Element(), &mic) << "the Mic slot keeps its panel";
}

TYPED_TEST(HalvekPanelsTest, TheHeadphonePanelShowsTheHeadphoneLevels)
{
    // Where the unit reports the headphone output's left and right levels.
    const std::pair<std::uint32_t, std::uint32_t> hp =
        TypeParam::cProductId == Vt::Products::ProductIds::HalvekMx ? std::pair{16u, 17u}
                                                                    : std::pair{22u, 23u};
    auto& station = this->m_panel.station;
    auto& page = this->ShowPage();
    auto& output = this->template Slot<Views::HpOutput>(3);
    // Levels on every index around them, so a neighbour's shows as a wrong value.
    auto section = station.Section();
    // Covers two indices on either side of the pair in steps of 20. With the left level at 16,
    // index 14 gets 20 * (14 - 16 + 3) = 20, index 16 gets 60, 17 gets 80 and 19 gets 120. The
    // unsigned difference wraps below hp.first, but adding 3 brings it back to 1 or more before
    // the multiplication.
    for (std::uint32_t index = hp.first - 2; index <= hp.second + 2; ++index)
        section.Meter(index, static_cast<std::uint8_t>(20 * (index - hp.first + 3)));
    station.Status(section);
    const auto peaks = station.State().CaptureMeters();
    // Sent a second time for the page's own capture, after the test has taken its reference peaks.
    station.Status(section);
    page.Update();
    EXPECT_EQ(static_cast<std::uint8_t>(output.Meter().ValueL()), peaks[hp.first]);
    EXPECT_EQ(static_cast<std::uint8_t>(output.Meter().ValueR()), peaks[hp.second]);
    // Were the two peaks equal, the checks above could not tell left from right.
    EXPECT_NE(peaks[hp.first], peaks[hp.second]);
}

TYPED_TEST(HalvekPanelsTest, AStripShowsItsInputsValuesAndOnlyItsReportsRefreshIt)
{
    auto& station = this->m_panel.station;
    auto& matrix = station.State().MatrixState();
    const auto& layout = station.Layout();
    const std::uint8_t team1 = TypeParam::cProductId == 111 ? 10 : 17;
    // The view model works on the station's own matrix state, so the reports given to the station
    // reach the strip through it. No page or factory takes part in this test.
    Family::ViewModels::Operation::Impl::MixChannelVm vm(TypeParam::Defs::Tables, TypeParam::cProductId,
                                                         team1, matrix);
    // Reported before the strip is built, so 64 is its starting value.
    station.Report(8, 1, BusMix(layout, 0, 0, {{team1, 64}}));
    Views::MixChannel strip(vm);
    strip.show();
    EXPECT_EQ(strip.Caption().toString(), QString::fromStdString(vm.Label()));
    EXPECT_FALSE(strip.Meter().IsStereo());
    EXPECT_EQ(strip.VolumePot().Value(), 64);

    // Another input's change leaves the strip; its own shows without going back.
    matrix.SendVolume(static_cast<std::uint8_t>(team1 + 1), 12);
    // Drops the command that the neighbour's change has just sent, so that the later check for an
    // empty list concerns the reports alone.
    station.Sent();
    // The report carries both inputs, and the strip must pick its own 64 and not the neighbour's
    // 12. The next one moves its own input to 80, which has to show without a command going back.
    station.Report(8, 2, BusMix(layout, 0, 0, {{team1, 64}, {team1 + 1, 12}}));
    EXPECT_EQ(strip.VolumePot().Value(), 64);
    station.Report(8, 3, BusMix(layout, 0, 0, {{team1, 80}, {team1 + 1, 12}}));
    EXPECT_EQ(strip.VolumePot().Value(), 80);
    EXPECT_EQ(station.Sent(), std::vector<Bytes>{});

    // Raising the pot's event directly takes the place of a user's turn; the new value, 81, is
    // what goes out. In both commands the input comes third and the value last.
    strip.VolumePot().OnValueChanged.Raise(0, 81);
    strip.PanSlider().SetValue(2, true);
    EXPECT_EQ(station.Sent(), (std::vector<Bytes>{{15, 0, team1, 81}, {16, 0, team1, 2}}));
    // A single level reaches index 0 only, short of the index this strip reads.
    std::array<std::uint8_t, 1> tooShort{};
    strip.UpdateMeters(tooShort); // refused, never read past
}

} // namespace
