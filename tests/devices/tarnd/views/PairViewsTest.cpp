// The TarnD's operation page over a real control view model and device model: what the view
// factory makes, the four pair views as the display options shape them, both directions of
// their bindings, the pair hosts and settings, and the page's meters.
#include "devices/tarnd/views/operation/PairViews.h"
#include "TarnDPanelFixture.h"
#include "devices/tarncommon/views/DashboardBox.h"
#include "devices/tarncommon/views/OptionsBox.h"
#include "devices/tarnd/viewmodels/ViewType.h"
#include "devices/tarnd/views/operation/ChannelPair.h"
#include "devices/tarnd/views/operation/ChannelPairSettings.h"
#include "devices/tarnd/views/operation/Function.h"
#include "vt/controls/ControlPanel.h"
#include "vt/controls/ElidedLabel.h"
#include "vt/controls/InputControl.h"
#include "vt/controls/RadioGroup.h"
#include "vt/controls/Shape.h"
#include "vt/controls/meters/DualBarMeter.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace TarnDTests
{
namespace
{

using Devices::TarnCommon::ViewModels::DisplayOptions;
using Devices::TarnD::Views::Operation::ChannelPair;
using Devices::TarnD::Views::Operation::ChannelPairSettings;
using Devices::TarnD::Views::Operation::Function;
using Devices::TarnD::Views::Operation::PairElements;
using Vt::Device::ViewModels::ToViewId;
using Vt::Device::Views::ViewUtils;
using FrameworkView = Vt::Device::ViewModels::ViewType;
using PairView = Devices::TarnD::ViewModels::ViewType;

// Takes ownership of the view and destroys it before returning, so pass a freshly created one and
// never a view still in use. The class name is copied into the returned string first. A null view
// gives an empty string, which is how the tests check that the factory made nothing.
std::string ClassOf(QWidget* view)
{
    std::unique_ptr<QWidget> owned(view);
    return owned ? owned->metaObject()->className() : "";
}

// Borrows the view, unlike ClassOf. It tries the dual base first, then casts by reference, so a
// widget that is neither kind throws std::bad_cast and fails the test at once. The view must not
// be null, and the result is valid only as long as the view lives.
const PairElements& ElementsOf(QWidget* view)
{
    if (auto* dual = dynamic_cast<Devices::TarnD::Views::Operation::DualPairView*>(view))
        return dual->Elements();
    return dynamic_cast<Devices::TarnD::Views::Operation::StereoPairView&>(*view).Elements();
}

// The cell of an element in its grid.
std::pair<int, int> Cell(QGridLayout& grid, QWidget* element)
{
    // The -1 defaults survive when the element is not in the grid, because getItemPosition leaves
    // its outputs alone for an invalid index. A missing element thus compares as {-1, -1} and
    // can't pass for cell {0, 0}.
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid.getItemPosition(grid.indexOf(element), &row, &column, &rowSpan, &columnSpan);
    return {row, column};
}

// The operation page shown in a window of its own, over the panel's factory.
template <typename TDevice> struct ShownPage
{
    // The page gets its size before it is shown, and the zero wait runs the pending events, so it
    // is laid out before a test clicks on its widgets. The panel must outlive this object, since
    // the page works on the panel's view models.
    explicit ShownPage(TarnDPanel<TDevice>& panel)
        : window(panel.views->CreateView(ToViewId(FrameworkView::OperatingFunction)))
    {
        window->resize(2400, 700);
        window->show();
        QTest::qWait(0);
    }
    Function& Page() const { return static_cast<Function&>(*window); }
    ChannelPair& Host(std::size_t p) const { return *Page().Pairs().at(p); }
    // Looks the view up again on each call. A pair's view is replaced when its pairing, input or
    // display options change, so a test that causes such a change should call this again rather
    // than keep the earlier reference.
    const PairElements& Elements(std::size_t p) const { return ElementsOf(Host(p).ChannelView()); }
    // Needs a view that has controls: an analogue pair with the Controls option on. A stereo view
    // has a single element, so its side must be 0.
    Vt::Controls::InputControl& Controls(std::size_t p, std::size_t side) const
    {
        return *Elements(p).At(side).controls;
    }

    std::unique_ptr<QWidget> window;
};

// Views come back as raw pointers that the caller owns: ClassOf deletes the ones checked by name,
// and unique_ptr holds those examined further. The view model passed along matters as much as the
// id, because the pair ids yield a pair view only when given a pair's view model.
TEST(TarnDViewFactoryTest, MakesTheModulesViewsAndHandsTheRestToTheFramework)
{
    TarnDPanel<CurrentDevice> panel;
    auto& factory = *panel.views;
    auto* panelVm = &panel.controlVm->ControlPanelVm();
    EXPECT_EQ(ClassOf(factory.CreateView(ToViewId(FrameworkView::Dashboard), panelVm)),
              "Devices::TarnCommon::Views::DashboardBox");
    EXPECT_EQ(ClassOf(factory.CreateView(ToViewId(FrameworkView::Options), panelVm)),
              "Devices::TarnCommon::Views::OptionsBox");
    EXPECT_EQ(ClassOf(factory.CreateView(ToViewId(FrameworkView::Configuration), panelVm)),
              "Vt::Device::Views::ConfigBox");
    EXPECT_TRUE(panel.controlVm->ControlPanelVm().HasOptions());

    // The TarnD's dashboard has no PoE LEDs, its options box all five options.
    {
        std::unique_ptr<QWidget> box(factory.CreateView(ToViewId(FrameworkView::Dashboard), panelVm));
        auto& shown = dynamic_cast<Devices::TarnCommon::Views::DashboardBox&>(*box);
        EXPECT_EQ(shown.PoeLed(0), nullptr);
        EXPECT_NE(shown.LinkLed(1), nullptr);
        EXPECT_NE(shown.PsuLed(1), nullptr);
        std::unique_ptr<QWidget> options(factory.CreateView(ToViewId(FrameworkView::Options), panelVm));
        auto& optionsBox = dynamic_cast<Devices::TarnCommon::Views::OptionsBox&>(*options);
        for (DisplayOptions option :
             {DisplayOptions::ChannelNames, DisplayOptions::Narrow, DisplayOptions::Controls,
              DisplayOptions::InputMeters, DisplayOptions::OutputMeters})
            EXPECT_NE(optionsBox.CheckBox(option), nullptr) << static_cast<int>(option);
    }

    // Each showing of the page has a page view model of its own, which becomes the function.
    std::unique_ptr<QWidget> page(factory.CreateView(ToViewId(FrameworkView::OperatingFunction)));
    auto& function = dynamic_cast<Function&>(*page);
    ASSERT_EQ(function.Pairs().size(), 8u);
    // Kept as a bare address for comparison only. The second page below is created and destroyed
    // inside ClassOf, while the first stays alive in `page`.
    auto* first = panel.controlVm->Function().get();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(ClassOf(factory.CreateView(ToViewId(FrameworkView::OperatingFunction))),
              "Devices::TarnD::Views::Operation::Function");
    EXPECT_NE(panel.controlVm->Function().get(), first);

    // The pair's view model comes from the first page, although a later page has since replaced
    // the function. It therefore depends on `page` staying alive to the end of the test.
    auto* pair = &function.Pairs()[3]->ChannelPairVm();
    EXPECT_EQ(ClassOf(factory.CreateView(PairView::Settings, pair)),
              "Devices::TarnD::Views::Operation::ChannelPairSettings");
    EXPECT_EQ(ClassOf(factory.CreateView(PairView::AnalogueDual, pair)),
              "Devices::TarnD::Views::Operation::AnalogueDual");
    EXPECT_EQ(ClassOf(factory.CreateView(PairView::AnalogueStereo, pair)),
              "Devices::TarnD::Views::Operation::AnalogueStereo");
    EXPECT_EQ(ClassOf(factory.CreateView(PairView::DigitalDual, pair)),
              "Devices::TarnD::Views::Operation::DigitalDual");
    EXPECT_EQ(ClassOf(factory.CreateView(PairView::DigitalStereo, pair)),
              "Devices::TarnD::Views::Operation::DigitalStereo");
    // Without a pair's view model these ids are the framework's (which has no view for 1000).
    EXPECT_EQ(ClassOf(factory.CreateView(PairView::AnalogueDual, panelVm)), "");
    EXPECT_EQ(ClassOf(factory.CreateView(PairView::Settings)), "");
}

// One row of the display rules: the view id and options go in, the flags are the expected result.
// groupA and groupB are compared only when meters are expected and found, controlsCell only when
// there are controls, so rows without controls leave the cell empty.
struct RuleCase
{
    const char* what;
    std::int32_t viewId;
    DisplayOptions options;
    bool names, controls, meters, groupA, groupB, button;
    std::pair<int, int> controlsCell; // in the panel grid, when the controls remain
};

TEST(TarnDPairViewTest, DisplayRulesShapeEachOfTheFourViews)
{
    using O = DisplayOptions;
    const O defaults = O::Controls | O::InputMeters | O::OutputMeters;
    // The rows follow a pattern: controls need both an analogue view and the Controls option,
    // while the button follows that option in digital views too. Input meters give group A, output
    // meters group B, and the meter goes when both are off. Narrow moves the controls from cell
    // {0, 0} to {1, 1}; channel names don't move them.
    const std::vector<RuleCase> cases{
        {"analogue dual, defaults",
         PairView::AnalogueDual,
         defaults,
         false,
         true,
         true,
         true,
         true,
         true,
         {0, 0}},
        {"analogue dual, names and narrow",
         PairView::AnalogueDual,
         defaults | O::ChannelNames | O::Narrow,
         true,
         true,
         true,
         true,
         true,
         true,
         {1, 1}},
        {"analogue stereo, inputs only",
         PairView::AnalogueStereo,
         O::Controls | O::InputMeters,
         false,
         true,
         true,
         true,
         false,
         true,
         {0, 0}},
        {"analogue stereo, no meters",
         PairView::AnalogueStereo,
         O::Controls | O::Narrow,
         false,
         true,
         false,
         false,
         false,
         true,
         {1, 1}},
        {"analogue dual, no controls: narrow moves nothing",
         PairView::AnalogueDual,
         O::Narrow | O::InputMeters | O::OutputMeters,
         false,
         false,
         true,
         true,
         true,
         false,
         {}},
        {"digital dual, defaults and narrow",
         PairView::DigitalDual,
         defaults | O::Narrow,
         false,
         false,
         true,
         true,
         true,
         true,
         {}},
        {"digital stereo, names, outputs only",
         PairView::DigitalStereo,
         O::ChannelNames | O::OutputMeters,
         true,
         false,
         true,
         false,
         true,
         false,
         {}},
        {"digital dual, nothing",
         PairView::DigitalDual,
         O::None,
         false,
         false,
         false,
         false,
         false,
         false,
         {}},
    };
    for (const RuleCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new panel for each row keeps one row's options from leaking into the next.
        TarnDPanel<CurrentDevice> panel;
        auto& options = panel.controlVm->DeviceOptionsVm();
        // All five options are set explicitly, on or off, so a row doesn't depend on the device's
        // defaults. Result() completes each change before the page view model is built from the
        // options.
        options.SetDisplayChannelNames(HasAll(c.options, O::ChannelNames)).Result();
        options.SetDisplayNarrowChannels(HasAll(c.options, O::Narrow)).Result();
        options.SetDisplayControls(HasAll(c.options, O::Controls)).Result();
        options.SetDisplayInputMeters(HasAll(c.options, O::InputMeters)).Result();
        options.SetDisplayOutputMeters(HasAll(c.options, O::OutputMeters)).Result();
        auto page = panel.functions->CreateOperatingVm(options);
        // The view is requested by id, so digital and stereo views can be tested without a device
        // report that puts the pair in that state. `page` is declared before `view` and so
        // outlives it, which the raw view model pointer needs.
        std::unique_ptr<QWidget> view(
            panel.views->CreateView(c.viewId, page->ChannelPairViewModels()[7].get()));
        ASSERT_NE(view, nullptr);
        RunDeferredDeletes();
        const PairElements& elements = ElementsOf(view.get());
        const bool stereo = c.viewId == PairView::AnalogueStereo || c.viewId == PairView::DigitalStereo;
        // Asserted rather than expected, because the loop and the At(1) access further down rely
        // on this count.
        ASSERT_EQ(elements.Count(), stereo ? 1u : 2u);
        for (std::size_t side = 0; side < elements.Count(); ++side)
        {
            const auto& channel = elements.At(side);
            EXPECT_EQ(channel.chNameI != nullptr, c.names);
            EXPECT_EQ(channel.chNameO != nullptr, c.names);
            EXPECT_EQ(channel.controls != nullptr, c.controls);
            EXPECT_EQ(channel.meters != nullptr, c.meters);
            // The button exists in every row and is merely hidden, unlike the names, controls and
            // meters, which are null when left out. The view itself is never shown here, so
            // QWidget::isVisible would be false whatever the options say.
            EXPECT_EQ(ViewUtils::IsShown(*channel.but), c.button);
            if (channel.meters)
            {
                EXPECT_EQ(channel.meters->HasGroupA(), c.groupA);
                EXPECT_EQ(channel.meters->HasGroupB(), c.groupB);
                EXPECT_EQ(channel.meters->IsStereo(), stereo);
            }
            if (channel.controls)
            {
                EXPECT_EQ(Cell(*channel.panelGrid, channel.controls), c.controlsCell);
            }
        }
        // Whatever remains, the pair's four levels go where they should (pair 7: 14, 15, 30, 31).
        std::vector<std::uint8_t> peaks(32, 0);
        // Inputs fill the first 16 peaks and outputs the last 16, so pair p reads 2p and 2p + 1,
        // then 16 + 2p and 17 + 2p. Four different values reveal swapped sides or swapped input
        // and output.
        peaks[14] = 101, peaks[15] = 102, peaks[30] = 103, peaks[31] = 104;
        // Called even when the row has no meters, since the update must cope with their absence.
        dynamic_cast<Vt::Device::Views::IMeterConsumer&>(*view).UpdateMeters(peaks);
        if (!c.meters)
            continue;
        const auto& left = *elements.At(0).meters;
        // Holds for rows that hide a group as well: "inputs only" still expects 103 in ValueLB,
        // and "outputs only" still expects 101 in ValueL. The meter receives its levels whether or
        // not the group is drawn.
        EXPECT_EQ(left.ValueL(), 101u);
        EXPECT_EQ(left.ValueLB(), 103u);
        if (stereo)
        {
            EXPECT_EQ(left.ValueR(), 102u);
            EXPECT_EQ(left.ValueRB(), 104u);
        }
        else
        {
            EXPECT_EQ(elements.At(1).meters->ValueL(), 102u);
            EXPECT_EQ(elements.At(1).meters->ValueLB(), 104u);
        }
    }
}

// Modes packs two bits per channel, channel 0 lowest: 0x1 | 0x8 | 0x10 = 0x19 puts channels 0, 1
// and 2 in modes 1, 2 and 1. Gain takes the channel, the mode that the gain belongs to, and the
// value. The combo's index is the mode minus one.
TEST(TarnDPairViewTest, ReportsReachTheControlsAndTheUsersChangesGoToTheDevice)
{
    TarnDPanel<CurrentDevice> panel;
    ShownPage<CurrentDevice> shown(panel);
    // Channel 1 (pair 0's right) in Mic at 12, channel 2 (pair 1's left) in Line at 4.
    panel.Report(5, MicInBoard().Modes(0x1 | (0x2u << 2) | (0x1u << 4)).Gain(1, 2, 12).Gain(2, 1, 4).bytes);
    // Reading the sent commands also empties the list, so later checks see only what was sent
    // after this point.
    panel.Sent();
    EXPECT_EQ(shown.Controls(0, 1).Combo().currentText(), "Mic");
    EXPECT_EQ(shown.Controls(0, 1).Pot().Value(), 12);
    // The knob's range depends on the mode: the highest index is 17 in Mic and 6 in Line.
    EXPECT_EQ(shown.Controls(0, 1).PotFormatter()->MaxIndex(), 17);
    EXPECT_EQ(shown.Controls(1, 0).Combo().currentText(), "Line");
    EXPECT_EQ(shown.Controls(1, 0).Pot().Value(), 4);
    EXPECT_EQ(shown.Controls(1, 0).PotFormatter()->Format(0), "-9.0");
    EXPECT_TRUE(panel.Sent().empty()) << "a report sends nothing back";

    // The user picks Mic +48V on channel 2 and turns channel 1's knob to 7.
    shown.Controls(1, 0).Combo().setCurrentIndex(2);
    shown.Controls(0, 1).OnValueChanged.Raise(0, 7);
    // Commands carry a zero-based channel: combo index 2 on channel 2 becomes {6, 2, 3, 0}, and
    // the knob on channel 1 becomes {5, 1, 7, 0}. They arrive in the order in which the user
    // acted.
    EXPECT_EQ(panel.Sent(), (std::vector<Bytes>{{6, 2, 3, 0}, {5, 1, 7, 0}}));
    EXPECT_EQ(shown.Controls(1, 0).PotFormatter()->MaxIndex(), 6) << "the range follows the device's report";

    // A stereo pair's one knob is its left channel's.
    panel.Report(5, MicInBoard().Modes(0x1 | (0x2u << 2) | (0x1u << 4)).Pairings(0x04).bytes);
    RunDeferredDeletes();
    EXPECT_STREQ(shown.Host(2).ChannelView()->metaObject()->className(),
                 "Devices::TarnD::Views::Operation::AnalogueStereo");
    shown.Controls(2, 0).OnValueChanged.Raise(0, 3);
    EXPECT_EQ(panel.Sent(), (std::vector<Bytes>{{5, 4, 3, 0}}));
}

TEST(TarnDPairViewTest, NamesToolTipsAndTheAliveColourFollowTheDevice)
{
    TarnDPanel<CurrentDevice> panel;
    auto& options = panel.controlVm->DeviceOptionsVm();
    // Set before the page is created, so the views have their name labels from the start and
    // needn't be rebuilt.
    options.SetDisplayChannelNames(true).Result();
    ShownPage<CurrentDevice> shown(panel);
    panel.ReportNames({"Rx 1", "Rx 2", "Rx 3"}, {"Kick", "Snare", "Hat"});
    // This reference is held to the end of the test, which works only because nothing below
    // changes an option, a pairing or an input and so replaces the view.
    const auto& pair0 = shown.Elements(0);
    EXPECT_EQ(pair0.At(0).chNameI->text(), "Rx 1");
    EXPECT_EQ(pair0.At(1).chNameO->text(), "Snare");
    EXPECT_EQ(pair0.At(1).captionFrame->toolTip(), "In: Rx 2\nOut: Snare");
    EXPECT_EQ(pair0.At(0).captionFrame->Caption().toString(), "1");
    EXPECT_EQ(pair0.At(1).captionFrame->Caption().toString(), "2");

    // The expected colour is looked up through the same brush names that the views' theme
    // provides, with false picking the name after the colon, so the test isn't tied to a
    // particular colour value.
    const QColor dead = ViewUtils::BoolToBrush(false, "brushTextAlive:brushTextDead").color();
    panel.controlVm->Function()->SetIsAlive(false);
    EXPECT_EQ(pair0.At(0).captionFrame->CaptionBrush().color(), dead);
    EXPECT_EQ(pair0.At(1).captionFrame->CaptionBrush().color(), dead);
}

TEST(TarnDChannelPairTest, TheHostFollowsTheViewIdTheOptionsAndTheSettings)
{
    TarnDPanel<CurrentDevice> panel;
    ShownPage<CurrentDevice> shown(panel);
    // Pair 1 switches to its AES3 input: its host shows a digital view, and the peaks go there.
    panel.Status(StatusBlock().Selections(0x02).Locks(0x02).Meter(2, 0));
    RunDeferredDeletes();
    EXPECT_STREQ(shown.Host(1).ChannelView()->metaObject()->className(),
                 "Devices::TarnD::Views::Operation::DigitalDual");
    // A status alone doesn't move the meters; Update hands the peaks to the views. Meter 2 is pair
    // 1's left input, so the level must reach the digital view that has just replaced the analogue
    // one.
    shown.Page().Update();
    EXPECT_GT(shown.Elements(1).At(0).meters->ValueL(), 0u);

    // A display option rebuilds every pair's view.
    std::vector<QPointer<QWidget>> before;
    // QPointer turns null when its widget is destroyed, which proves that the old view is gone.
    // Comparing addresses would not, since a new widget may reuse the old one's memory. The
    // deferred deletes must run before the check.
    for (std::size_t p = 0; p < 8; ++p)
        before.emplace_back(shown.Host(p).ChannelView());
    panel.controlVm->DeviceOptionsVm().SetDisplayNarrowChannels(true).Result();
    RunDeferredDeletes();
    for (std::size_t p = 0; p < 8; ++p)
    {
        EXPECT_TRUE(before[p].isNull()) << p;
        EXPECT_NE(shown.Host(p).ChannelView(), nullptr) << p;
    }

    // The settings button opens the pair's settings below its view, indented; a second click
    // closes them, and so does the settings' own close button.
    ChannelPair& host = shown.Host(1);
    // Taken after the narrow option rebuilt the views, as an earlier button would be gone. The
    // right channel's button opens the settings and the left one's closes them below: both act on
    // the same pair.
    QToolButton* button = shown.Elements(1).At(1).but;
    QTest::mouseClick(button, Qt::LeftButton);
    auto* settings = qobject_cast<ChannelPairSettings*>(host.SettingsView());
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(host.Panel()->layout()->contentsMargins(), QMargins(30, 0, 30, 0));
    EXPECT_EQ(settings->Aes3Text().text(), "Locked");
    EXPECT_EQ(settings->Aes3Lamp().Fill().color(),
              ViewUtils::BoolToBrush(true, "brushLedOk:brushLedFault").color());
    QTest::mouseClick(shown.Elements(1).At(0).but, Qt::LeftButton);
    RunDeferredDeletes();
    EXPECT_EQ(host.SettingsView(), nullptr);
    EXPECT_EQ(host.Panel()->layout()->contentsMargins(), QMargins(0, 0, 0, 0));

    QTest::mouseClick(shown.Elements(1).At(0).but, Qt::LeftButton);
    settings = qobject_cast<ChannelPairSettings*>(host.SettingsView());
    ASSERT_NE(settings, nullptr);
    QTest::mouseClick(&settings->CloseButton(), Qt::LeftButton);
    RunDeferredDeletes();
    EXPECT_EQ(host.SettingsView(), nullptr);
}

// The choice takes two bits per pair in the I/O board report, so 0x0002 << 4 = 0x20 is choice 2
// for pair 2, shown by the radio button at index 2. Locks in the status has one bit per pair
// instead, so pair 2 is 0x04.
TEST(TarnDChannelPairTest, TheSettingsSendThePairingAndTheInputChoiceAndShowTheLock)
{
    TarnDPanel<CurrentDevice> panel;
    ShownPage<CurrentDevice> shown(panel);
    panel.Report(4, IoBoard(0x0002 << 4)); // pair 2 takes its AES3 input
    QTest::mouseClick(shown.Elements(2).At(0).but, Qt::LeftButton);
    auto* settings = qobject_cast<ChannelPairSettings*>(shown.Host(2).SettingsView());
    ASSERT_NE(settings, nullptr);
    // Lets the newly opened settings finish their layout, because the clicks below use positions
    // computed from the widgets' heights.
    QTest::qWait(0);
    EXPECT_FALSE(settings->StereoSwitch().isChecked());
    const auto radios = settings->InputChoices().Radios();
    ASSERT_EQ(radios.size(), 3u);
    EXPECT_TRUE(radios[2]->isChecked());
    EXPECT_EQ(settings->Aes3Text().text(), "Unlocked");
    panel.Sent();

    QCheckBox& stereo = settings->StereoSwitch();
    // Clicks near the left edge at mid-height, where the indicator is. The centre of a wide check
    // box or radio button can lie outside the part that reacts to clicks.
    QTest::mouseClick(&stereo, Qt::LeftButton, Qt::NoModifier, QPoint(8, stereo.height() / 2));
    QTest::mouseClick(radios[1], Qt::LeftButton, Qt::NoModifier, QPoint(8, radios[1]->height() / 2));
    // Both commands name the pair, not a channel: {8, pair, stereo, 0} and {7, pair, choice, 0}.
    EXPECT_EQ(panel.Sent(), (std::vector<Bytes>{{8, 2, 1, 0}, {7, 2, 1, 0}}));
    RunDeferredDeletes();
    // No report is fed in after the click, so the view follows the user's pairing at once. A
    // knob's range, in contrast, waits for the device to report the new mode.
    EXPECT_STREQ(shown.Host(2).ChannelView()->metaObject()->className(),
                 "Devices::TarnD::Views::Operation::AnalogueStereo");
    EXPECT_EQ(shown.Host(2).SettingsView(), settings) << "the settings stay open";

    panel.Status(StatusBlock().Locks(0x04));
    EXPECT_EQ(settings->Aes3Text().text(), "Locked");
    // The device's own change sends nothing back.
    panel.Report(4, IoBoard(0x0000));
    // The report checks another radio button from code; the empty list after it shows that such a
    // change isn't mistaken for the user's and echoed to the device.
    EXPECT_TRUE(radios[0]->isChecked());
    EXPECT_TRUE(panel.Sent().empty());
}

// Creates the window directly instead of through ShownPage, because the page has to start hidden.
// The one status arrives before it is shown, with peaks for input 0 and output 0 (index 16).
TEST(TarnDFunctionTest, MetersAreTakenOnlyWhileThePageIsShown)
{
    TarnDPanel<LegacyDevice> panel;
    std::unique_ptr<QWidget> window(panel.views->CreateView(ToViewId(FrameworkView::OperatingFunction)));
    auto& page = static_cast<Function&>(*window);
    panel.Status(LegacyBlock().Meter(0, 0).Meter(16, 0));
    page.Update();
    EXPECT_FALSE(page.IsReady());
    window->show();
    EXPECT_TRUE(page.IsReady());
    // No further status has come in, so a level can only be the one received while hidden. The
    // first Update must therefore have left the peaks in place instead of consuming them.
    page.Update();
    const auto& left = *ElementsOf(page.Pairs()[0]->ChannelView()).At(0).meters;
    EXPECT_GT(left.ValueL(), 0u) << "the peak held while the page was hidden";
    EXPECT_GT(left.ValueLB(), 0u);
    window->hide();
    EXPECT_FALSE(page.IsReady());
}

} // namespace
} // namespace TarnDTests
