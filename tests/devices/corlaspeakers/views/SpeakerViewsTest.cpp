// The speakers' views over real view models on a speaker of each model: what the view factory
// makes, the operation page's two-channel presentation, the strips' radio and settings frame, and
// the speaker settings page's guarded factory reset and CorlaB's solo switches.
#include "SpeakerPanelFixture.h"
#include "devices/corlaspeakers/viewmodels/ViewType.h"
#include "devices/corlaspeakers/views/DashboardBox.h"
#include "devices/corlaspeakers/views/operation/Channel.h"
#include "devices/corlaspeakers/views/operation/Function.h"
#include "devices/corlaspeakers/views/operation/InputSettings.h"
#include "devices/corlaspeakers/views/operation/MixSettings.h"
#include "devices/corlaspeakers/views/operation/Output.h"
#include "devices/corlaspeakers/views/operation/OutputSettings.h"
#include "devices/corlaspeakers/views/speakersettings/Function.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/PotControl.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/ListBindings.h"
#include "vt/device/views/RestoreDefaultsFlyout.h"
#include "vt/lib/Notifier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace CorlaTests
{
namespace
{

using Devices::CorlaSpeakers::ViewModels::ViewType;
using Vt::Device::ViewModels::ToViewId;
using FrameworkViewType = Vt::Device::ViewModels::ViewType;
namespace Ops = Devices::CorlaSpeakers::Views::Operation;
using SettingsPage = Devices::CorlaSpeakers::Views::SpeakerSettings::Function;

// Runs every test once per speaker model, on a fresh panel. A test puts reports and status in by
// hand, settles the panel so the queued work reaches the widgets, then reads the widgets or the
// commands sent.
class SpeakerViewsTest : public ::testing::TestWithParam<ModelCase>
{
protected:
    // The operation page, shown.
    Ops::Function& ShowOperation()
    {
        // The factory hands back a bare pointer, so the window takes ownership here. Showing
        // another page in the same test deletes the one before, and references to it or its strips
        // then dangle.
        m_window.reset(panel.views->CreateView(ToViewId(FrameworkViewType::OperatingFunction)));
        auto* page = qobject_cast<Ops::Function*>(m_window.get());
        EXPECT_NE(page, nullptr);
        m_window->resize(1100, 700);
        // Shown before settling, because QWidget::isVisible is true only when the parents are
        // shown too. Without this the visibility checks on the strips would read false throughout.
        m_window->show();
        panel.Settle();
        return *page;
    }
    SettingsPage& ShowSettings()
    {
        // Takes the same window slot as the operation page, so a test has one page at a time.
        m_window.reset(panel.views->CreateView(ViewType::SpeakerSettings));
        auto* page = qobject_cast<SettingsPage*>(m_window.get());
        EXPECT_NE(page, nullptr);
        m_window->resize(900, 500);
        m_window->show();
        panel.Settle();
        return *page;
    }
    // Only for the strips that are channels: index 0 is CH 1, 1 is CH 2 and 4 is the mix the tests
    // call mix12. Index 7 is the output strip, for which the cast gives null.
    Ops::Channel& ChannelAt(Ops::Function& page, std::size_t i)
    {
        return *qobject_cast<Ops::Channel*>(page.Strips().at(i));
    }

    // GetParam can be used in a member initialiser because GoogleTest sets the parameter before it
    // constructs the fixture.
    SpeakerPanel panel{GetParam()};
    // Declared after the panel so that it is destroyed first: the page must go while the view
    // factory and the view models it shows still exist.
    std::unique_ptr<QWidget> m_window;
};

// Covers two rules: a view id gives a new widget on every call, and the control view model's
// Function() follows whichever page was made last.
TEST_P(SpeakerViewsTest, TheFactoryMakesEachViewAnewAndTheLastPageIsTheCurrentFunction)
{
    std::unique_ptr<QWidget> first(panel.views->CreateView(ToViewId(FrameworkViewType::Dashboard)));
    // Both boxes stay alive together, so different addresses really mean two objects and not one
    // address used again.
    std::unique_ptr<QWidget> second(panel.views->CreateView(ToViewId(FrameworkViewType::Dashboard)));
    ASSERT_NE(qobject_cast<Devices::CorlaSpeakers::Views::DashboardBox*>(first.get()), nullptr);
    ASSERT_NE(qobject_cast<Devices::CorlaSpeakers::Views::DashboardBox*>(second.get()), nullptr);
    EXPECT_NE(first.get(), second.get());
    // Before the speaker reports its temperature, the box says what it will show.
    first->show();
    // No status has gone in yet, so the text carries a dash in place of a number.
    EXPECT_EQ(
        qobject_cast<Devices::CorlaSpeakers::Views::DashboardBox*>(first.get())->TemperatureText().text(),
        QStringLiteral("Temperature \u2014"));

    std::unique_ptr<QWidget> page1(panel.views->CreateView(ToViewId(FrameworkViewType::OperatingFunction)));
    // Holding this pointer keeps the first page's view model alive, which makes the comparison
    // with the second one meaningful.
    const auto vm1 = panel.controlVm->Function();
    std::unique_ptr<QWidget> page2(panel.views->CreateView(ToViewId(FrameworkViewType::OperatingFunction)));
    const auto vm2 = panel.controlVm->Function();
    ASSERT_NE(vm1, nullptr);
    EXPECT_NE(vm1, vm2);
    EXPECT_NE(std::dynamic_pointer_cast<Devices::CorlaSpeakers::ViewModels::Operation::IFunctionVm>(vm2),
              nullptr);
    std::unique_ptr<QWidget> settings(panel.views->CreateView(ViewType::SpeakerSettings));
    EXPECT_NE(qobject_cast<SettingsPage*>(settings.get()), nullptr);
    // Making the settings page replaced the operation page's view model as the current function,
    // although both operation pages still exist.
    EXPECT_NE(std::dynamic_pointer_cast<Devices::CorlaSpeakers::ViewModels::SpeakerSettings::IFunctionVm>(
                  panel.controlVm->Function()),
              nullptr);

    // These two framework ids have no view in this factory and give null. The streamed id tells
    // which of them failed.
    for (const auto id : {FrameworkViewType::Settings, FrameworkViewType::Options})
        EXPECT_EQ(panel.views->CreateView(ToViewId(id)), nullptr) << ToViewId(id);
    // A settings id with a view model of another kind gives nothing.
    EXPECT_EQ(panel.views->CreateView(ViewType::InputSettings, panel.controlVm.get()), nullptr);
}

// A change of sample rate may only hide and show strips. Rebuilding them would lose what the user
// has open and break pointers held to them.
TEST_P(SpeakerViewsTest, AtHighRatesTheFourChannelStripsCollapseAndReturnWithoutRebuilding)
{
    auto& page = ShowOperation();
    ASSERT_EQ(page.Strips().size(), 8u);
    // A copy of the pointers, compared at the end: equal lists prove that the same widgets came
    // back in the same order.
    const std::vector<Ops::Strip*> strips = page.Strips();
    // Writes one digit per strip, from left to right, so a failure shows at once which strip is
    // wrong.
    const auto shown = [&]
    {
        std::string s;
        for (auto* strip : page.Strips())
            s += strip->isVisible() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(shown(), "11111111");
    panel.SampleRate(96000);
    panel.Settle();
    // At 96 kHz the strips at index 2, 3, 5 and 6 are hidden; 0, 1, 4 and the output at 7 stay.
    EXPECT_EQ(shown(), "11001001");
    panel.SampleRate(48000);
    panel.Settle();
    EXPECT_EQ(shown(), "11111111");
    EXPECT_EQ(page.Strips(), strips);
    EXPECT_EQ(qobject_cast<Ops::Output*>(strips[7])->StripVm().Label(), "Out");
}

// A source has three texts: "Disabled" when its mix is off, whatever is selected, "On" when
// enabled and selected, "Off" when enabled only.
TEST_P(SpeakerViewsTest, ADisabledSourceRefusesACheckAndShowsItsSelectionOnceEnabled)
{
    auto& page = ShowOperation();
    auto& ch2 = ChannelAt(page, 1);
    // Mix enables at 28: only CH 2 (bit 2) is off; CH 2 (mix 2) is selected.
    panel.Report(ReportBytes().At(28, 0xFF & ~(1u << 2)).At(27, 2));
    // The report only reaches the view models through the UI queue, so the widgets keep their old
    // state until this call.
    panel.Settle();
    EXPECT_EQ(ch2.Radio().text(), "Disabled");
    EXPECT_FALSE(ch2.Radio().isEnabled());
    // The click is aimed near the left edge because a radio button reacts only on its indicator
    // and text; the middle of a wide one could miss both.
    QTest::mouseClick(&ch2.Radio(), Qt::LeftButton, Qt::NoModifier, QPoint(8, ch2.Radio().height() / 2));
    EXPECT_FALSE(ch2.Radio().isChecked());
    EXPECT_TRUE(panel.Sent().empty());

    // Each ReportBytes starts afresh, so the selection is given again. Just the enable bit differs
    // from the first report: 0xFB becomes 0xFF.
    panel.Report(ReportBytes().At(28, 0xFF).At(27, 2));
    panel.Settle();
    EXPECT_EQ(ch2.Radio().text(), "On");
    EXPECT_TRUE(ch2.Radio().isChecked());
    EXPECT_TRUE(ch2.Radio().font().bold());
    EXPECT_EQ(ChannelAt(page, 0).Radio().text(), "Off");
}

// Selecting a source shows at once on the strip clicked, while the strip that loses the selection
// waits for its own view model's notice.
TEST_P(SpeakerViewsTest, ACheckedRadioSelectsAtOnceAndTheFormerTurnsOffWhenItsViewModelSays)
{
    auto& page = ShowOperation();
    panel.Report(ReportBytes().At(28, 0xFF).At(27, 1)); // CH 1 selected
    panel.Settle();
    auto& ch1 = ChannelAt(page, 0);
    auto& mix12 = ChannelAt(page, 4);
    ASSERT_EQ(ch1.Radio().text(), "On");
    ASSERT_EQ(mix12.Radio().text(), "Off");

    QTest::mouseClick(&mix12.Radio(), Qt::LeftButton, Qt::NoModifier, QPoint(8, mix12.Radio().height() / 2));
    // Checked before anything settles: the clicked strip must not wait for the UI queue or for a
    // report from the speaker.
    EXPECT_EQ(mix12.Radio().text(), "On");
    EXPECT_TRUE(mix12.ChannelVm().IsSelected());
    // Command 5 carries the mix number, which counts from 1 where the strips count from 0: strip 4
    // is mix 5, as CH 1 is mix 1. Sent() also settles the panel, which lets the former strip hear
    // of the change.
    EXPECT_EQ(panel.Sent(), (std::vector<Bytes>{{5, 5, 0, 0}}));
    // The local copy raised the selection: CH 1 hears it and turns off.
    EXPECT_EQ(ch1.Radio().text(), "Off");
    EXPECT_FALSE(ch1.Radio().isChecked());

    // A click on the selected source keeps it selected and sends nothing.
    QTest::mouseClick(&mix12.Radio(), Qt::LeftButton, Qt::NoModifier, QPoint(8, mix12.Radio().height() / 2));
    EXPECT_TRUE(mix12.Radio().isChecked());
    EXPECT_TRUE(panel.Sent().empty());
}

// The page's button opens or closes the settings of all strips together; a strip's button does so
// for that strip alone.
TEST_P(SpeakerViewsTest, EachOpeningOfTheSettingsPlacesANewViewAndClosingEmptiesTheFrame)
{
    auto& page = ShowOperation();
    auto& ch1 = ChannelAt(page, 0);
    QTest::mouseClick(&page.SettingsButton(), Qt::LeftButton);
    panel.Settle();
    for (Ops::Strip* strip : page.Strips())
        ASSERT_NE(strip->SettingsView(), nullptr) << strip->StripVm().Label();
    // The kind of view depends on the strip: input settings for a channel, mix settings for a mix,
    // output settings for the output.
    EXPECT_NE(qobject_cast<Ops::InputSettings*>(ch1.SettingsView()), nullptr);
    EXPECT_NE(qobject_cast<Ops::MixSettings*>(page.Strips()[4]->SettingsView()), nullptr);
    EXPECT_NE(qobject_cast<Ops::OutputSettings*>(page.Strips()[7]->SettingsView()), nullptr);
    // A QPointer turns null when its widget is destroyed, so it can tell a deleted view from one
    // merely taken out of the frame.
    const QPointer<QWidget> first = ch1.SettingsView();

    QTest::mouseClick(&page.SettingsButton(), Qt::LeftButton);
    panel.Settle();
    for (Ops::Strip* strip : page.Strips())
        EXPECT_EQ(strip->SettingsView(), nullptr);
    // Settle also runs deferred deletes, so a view given up with deleteLater is gone by now. The
    // next opening therefore has to make a new one.
    EXPECT_TRUE(first.isNull());
    // A strip's own button opens its settings alone.
    QTest::mouseClick(&ch1.SettingsButton(), Qt::LeftButton);
    panel.Settle();
    ASSERT_NE(ch1.SettingsView(), nullptr);
    EXPECT_EQ(page.Strips()[1]->SettingsView(), nullptr);

    // The input settings edit the channel: a trim turned, a delay chosen.
    auto* input = qobject_cast<Ops::InputSettings*>(ch1.SettingsView());
    ASSERT_NE(input, nullptr);
    // Empties the command list, so that what is counted below comes from the two edits only.
    panel.Sent();
    // Raises the dial's own event with the value 70, as turning it would, without depending on
    // mouse travel or the dial's size.
    input->TrimDial().OnValueChanged.Raise(0, 70);
    input->DelayList().setCurrentIndex(2);
    // Both edits are collected in one go, so their order counts: the trim first, then the delay.
    const auto sent = panel.Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0][0], 8); // trim of CH 1
    EXPECT_EQ(sent[1][0], 7); // delay of CH 1
}

// The box guards the reset button. Since it is cleared on every opening, a tick left from an
// earlier visit cannot arm the reset.
TEST_P(SpeakerViewsTest, TheFactoryResetWorksOnlyWithItsBoxTickedAndOpensCleared)
{
    auto& page = ShowSettings();
    auto& flyout = page.ResetFlyout();
    QCheckBox* box = flyout.CheckBox();
    QPushButton* reset = flyout.Button();
    QTest::mouseClick(flyout.RestoreButton(), Qt::LeftButton);
    ASSERT_TRUE(flyout.IsOpen());
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(reset->isEnabled());
    box->setChecked(true);
    EXPECT_TRUE(reset->isEnabled());
    // Closed with the box still ticked, which is the case the clearing on reopening is for.
    flyout.Hide();
    QTest::mouseClick(flyout.RestoreButton(), Qt::LeftButton);
    EXPECT_FALSE(box->isChecked()) << "cleared on every opening";
    EXPECT_FALSE(reset->isEnabled());
    // QAbstractButton::click does nothing on a disabled button, so no command may come out.
    reset->click();
    EXPECT_TRUE(panel.Sent().empty());

    box->setChecked(true);
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_FALSE(flyout.IsOpen());
    // The reset is one packet of eight bytes, unlike the four-byte commands for the page's other
    // controls, and sending it closes the flyout.
    EXPECT_EQ(panel.Sent(), (std::vector<Bytes>{{0x80, 0, 0, 0, 4, 0, 0, 0}}));
}

// Follows values both ways: a report fills the controls without sending anything, and a user's
// change sends exactly one command.
TEST_P(SpeakerViewsTest, TheSettingsPageShowsTheSpeakerAndSendsWhatIsChanged)
{
    // Group 3, lineup 1, LF cut on (flag 0), solo muteable on (flag 7).
    panel.Report(ReportBytes().Flags(0x81).At(31, 3).At(25, 1));
    auto& page = ShowSettings();
    panel.Status(StatusBytes().Temperature(20));
    panel.Settle();
    EXPECT_TRUE(page.TemperatureText().text().startsWith("54.0"));
    // Found by object name, so renaming the widget in the page breaks this test.
    auto* group = page.findChild<QComboBox*>(QStringLiteral("speakerGroup"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->currentIndex(), 3);
    EXPECT_EQ(page.PasswordBox().text(), "UDU");
    EXPECT_TRUE(page.PasswordBox().isReadOnly());
    auto* lfCut = page.findChild<QCheckBox*>(QStringLiteral("lfCut"));
    ASSERT_NE(lfCut, nullptr);
    EXPECT_TRUE(lfCut->isChecked());
    EXPECT_TRUE(panel.Sent().empty()) << "what a refresh shows is not sent back";

    lfCut->click();
    // The report had LF cut on, so the click turns it off: command 19 with value 0.
    EXPECT_EQ(panel.Sent(), (std::vector<Bytes>{{19, 0, 0, 0}}));
    group->setCurrentIndex(5);
    EXPECT_EQ(panel.Sent(), (std::vector<Bytes>{{29, 5, 0, 0}}));

    // The plain Corla has no solo switches, so the pointer is null and the rest applies to CorlaB
    // only.
    if (!GetParam().isCorlaB)
    {
        EXPECT_EQ(page.SoloMuteableSwitch(), nullptr);
        return;
    }
    // CorlaB: solo muted works only while solo muteable is on.
    ASSERT_NE(page.SoloMutedSwitch(), nullptr);
    EXPECT_TRUE(page.SoloMuteableSwitch()->isChecked());
    EXPECT_TRUE(page.SoloMutedSwitch()->isEnabled());
    page.SoloMuteableSwitch()->click();
    EXPECT_EQ(panel.Sent(), (std::vector<Bytes>{{33, 0, 0, 0}}));
    // The second switch is disabled without any new report, so it follows the locally changed
    // value.
    EXPECT_FALSE(page.SoloMutedSwitch()->isEnabled());
    // Only flag 7 is set (0x80), and the speaker's word brings the second switch back.
    panel.Report(ReportBytes().Flags(0x80));
    panel.Settle();
    EXPECT_TRUE(page.SoloMutedSwitch()->isEnabled());
}

// A list bound to an index its view model gives outside its items (a device value out of range).
class IndexSource : public Vt::Lib::Notifier
{
public:
    // Notifies even when the value is unchanged. The name must equal the one given to BindList, or
    // the list would not hear of it.
    void Set(std::int32_t value)
    {
        index = value;
        NotifyChanged("Index");
    }
    // Starts outside the five items, so the very first refresh already meets the bad case.
    std::int32_t index = 7;
};

TEST(ListBindingsTest, AnIndexOutsideTheItemsShowsNoSelectionAndWritesNothing)
{
    IndexSource source;
    QWidget view;
    auto* list = new QComboBox(&view);
    Vt::Controls::Bindings bindings(view);
    std::vector<std::int32_t> written;
    // The getter feeds the list and the setter records write-backs, so a refresh that echoed its
    // value would show up in the vector.
    Vt::Device::Views::ListBindings::BindList(
        bindings, *list, source, "Index",
        [] { return Devices::CorlaSpeakers::Labels(Devices::CorlaSpeakers::DeviceDefs::VolumeLimits); },
        [&source] { return source.index; }, [&written](std::int32_t i) { written.push_back(i); });
    view.show();
    EXPECT_EQ(list->count(), 5);
    EXPECT_EQ(list->currentIndex(), -1);
    source.Set(2);
    EXPECT_EQ(list->currentIndex(), 2);
    // A negative index counts as outside too, and it clears the selection that the valid 2 had
    // made.
    source.Set(-1);
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_TRUE(written.empty()) << "what a refresh shows is not written back";
    list->setCurrentIndex(3);
    // Holds just the user's choice, so none of the refreshes before it was written back.
    EXPECT_EQ(written, (std::vector<std::int32_t>{3}));
}

// The generator turns the model's name into the test's suffix. GoogleTest needs those names unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Models, SpeakerViewsTest, ::testing::ValuesIn(cModels),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace CorlaTests
