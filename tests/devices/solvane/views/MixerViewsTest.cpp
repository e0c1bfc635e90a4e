// The Solvane's "Audio Mixer" page over its real view models and device model: a strip's boxes
// made again only when their view changes, the assignment lists that write only the user's
// choice, the input list mirroring the page's own selections, the restore confirmation, and the
// unit map made anew each time it is shown, probed pixel by pixel.
#include "SolvanePanelFixture.h"
#include "devices/solvane/views/mixer/Function.h"
#include "devices/solvane/views/mixer/GainView.h"
#include "devices/solvane/views/mixer/UnitMap.h"
#include "devices/solvanecommon/views/mixer/BusSelector.h"
#include "devices/solvanecommon/views/mixer/Button.h"
#include "devices/solvanecommon/views/mixer/ControlCluster.h"
#include "devices/solvanecommon/views/mixer/DirectMute.h"
#include "devices/solvanecommon/views/mixer/FixedMute.h"
#include "devices/solvanecommon/views/mixer/InputSelector.h"
#include "devices/solvanecommon/views/mixer/Settings.h"
#include "devices/solvanecommon/views/mixer/StripFrame.h"
#include "devices/solvanecommon/views/mixer/StripList.h"
#include "support/Grab.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/controls/Theme.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/device/views/DeviceResources.h"
#include "vt/device/views/RestorePartsFlyout.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace SolvaneViewTests
{
namespace
{

using Devices::Solvane::Views::Mixer::Function;
using Devices::Solvane::Views::Mixer::UnitMap;
using Devices::SolvaneCommon::Views::Mixer::ControlCluster;
using Devices::SolvaneCommon::Views::Mixer::Settings;
using Devices::SolvaneCommon::Views::Mixer::StripFrame;
using SolvaneTests::MixerBody;

constexpr std::int32_t cMixerPage = 1015;

// Colours of the device resources, for the unit map and the lists. ThemeColour further down reads
// the application theme's brushes instead.
QColor Resource(const char* key)
{
    return Vt::Device::DeviceResources::Theme().Color(QString::fromLatin1(key));
}

// Counts the views put into a box.
struct ChildCount : QObject
{
    // Counting starts when the filter is installed, so views already in the box are left out.
    // Children that are not widgets, such as a layout, are not counted either, and returning false
    // lets the box handle its events as usual.
    explicit ChildCount(QWidget& box) { box.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWidgetType())
            ++added;
        return false;
    }
    int added = 0;
};

// The panel feeds device reports in through Report and hands out the commands written since the
// last call through Sent. A test acts, calls Run to let the effects through, then looks at the
// page and at Sent.
class SolvaneMixerViewsTest : public TestSupport::UiThreadFixture
{
protected:
    void SetUp() override
    {
        UiThreadFixture::SetUp();
        Vt::Controls::Theme::Application().ApplyTo(*qApp);
        // The mixer report comes before the page is made, so the page opens on a known state.
        // Inputs 1 and 4 have a node on bus 0 and input 2 has none, which the filter test relies
        // on.
        m_panel.Report(11, MixerBody().Node(1, 0, 10).Node(4, 0, 12).bytes);
        Run();
        page.reset(dynamic_cast<Function*>(m_panel.views->CreateView(cMixerPage)));
        ASSERT_NE(page, nullptr);
        page->resize(1400, 900);
        page->show();
        Run();
        // Throws away whatever opening the page has sent, so that a test comparing Sent sees its
        // own commands alone.
        m_panel.Sent();
    }
    void TearDown() override
    {
        // The page goes while the dispatcher still works, and Run then finishes the deletions it
        // queued. The base fixture must come down last.
        page.reset();
        Run();
        UiThreadFixture::TearDown();
    }
    // The order matters: queued reports are handled first and may replace views, the replaced
    // views are then deleted, and the Qt events left over are processed last. Without the second
    // step a replaced view would still be alive when a test checks that it is gone.
    void Run()
    {
        m_dispatcher->RunAll();
        RunDeferredDeletes();
        QTest::qWait(0);
    }
    // The pot assignments as the device reports them: location (input + 32 x bus) to pot 1-27.
    void Pots(const std::vector<std::pair<std::size_t, std::uint8_t>>& assigned)
    {
        // One byte for each location, with 0 for no pot; input 3 on bus 2 would be 3 + 32 x 2 =
        // 67. The whole image is sent on each call, so an assignment from an earlier call is gone
        // unless it is given again.
        Bytes pots(1048, 0);
        for (const auto& [location, pot] : assigned)
            pots[location] = pot;
        m_panel.Report(6, pots);
        Run();
    }
    // The list's row of an input.
    int Row(std::uint32_t input)
    {
        // Inputs are matched by index because the row need not equal the input number. An unknown
        // input is recorded as a failure, and row 0 is returned so that the test can go on to its
        // end.
        const auto& items = page->Inputs().ViewModel()->Inputs().Items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i]->Index() == input)
                return static_cast<int>(i);
        ADD_FAILURE() << "no item of input " << input;
        return 0;
    }
    // The user picks an input in the list (the list's own selection, as a click makes it).
    void ClickInput(std::uint32_t input)
    {
        // Selecting an item adds it to those already selected, so two calls with different inputs
        // leave two strips on the page.
        const int row = Row(input);
        page->Inputs().List().item(row)->setSelected(true);
        Run();
    }
    // Gives null when the input has no strip. Fetch the frame again after a step that may remove
    // strips, such as closing one or switching the filter.
    StripFrame* Frame(std::uint32_t input)
    {
        for (StripFrame* frame : page->Bus().Frames())
            if (frame->ViewModel()->Position() == input)
                return frame;
        return nullptr;
    }

    // Declared before the page so that it outlives it, as the page's view models come from here.
    SolvanePanel m_panel{5, nullptr, "Demo Solvane"};
    std::unique_ptr<Function> page;
};

TEST_F(SolvaneMixerViewsTest, AssigningAPotMakesTheGainViewOnceAndLeavesTheMute)
{
    ClickInput(1);
    StripFrame* frame = Frame(1);
    ASSERT_NE(frame, nullptr);
    auto* cluster = dynamic_cast<ControlCluster*>(frame->BoxView());
    ASSERT_NE(cluster, nullptr);
    EXPECT_STREQ(cluster->GainView()->metaObject()->className(),
                 "Devices::SolvaneCommon::Views::Mixer::DirectGainMono");
    // A QPointer turns null when its widget is deleted. A plain pointer could not tell a kept view
    // from a new one made at the same address.
    QPointer<QWidget> mute = cluster->MuteView();
    QPointer<QWidget> gain = cluster->GainView();
    // The counters start after the strip's first views are in place, so they see replacements and
    // nothing else.
    ChildCount gains(cluster->GainSlot());
    ChildCount mutes(cluster->MuteSlot());

    // Location 1 is input 1 on bus 0. The level's view has to change from direct to pot, while
    // nothing about the mute has changed, so its view must be the same object afterwards.
    Pots({{1, 5}});
    EXPECT_EQ(gains.added, 1);
    EXPECT_EQ(mutes.added, 0);
    EXPECT_TRUE(gain.isNull());
    EXPECT_EQ(cluster->MuteView(), mute.data());
    auto* pot = dynamic_cast<Devices::Solvane::Views::Mixer::PotMono*>(cluster->GainView());
    ASSERT_NE(pot, nullptr);
    // With nine pots to a voice, pots 1 to 9 are A1 to A9, so pot 5 reads A5.
    EXPECT_EQ(pot->NameText()->text().toStdString(), "A5") << "the pot's label";
    EXPECT_TRUE(m_panel.Sent().empty());
}

TEST_F(SolvaneMixerViewsTest, TheSettingsListsShowTheAssignmentsAndWriteOnlyTheUsersChoice)
{
    // The pot is assigned before the strip exists, so the settings have to take their first
    // selection from the state and not from a change.
    Pots({{1, 5}});
    ClickInput(1);
    StripFrame* frame = Frame(1);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->SettingsButton()->isVisible());
    QTest::mouseClick(frame->SettingsButton(), Qt::LeftButton);
    Run();
    auto* settings = dynamic_cast<Settings*>(frame->BoxView());
    ASSERT_NE(settings, nullptr);
    EXPECT_GE(frame->width(), 140) << "open settings widen the strip";
    // Entry 0 is none, which makes the list index equal to the pot number.
    EXPECT_EQ(settings->PotList().currentIndex(), 5);
    EXPECT_EQ(settings->PotList().count(), 28) << "none and the 27 pots";
    EXPECT_TRUE(m_panel.Sent().empty()) << "nothing is written while the lists fill";
    // Every controller is listed, those not available in the disabled colour.
    auto& vm = dynamic_cast<Devices::SolvaneCommon::ViewModels::Mixer::IStripVm&>(*frame->ViewModel());
    // The menu runs parallel to the list, so the same index serves both. The loop starts at 1
    // because entry 0 is no controller.
    const auto menu = vm.GainVm().ControllersMenu();
    for (int i = 1; i < settings->PotList().count(); ++i)
    {
        const auto brush = settings->PotList().itemData(i, Qt::ForegroundRole).value<QBrush>();
        EXPECT_EQ(brush.color(),
                  Resource(menu[static_cast<std::size_t>(i)]->IsAvailable() ? "brushTextNormal"
                                                                            : "brushTextDisabled"));
    }

    // The device moves the selection; nothing goes back.
    Pots({{1, 7}});
    // A device report moves the same list that the user's choice moves, so the page has to tell
    // the two apart. An echo here would write the device's own value back to it.
    EXPECT_EQ(settings->PotList().currentIndex(), 7);
    EXPECT_TRUE(m_panel.Sent().empty()) << "a device value is not echoed";

    // The user's choice: pot 3 for input 1 on bus 0, once.
    settings->PotList().setCurrentIndex(3);
    Run();
    // Pot 3 goes out as 2, counted from zero, followed by location 1. Comparing the whole vector
    // also proves that the choice was sent once.
    EXPECT_EQ(m_panel.Sent(), (std::vector<Bytes>{{23, 2, 1, 0}}));

    // Closing the settings brings the controls back.
    QTest::mouseClick(frame->SettingsButton(), Qt::LeftButton);
    Run();
    EXPECT_NE(dynamic_cast<ControlCluster*>(frame->BoxView()), nullptr);
    EXPECT_TRUE(m_panel.Sent().empty());
}

TEST_F(SolvaneMixerViewsTest, TheInputListMirrorsAStripClosedOnThePage)
{
    ClickInput(1);
    ClickInput(4);
    ASSERT_EQ(page->Bus().Frames().size(), 2u);
    auto& list = page->Inputs().List();
    // The spy is made after both inputs are selected, so it counts the changes caused by closing
    // the strip and no others.
    QSignalSpy changes(list.selectionModel(), &QItemSelectionModel::selectionChanged);
    StripFrame* frame = Frame(1);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->CloseButton(), nullptr);
    QTest::mouseClick(frame->CloseButton(), Qt::LeftButton);
    Run();
    // The closing starts on the page and must travel back to the list, taking one row out and
    // leaving the other selected.
    EXPECT_FALSE(list.item(Row(1))->isSelected());
    EXPECT_TRUE(list.item(Row(4))->isSelected());
    EXPECT_EQ(changes.count(), 1) << "one deselection, nothing else";
    ASSERT_EQ(page->Bus().Frames().size(), 1u);
    EXPECT_EQ(page->Bus().Frames()[0]->ViewModel()->Position(), 4u);
    EXPECT_EQ(page->MasterStrip().CloseButton(), nullptr) << "the master strip cannot close";
    EXPECT_TRUE(m_panel.Sent().empty());
}

TEST_F(SolvaneMixerViewsTest, TheRestoreOpensClearedAndSendsTheTickedPartsInOrder)
{
    auto& flyout = page->RestoreFlyout();
    QTest::mouseClick(&page->RestoreButton(), Qt::LeftButton);
    ASSERT_TRUE(flyout.IsOpen());
    EXPECT_FALSE(page->OkButton().isEnabled());
    // Ticking and unticking the same box leaves nothing to restore, so the button has to follow
    // the present state of the boxes and not the fact that one was clicked.
    page->CheckBoxButtons().click();
    page->CheckBoxButtons().click();
    EXPECT_FALSE(page->OkButton().isEnabled()) << "ticked and unticked again";
    // The pots are ticked before the gains on purpose: the commands below come in the page's own
    // order, whatever the order of the clicks.
    page->CheckBoxPots().click();
    page->CheckBoxGains().click();
    EXPECT_TRUE(page->OkButton().isEnabled());
    QTest::mouseClick(&page->OkButton(), Qt::LeftButton);
    EXPECT_FALSE(flyout.IsOpen());
    // The parts mask follows the first four bytes, low byte first: 0, 4 is 4 x 256 = 1024 for the
    // gains, and 16 is for the pots. Each part gets its own command.
    EXPECT_EQ(m_panel.Sent(), (std::vector<Bytes>{{0x80, 0, 0, 0, 0, 4, 0, 0}, {0x80, 0, 0, 0, 16, 0, 0, 0}}))
        << "the gains, then the pot assignments";

    // Both boxes were still ticked at the confirmation, so finding them clear now shows that
    // opening resets them.
    QTest::mouseClick(&page->RestoreButton(), Qt::LeftButton);
    EXPECT_FALSE(page->CheckBoxGains().isChecked());
    EXPECT_FALSE(page->CheckBoxPots().isChecked());
    EXPECT_FALSE(page->OkButton().isEnabled());
    // Nothing was confirmed this time, so the flyout is still open and is closed before the page
    // is destroyed.
    flyout.Hide();
}

TEST_F(SolvaneMixerViewsTest, TheMapShownAgainIsANewOneWithTheHighlightedStripsPot)
{
    // No map exists until the button is first clicked.
    EXPECT_EQ(page->Map(), nullptr);
    Pots({{4, 9}});
    ClickInput(4);
    StripFrame* frame = Frame(4);
    ASSERT_NE(frame, nullptr);
    // The click lands near the top edge, in the middle of the strip, where it highlights the strip
    // instead of working one of the controls in its box.
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() / 2, 8));
    Run();
    EXPECT_TRUE(frame->IsHighlit());
    QTest::mouseClick(&page->MapButton(), Qt::LeftButton);
    Run();
    QPointer<UnitMap> first = page->Map();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first->Pot(9)->fill.color(), Resource("brushMixControlSelected"));

    QTest::mouseClick(&page->MapButton(), Qt::LeftButton);
    Run();
    // Hiding the map destroys it, as the null QPointer below confirms. Do not keep a map pointer
    // across a click on the button.
    EXPECT_EQ(page->Map(), nullptr);
    EXPECT_TRUE(first.isNull());
    // The pot changes while there is no map to be told of it, so the next one must read the
    // assignment when it is made.
    Pots({{4, 11}});
    QTest::mouseClick(&page->MapButton(), Qt::LeftButton);
    Run();
    ASSERT_NE(page->Map(), nullptr);
    EXPECT_EQ(page->Map()->Pot(11)->fill.color(), Resource("brushMixControlSelected"));
    EXPECT_EQ(page->Map()->Pot(11)->stroke.color(), Resource("brushMixControlSelectedStroke"));
    // The second report holds pot 11 alone, so pot 9 no longer belongs to the strip and must not
    // be lit in the new map.
    EXPECT_EQ(page->Map()->Pot(9)->fill.style(), Qt::NoBrush);
}

TEST_F(SolvaneMixerViewsTest, TheMapLightsTheHighlightedLineInputAndADanteBus)
{
    // The map is opened before the strip is highlighted, the reverse of the test above, so here it
    // has to follow changes while it is shown.
    QTest::mouseClick(&page->MapButton(), Qt::LeftButton);
    Run();
    UnitMap* map = page->Map();
    ASSERT_NE(map, nullptr);
    ClickInput(4); // line input 3
    StripFrame* frame = Frame(4);
    ASSERT_NE(frame, nullptr);
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() / 2, 8));
    Run();
    // Grabs the map again on each call, so it sees the latest state. The point is in widget
    // coordinates and is used as an image pixel, which needs a device pixel ratio of 1.
    const auto pixel = [map](const UnitMap::Shape& shape)
    {
        const QImage image = map->grab().toImage();
        return image.pixelColor(map->InsidePoint(shape).toPoint());
    };
    EXPECT_EQ(pixel(map->InputSocket(3)), Resource("brushInputSelected"));
    EXPECT_EQ(pixel(map->InputSocket(2)), Resource("brushInputUnselected"));
    EXPECT_EQ(pixel(map->InputSocket(10)), Resource("brushLightGray"))
        << "the Dante frame shows no background";

    // The bus is chosen through the view model, and the open map must move its output light
    // without being made again.
    page->Buses().ViewModel()->SelectBus(20);
    Run();
    EXPECT_EQ(pixel(map->OutputSocket(9)), Resource("brushOutputSelected"));
    EXPECT_EQ(pixel(map->OutputSocket(0)), Resource("brushLightGray"));
}

// The strip's mute view as the page shows it, and the on-screen button inside one.
template <typename TView> TView* MuteViewOf(StripFrame& frame)
{
    // Gives null when the settings are open or when the mute is of another type, so a check for
    // non-null also checks which kind of mute is shown.
    auto* cluster = dynamic_cast<ControlCluster*>(frame.BoxView());
    return cluster ? dynamic_cast<TView*>(cluster->MuteView()) : nullptr;
}

QColor ThemeColour(const char* key)
{
    return Vt::Controls::Theme::Application().Brush(QString::fromLatin1(key)).color();
}

TEST_F(SolvaneMixerViewsTest, TheMuteViewsShowTheStateTheNameAndNoText)
{
    // A direct mute: its LED outline black while lit, red while not; never any text.
    ClickInput(1);
    StripFrame* frame = Frame(1);
    ASSERT_NE(frame, nullptr);
    auto* direct = MuteViewOf<Devices::SolvaneCommon::Views::Mixer::DirectMute>(*frame);
    ASSERT_NE(direct, nullptr);
    auto* button = direct->findChild<Vt::Controls::MultimodeButton*>(QStringLiteral("button"));
    ASSERT_NE(button, nullptr);
    // The test does not say which mute state lights the LED. It records the three rounds and then
    // demands that muting changes the LED and that unmuting brings the first state back.
    std::vector<bool> lits;
    for (const bool muted : {false, true, false})
    {
        // The body is built from the start in each round because a report carries the whole mixer
        // state; leaving the mute out is what unmutes the strip.
        auto body = MixerBody().Node(1, 0, 10).Node(4, 0, 12);
        if (muted)
            body.BusMute(0, 1);
        m_panel.Report(11, body.bytes);
        Run();
        const bool lit = button->LedState();
        lits.push_back(lit);
        EXPECT_EQ(button->LedStrokeBrush().color(), ThemeColour(lit ? "brushBlack" : "brushRed"))
            << "muted " << muted;
        EXPECT_TRUE(button->text().isEmpty());
    }
    EXPECT_NE(lits[0], lits[1]) << "the mute changes the LED";
    EXPECT_EQ(lits[0], lits[2]);
    // If the two colours were the same, the outline checks in the loop would pass whatever the LED
    // did.
    EXPECT_NE(ThemeColour("brushBlack"), ThemeColour("brushRed"));

    // A button assigned to the node: the button's view, named after the button.
    Bytes buttons(1048, 0);
    // Button assignments are laid out like the pots: byte 1 is input 1 on bus 0, and the value 5
    // is button A5. After this report the direct mute has been replaced, so its pointers are not
    // used again.
    buttons[1] = 5;
    m_panel.Report(9, buttons);
    Run();
    auto* named = MuteViewOf<Devices::SolvaneCommon::Views::Mixer::Button>(*frame);
    ASSERT_NE(named, nullptr);
    auto* name = named->findChild<QLabel*>(QStringLiteral("name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("A5"));

    // A Dante bus beyond the unit's outputs: its master's mute is fixed and shows no text, its
    // level is fixed at 0 dB.
    for (const std::uint32_t bus : {13u, 20u, 31u})
    {
        page->Buses().ViewModel()->SelectBus(bus);
        Run();
        // Looked up anew for each bus, since choosing a bus can replace the master strip's views.
        auto* fixed = MuteViewOf<Devices::SolvaneCommon::Views::Mixer::FixedMute>(page->MasterStrip());
        ASSERT_NE(fixed, nullptr) << "bus " << bus;
        auto* text = fixed->findChild<QLabel*>(QStringLiteral("text"));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->text().isEmpty());
        // This cluster cannot be null here, because MuteViewOf has just found the fixed mute
        // through the same cast.
        auto* cluster = dynamic_cast<ControlCluster*>(page->MasterStrip().BoxView());
        auto* gain = dynamic_cast<Devices::Solvane::Views::Mixer::FixedGain*>(cluster->GainView());
        ASSERT_NE(gain, nullptr) << "bus " << bus;
        EXPECT_EQ(gain->LevelText()->text(), QStringLiteral("0 dB")) << "bus " << bus;
    }
}

TEST_F(SolvaneMixerViewsTest, OnlyTheHighlitStripHasAYellowBorder)
{
    ClickInput(1);
    ClickInput(4);
    StripFrame* first = Frame(1);
    StripFrame* second = Frame(4);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(second->width() / 2, 8));
    Run();
    ASSERT_TRUE(second->IsHighlit());
    ASSERT_FALSE(first->IsHighlit());
    // The middle of the left edge, on the border's line.
    const auto edge = [](StripFrame& frame)
    {
        // Column 1 lies within the border, and half the height keeps clear of the corners.
        const QImage image = frame.grab().toImage();
        return image.pixelColor(1, image.height() / 2);
    };
    EXPECT_EQ(edge(*second), ThemeColour("brushYellow"));
    EXPECT_NE(edge(*first), ThemeColour("brushYellow"));

    // The highlight moves with the user's click.
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(first->width() / 2, 8));
    Run();
    // Both strips are checked again, since lighting the first without clearing the second would
    // leave two borders yellow.
    EXPECT_EQ(edge(*first), ThemeColour("brushYellow"));
    EXPECT_NE(edge(*second), ThemeColour("brushYellow"));
}

TEST_F(SolvaneMixerViewsTest, TheNamesToggleWidensTheStripsAndTheFilterShowsOnlyThePassingInputs)
{
    // Input 2 is selected although it passes no audio, so that the filter has a strip to take away
    // later.
    ClickInput(2);
    ASSERT_NE(Frame(2), nullptr);
    ClickInput(4);
    // Measures the strips in page order with the master last, as they are at the moment of the
    // call.
    const auto widths = [this]
    {
        std::vector<int> w;
        for (StripFrame* frame : page->Bus().Frames())
            w.push_back(frame->width());
        w.push_back(page->MasterStrip().width());
        return w;
    };
    // Names need the wide strips; without them the strips are narrow.
    const std::size_t strips = widths().size();
    ASSERT_GE(strips, 3u) << "two strips at least, and the master";
    const auto widthFor = [strips](bool names) { return std::vector<int>(strips, names ? 100 : 70); };
    // The starting state is read, not assumed. Two clicks then take the button away from it and
    // back, whichever state it began in.
    const bool before = page->NamesButton().isChecked();
    EXPECT_EQ(widths(), widthFor(before));
    QTest::mouseClick(&page->NamesButton(), Qt::LeftButton);
    Run();
    EXPECT_NE(page->NamesButton().isChecked(), before);
    EXPECT_EQ(widths(), widthFor(!before));
    QTest::mouseClick(&page->NamesButton(), Qt::LeftButton);
    Run();
    EXPECT_EQ(page->NamesButton().isChecked(), before);
    EXPECT_EQ(widths(), widthFor(before));

    // Inputs 1 and 4 pass audio into the bus; input 2 does not.
    if (page->ViewButton().isChecked())
    {
        // The filter is switched off first if it is on, so that the strip of input 2 is there
        // before the click that must hide it.
        QTest::mouseClick(&page->ViewButton(), Qt::LeftButton);
        Run();
    }
    ASSERT_FALSE(page->ViewButton().isChecked());
    ASSERT_NE(Frame(2), nullptr);
    QTest::mouseClick(&page->ViewButton(), Qt::LeftButton);
    Run();
    EXPECT_TRUE(page->ViewButton().isChecked());
    std::vector<std::uint32_t> shown;
    for (StripFrame* frame : page->Bus().Frames())
        shown.push_back(frame->ViewModel()->Position());
    // Input 1 was never picked in this test and yet has a strip: the filter goes by the audio
    // passing and not by the list's selection, which is also why the picked input 2 is missing.
    EXPECT_EQ(shown, (std::vector<std::uint32_t>{1, 4}));
}

// The demonstration page as a user sees it: strips of both kinds, one strip's settings open and
// the map shown; kept as PNG at 100 % and 200 % with TC_GRAB_DIR set.
class SolvaneMixerPageLook : public TestSupport::UiThreadFixture
{
protected:
    void Run()
    {
        m_dispatcher->RunAll();
        RunDeferredDeletes();
        QTest::qWait(0);
    }
};

TEST_F(SolvaneMixerPageLook, TheDemoPageWithASettingsBoxAndTheMap)
{
    Vt::Controls::Theme::Application().ApplyTo(*qApp);
    // The panel is declared before the window, so the window is destroyed first even when an
    // assertion ends the test early.
    SolvanePanel panel{5, nullptr, "Demo Solvane"};
    panel.Report(
        11,
        MixerBody().Node(1, 0, 20).Node(4, 0, 12).Node(8, 0, 25).Node(12, 0, 7).InputPairs(1u << 6).bytes);
    Bytes pots(1048, 0);
    pots[4] = 9;
    panel.Report(6, pots);
    // The mixer page is not created directly here. It is shown inside the whole device panel, so
    // the pictures include the surrounding window.
    std::unique_ptr<QWidget> window(panel.views->CreateView(
        Vt::Device::ViewModels::ToViewId(Vt::Device::ViewModels::ViewType::DevicePanel)));
    auto* devicePanel = qobject_cast<Vt::Device::Views::DevicePanel*>(window.get());
    ASSERT_NE(devicePanel, nullptr);
    window->resize(1500, 980);
    window->show();
    Run();
    // Choosing the function in the control view model makes the panel put the page in, and the
    // page can be fetched after Run.
    panel.controlVm->SetFunctionViewId(cMixerPage);
    Run();
    auto* page = dynamic_cast<Function*>(devicePanel->FunctionPage());
    ASSERT_NE(page, nullptr);
    auto& list = page->Inputs().List();
    const auto& items = page->Inputs().ViewModel()->Inputs().Items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->Index() == 1 || items[i]->Index() == 4 || items[i]->Index() == 8 ||
            items[i]->Index() == 12)
            list.item(static_cast<int>(i))->setSelected(true);
    Run();
    auto frames = page->Bus().Frames();
    // Strips 1 and 2 of this list are used below, so at least three are needed.
    ASSERT_GE(frames.size(), 3u);
    QTest::mouseClick(frames[1], Qt::LeftButton, {}, QPoint(frames[1]->width() / 2, 8));
    QTest::mouseClick(frames[2]->SettingsButton(), Qt::LeftButton);
    QTest::mouseClick(&page->MapButton(), Qt::LeftButton);
    Run();
    ASSERT_NE(page->Map(), nullptr);
    // The look is not compared with anything: the test fails if the page cannot be brought into
    // this state, and the pictures are for a person to judge.
    TestSupport::GrabAt(*window, 2.0, QStringLiteral("Solvane-mixer"));
    TestSupport::GrabAt(*window, 1.0, QStringLiteral("Solvane-mixer"));
    window.reset();
    Run();
}

} // namespace
} // namespace SolvaneViewTests
