// The Orvik's "Audio Mixer" page over its real view models on the simulated Orvik: each strip's
// settings box opened by its frame's settings button (a mix bus, an AES3 output, a line output
// and an input), the line output's reroute, the restore confirmation's order, the unit map's
// marks for the highlighted strip, the input list shown and hidden by its button, and the meters
// handed out once per update to the master strip, the monitor section and the input list.
#include "OrvikPanelFixture.h"
#include "devices/orvik/viewmodels/ViewType.h"
#include "devices/orvik/views/mixer/BusMasterSettings.h"
#include "devices/orvik/views/mixer/Function.h"
#include "devices/orvik/views/mixer/LineOutSettings.h"
#include "devices/orvik/views/mixer/MeterControlCluster.h"
#include "devices/orvik/views/mixer/Monitor.h"
#include "devices/orvik/views/mixer/MonitorMeter.h"
#include "devices/orvik/views/mixer/Settings.h"
#include "devices/orvik/views/mixer/UnitMap.h"
#include "devices/solvanecommon/views/mixer/BusSelector.h"
#include "devices/solvanecommon/views/mixer/InputSelector.h"
#include "devices/solvanecommon/views/mixer/StripFrame.h"
#include "devices/solvanecommon/views/mixer/StripList.h"
#include "support/ModulePanelChecks.h"
#include "vt/controls/Theme.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/device/views/DeviceResources.h"
#include "vt/device/views/RestorePartsFlyout.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace OrvikViewTests
{
namespace
{

using Devices::Orvik::Views::Mixer::Function;
using Devices::Orvik::Views::Mixer::StripSettingsView;
using Devices::Orvik::Views::Mixer::UnitMap;
using Devices::SolvaneCommon::Views::Mixer::StripFrame;
using TestSupport::Bytes;
using TestSupport::ExpectNothingClipped;
using TestSupport::SimulatedDevice;
using Vt::Device::Views::ViewUtils;

// Bus numbers as the commands carry them: selecting mix bus 1 sends 32 as the third byte of the
// monitor command. The same numbers are the positions of the master strip.
constexpr std::uint32_t cMix1 = 32;
constexpr std::uint32_t cLine3 = 40;
constexpr std::uint32_t cAes1 = 44;

// The restore-defaults command with its parts mask.
Bytes RestoreCommand(std::uint32_t parts)
{
    // Byte 0 is the command and bytes 4 to 7 hold the mask, low byte first. A mask of 0x400
    // therefore becomes 0 and 4 in bytes 4 and 5, with zeros after them.
    return {0x80,
            0,
            0,
            0,
            static_cast<std::uint8_t>(parts),
            static_cast<std::uint8_t>(parts >> 8),
            static_cast<std::uint8_t>(parts >> 16),
            static_cast<std::uint8_t>(parts >> 24)};
}

QBrush Resource(const char* key)
{
    // Expected colours are looked up in the theme by key, so a test compares against the brush the
    // theme holds now and a changed palette needs no change here.
    return Vt::Device::DeviceResources::Theme().Brush(QString::fromLatin1(key));
}

// Drives the page by mouse and checks what reaches the simulated device. A test sets m_firmware
// first and then calls OpenPage, because the panel takes the device as it stands. After that,
// WaitForCommands comes before Sent, and both count from m_seen.
class OrvikMixerPageTest : public OrvikPanelFixture
{
protected:
    void SetUp() override { Vt::Controls::Theme::Application().ApplyTo(*qApp); }
    void TearDown() override
    {
        // The page goes while the base fixture is still whole, and the deletes it deferred are run
        // here so that none is left for the next test.
        m_page.reset();
        TestSupport::RunDeferredDeletes();
    }

    // The panel on the device as it stands, its mixer page shown.
    void OpenPage()
    {
        OpenPanel();
        // A failed assertion inside OpenPanel returns from that helper alone, so the failure is
        // asked for again here before the page is built.
        ASSERT_FALSE(HasFatalFailure());
        // The page takes over the view that View returns. The cast gives null when the factory
        // made a view of another class, and the assertion below reports that.
        m_page.reset(dynamic_cast<Function*>(
            View(Devices::Orvik::ViewModels::ToViewId(Devices::Orvik::ViewModels::ViewType::MixerFunction))
                .release()));
        ASSERT_NE(m_page, nullptr);
        m_page->resize(1500, 900);
        m_page->show();
        Run();
        // Commands sent while the panel and page opened are counted as seen, so a test's first
        // Sent() holds just what its own clicks caused.
        m_seen = Commands();
    }
    void Run()
    {
        // Events first, then the deletes these events deferred, then events once more for whatever
        // the deletes posted. Clicks are followed by this so that the boxes and lists they swap
        // are in place when read.
        QTest::qWait(0);
        TestSupport::RunDeferredDeletes();
        QTest::qWait(0);
    }
    // The user clicks that bus in the bus selector.
    void ClickBus(std::uint32_t bus)
    {
        // Rows and view model items share one order, so the index of the matching item is also the
        // index of its row.
        auto& list = m_page->Buses().List();
        const auto& items = m_page->Buses().ViewModel()->Buses().Items();
        for (std::size_t i = 0; i < items.size(); ++i)
        {
            if (items[i]->BusNum() != bus)
                continue;
            QListWidgetItem* row = list.item(static_cast<int>(i));
            // A row scrolled out of view has a rectangle outside the viewport, where a click would
            // miss it. The scroll is therefore done, and its events handled, before the rectangle
            // is read.
            list.scrollToItem(row);
            QTest::qWait(0);
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(row).center());
            Run();
            return;
        }
        // A missing bus is a non-fatal failure: the test goes on and its later expectations are
        // likely to fail as well.
        ADD_FAILURE() << "no entry of bus " << bus;
    }
    // The user clicks that input, not selected yet, in the input selector (a click on a selected
    // one would deselect it).
    void ClickInput(std::uint32_t input)
    {
        auto& list = m_page->Inputs().List();
        const auto& items = m_page->Inputs().ViewModel()->Inputs().Items();
        for (std::size_t i = 0; i < items.size(); ++i)
        {
            if (items[i]->Index() != input)
                continue;
            // Fatal for this helper only: it returns without clicking, and the calling test
            // carries on with the failure recorded.
            ASSERT_FALSE(items[i]->IsSelected()) << "input " << input << " already selected";
            QListWidgetItem* row = list.item(static_cast<int>(i));
            list.scrollToItem(row);
            QTest::qWait(0);
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(row).center());
            Run();
            EXPECT_TRUE(items[i]->IsSelected()) << "input " << input << " selected by the click";
            return;
        }
        ADD_FAILURE() << "no entry of input " << input;
    }
    bool IsInputSelected(std::uint32_t input) const
    {
        // An input that is missing from the selector gives the same false as one that is listed
        // but not selected.
        for (const auto& item : m_page->Inputs().ViewModel()->Inputs().Items())
            if (item->Index() == input)
                return item->IsSelected();
        return false;
    }
    // Finds a strip by its position, which for an input strip is the input's number. The same
    // input can have a frame in the bus list and another in the input list, so the list has to be
    // given. Null means the list shows no such strip.
    static StripFrame* FrameOf(Devices::SolvaneCommon::Views::Mixer::StripList& list, std::uint32_t position)
    {
        for (StripFrame* frame : list.Frames())
            if (frame->ViewModel()->Position() == position)
                return frame;
        return nullptr;
    }
    // The settings box the frame shows after a click on its settings button.
    template <typename TView> TView* OpenSettings(StripFrame& frame)
    {
        // The button toggles, so the frame's settings must be closed when this is called; on open
        // settings the click would close them. The result is null when the box shown is not a
        // TView.
        QTest::mouseClick(frame.SettingsButton(), Qt::LeftButton);
        Run();
        return dynamic_cast<TView*>(frame.BoxView());
    }
    // The commands the device took since the last look, each as its bytes.
    std::vector<Bytes> Sent()
    {
        // Reading also consumes: m_seen moves to the end of the log, so a second call at once
        // returns nothing. A bare call is used to throw away commands a test does not care about.
        std::vector<Bytes> sent;
        const auto all = m_sim->Received(SimulatedDevice::OpSetControl);
        for (std::size_t i = m_seen; i < all.size(); ++i)
            sent.push_back(all[i].payload);
        m_seen = all.size();
        return sent;
    }
    bool WaitForCommands(std::size_t count)
    {
        // The wait is for a total since the device started, so with 12 commands seen and a count
        // of 2 it waits for 14. Called after Sent(), it would wait for further commands. Extra
        // ones do not fail it; the exact comparison with Sent() finds those.
        return m_sim->WaitForReceived(SimulatedDevice::OpSetControl, m_seen + count);
    }

    std::unique_ptr<Function> m_page;
    // Index of the first command in the device's log that no test step has looked at yet.
    std::size_t m_seen = 0;
};

TEST_F(OrvikMixerPageTest, EachMasterStripOffersTheSettingsOfItsBus)
{
    OpenPage();
    struct Case
    {
        std::uint32_t bus;
        const char* view;
        bool reroute;
        bool lists;
    };
    for (const Case& c : {Case{cMix1, "Devices::Orvik::Views::Mixer::BusMasterSettings", false, false},
                          Case{cAes1, "Devices::Orvik::Views::Mixer::Settings", false, true},
                          Case{cLine3, "Devices::Orvik::Views::Mixer::LineOutSettings", true, true}})
    {
        ClickBus(c.bus);
        ASSERT_TRUE(WaitForCommands(1));
        // Byte 1 is the monitor, 0 for A, and byte 2 the bus, so line output 3 gives 25, 0, 40, 0.
        // Reading the command here also clears it, which the check below that opening settings
        // sends nothing depends on.
        EXPECT_EQ(Sent(), (std::vector<Bytes>{{25, 0, static_cast<std::uint8_t>(c.bus), 0}}))
            << "monitor A follows the bus";
        auto& frame = m_page->MasterStrip();
        ASSERT_EQ(frame.ViewModel()->Position(), c.bus);
        // The cast goes to the base that the three settings views share; which of them it is comes
        // from the class name in the meta-object.
        auto* settings = OpenSettings<StripSettingsView>(frame);
        ASSERT_NE(settings, nullptr) << c.bus;
        EXPECT_STREQ(settings->metaObject()->className(), c.view);
        EXPECT_TRUE(settings->StereoSwitch().isVisible());
        EXPECT_EQ(settings->RerouteSwitch() != nullptr, c.reroute) << c.bus;
        // A list that does not exist and one that exists but is hidden both count as not offered,
        // and the null test has to come first.
        EXPECT_EQ(settings->PotList() != nullptr && settings->PotList()->isVisible(), c.lists) << c.bus;
        EXPECT_EQ(settings->ButtonList() != nullptr && settings->ButtonList()->isVisible(), c.lists) << c.bus;
        ExpectNothingClipped(frame);
        TestSupport::Grab(frame, QStringLiteral("Orvik-mixer-settings-%1").arg(c.bus));
        EXPECT_TRUE(Sent().empty()) << "opening settings sends nothing";
        // The settings are closed before the next bus is clicked, so that the next OpenSettings
        // starts from a closed box.
        QTest::mouseClick(frame.SettingsButton(), Qt::LeftButton); // closed again
        Run();
        EXPECT_EQ(dynamic_cast<StripSettingsView*>(frame.BoxView()), nullptr);
    }
}

TEST_F(OrvikMixerPageTest, ReroutingLineOutput3SwitchesMonitorBsLineOutAndFoldsItsLists)
{
    OpenPage();
    ClickBus(cLine3);
    ASSERT_TRUE(WaitForCommands(1));
    Sent(); // monitor A follows the bus
    auto& frame = m_page->MasterStrip();
    auto* settings = OpenSettings<Devices::Orvik::Views::Mixer::LineOutSettings>(frame);
    ASSERT_NE(settings, nullptr);
    QTest::mouseClick(settings->RerouteSwitch(), Qt::LeftButton);
    Run();
    ASSERT_TRUE(WaitForCommands(1));
    // Command 26 takes the monitor, 1 for B, and then the switch state: 1 reroutes the line output
    // and 0, further down, gives it back.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{26, 1, 1, 0}}));
    // The same pointer, so the view was folded in place and not made again, and settings may still
    // be used below.
    EXPECT_EQ(frame.BoxView(), settings) << "the settings stay open";
    EXPECT_TRUE(settings->RerouteSwitch()->isChecked());
    EXPECT_FALSE(settings->PotList()->isVisible());
    EXPECT_FALSE(settings->ButtonList()->isVisible());
    EXPECT_TRUE(settings->StereoSwitch().isVisible());
    ExpectNothingClipped(frame);
    TestSupport::Grab(frame, QStringLiteral("Orvik-mixer-settings-rerouted"));
    ASSERT_TRUE(SyncReport(61));
    // Index 1 is monitor B, as in the command, so the device's own state is checked as well as the
    // bytes it was sent.
    Firmware([](OrvikFirmware& f) { EXPECT_TRUE(f.monitorLineOut[1]); });

    // Closed: a rerouted line output shows no level of its own.
    QTest::mouseClick(frame.SettingsButton(), Qt::LeftButton);
    Run();
    EXPECT_EQ(frame.BoxView(), nullptr);

    // Fetched again because the earlier view left the frame when the settings closed; the old
    // pointer must not be used from here on.
    settings = OpenSettings<Devices::Orvik::Views::Mixer::LineOutSettings>(frame);
    ASSERT_NE(settings, nullptr);
    QTest::mouseClick(settings->RerouteSwitch(), Qt::LeftButton);
    Run();
    ASSERT_TRUE(WaitForCommands(1));
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{26, 1, 0, 0}}));
    EXPECT_TRUE(settings->PotList()->isVisible());
    EXPECT_TRUE(settings->ButtonList()->isVisible());
}

TEST_F(OrvikMixerPageTest, AnInputStripsSettingsPairItAndAssignItsPot)
{
    OpenPage();
    // Selecting the input first gives it a strip in both lists. The settings are then opened on
    // the frame in the input list, not on the one in the bus list.
    ClickInput(5);
    QTest::mouseClick(&m_page->InputsButton(), Qt::LeftButton);
    Run();
    ASSERT_NE(m_page->InputList(), nullptr);
    StripFrame* frame = FrameOf(*m_page->InputList(), 5);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(FrameOf(m_page->Bus(), 5), nullptr) << "input 5 is in the bus list too";
    auto* settings = OpenSettings<Devices::Orvik::Views::Mixer::Settings>(*frame);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->RerouteSwitch(), nullptr);
    ExpectNothingClipped(*frame);
    TestSupport::Grab(*frame, QStringLiteral("Orvik-mixer-settings-input"));

    // The third entry of the pot list: pot 2 for the input's own gain (location 2309).
    ASSERT_GT(settings->PotList()->count(), 2);
    settings->PotList()->setCurrentIndex(2);
    Run();
    ASSERT_TRUE(WaitForCommands(1));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // Pot 2 is sent counted from 0, as 1. Location 2309 is 0x0905, sent low byte first as 0x05,
    // 0x09. The bytes after these four are not compared.
    EXPECT_EQ(Bytes(sent[0].begin(), sent[0].begin() + 4), (Bytes{23, 1, 0x05, 0x09}));

    // Stereo: input pair 2 (inputs 4 and 5) joined.
    QTest::mouseClick(&settings->StereoSwitch(), Qt::LeftButton);
    Run();
    ASSERT_TRUE(WaitForCommands(1));
    // The pair is the input number halved, 5 / 2 = 2, and the 1 after it joins the two inputs.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{18, 2, 1, 0}}));
}

TEST_F(OrvikMixerPageTest, TheRestoreSendsButtonsFirstAndGainsLast)
{
    OpenPage();
    QTest::mouseClick(&m_page->RestoreButton(), Qt::LeftButton);
    Run();
    ASSERT_TRUE(m_page->RestoreFlyout().IsOpen());
    EXPECT_FALSE(m_page->OkButton().isEnabled());
    for (QCheckBox* box : {&m_page->CheckBoxGains(), &m_page->CheckBoxMutes(), &m_page->CheckBoxButtons(),
                           &m_page->CheckBoxPots()})
    {
        // Each box is tried alone: one tick is enough to enable OK, and taking it away disables OK
        // again, which leaves all four unticked for the next part.
        EXPECT_FALSE(box->isChecked());
        box->click();
        EXPECT_TRUE(m_page->OkButton().isEnabled()) << box->objectName().toStdString();
        box->click();
        EXPECT_FALSE(m_page->OkButton().isEnabled());
    }
    m_page->CheckBoxGains().click();
    m_page->CheckBoxButtons().click();
    TestSupport::Grab(m_page->RestoreFlyout(), QStringLiteral("Orvik-mixer-restore"));
    m_page->OkButton().click();
    Run();
    EXPECT_FALSE(m_page->RestoreFlyout().IsOpen());
    ASSERT_TRUE(WaitForCommands(2));
    // Gains were ticked before buttons, yet the buttons' mask 0x80 goes out first and the gains'
    // 0x400 second, so the order comes from the page and not from the clicks.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{RestoreCommand(0x80), RestoreCommand(0x400)}));

    // Opened again: every box unticked; all four go out in the page's order.
    QTest::mouseClick(&m_page->RestoreButton(), Qt::LeftButton);
    Run();
    EXPECT_FALSE(m_page->CheckBoxGains().isChecked());
    EXPECT_FALSE(m_page->OkButton().isEnabled());
    for (QCheckBox* box : {&m_page->CheckBoxGains(), &m_page->CheckBoxMutes(), &m_page->CheckBoxButtons(),
                           &m_page->CheckBoxPots()})
        box->click();
    m_page->OkButton().click();
    ASSERT_TRUE(WaitForCommands(4));
    // The two masks not seen above, 0x10 and 0x800, go between buttons and gains. Four separate
    // commands are expected, not one with the masks combined.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{RestoreCommand(0x80), RestoreCommand(0x10), RestoreCommand(0x800),
                                          RestoreCommand(0x400)}));
}

TEST_F(OrvikMixerPageTest, TheUnitMapMarksThePotAndButtonOfTheHighlightedStrip)
{
    // Input 5 on bus 0 (node 5): pot 5 and button 2.
    m_firmware->potAssignments[4] = {5};
    // The firmware's arrays count from 0, so index 1 is button 2, while the map's Pot() and
    // Button() count from 1. The 5 is the node of input 5 on bus 0.
    m_firmware->buttonAssignments[1] = {5};
    OpenPage();
    // The filtered view shows input 5 at once: its assigned pot and button keep it passing audio.
    EXPECT_TRUE(IsInputSelected(5));
    // Input 7 has no pot or button to bring it into the filtered view, so it has to be selected to
    // get a strip.
    ClickInput(7);
    StripFrame* five = FrameOf(m_page->Bus(), 5);
    StripFrame* seven = FrameOf(m_page->Bus(), 7);
    ASSERT_NE(five, nullptr);
    ASSERT_NE(seven, nullptr);
    QTest::mouseClick(five, Qt::LeftButton, {}, QPoint(five->width() / 2, 6));
    Run();

    // Shown after the strip was highlighted: the marks are there at once.
    QTest::mouseClick(&m_page->MapButton(), Qt::LeftButton);
    Run();
    UnitMap* map = m_page->Map();
    ASSERT_NE(map, nullptr);
    // Both pointers are read again after the highlight moves, so this test relies on the map
    // changing its shapes in place.
    const UnitMap::Shape* pot = map->Pot(5);
    const UnitMap::Shape* button = map->Button(2);
    ASSERT_NE(pot, nullptr);
    ASSERT_NE(button, nullptr);
    // The names drawn on the map count from 0, one less than the number passed in: Pot(5) is P4
    // and Button(2) is B1.
    EXPECT_EQ(pot->name, QStringLiteral("P4"));
    EXPECT_EQ(button->name, QStringLiteral("B1"));
    EXPECT_EQ(pot->fill, Resource("brushMixControlSelected"));
    EXPECT_EQ(pot->stroke, Resource("brushMixControlSelectedStroke"));
    EXPECT_EQ(button->fill, Resource("brushMixControlSelected"));
    const QImage image = TestSupport::Grab(*map, QStringLiteral("Orvik-mixer-map"));
    // The fill is also looked for in the drawn picture. The map's own coordinates index the image,
    // which holds only while the picture is taken at one pixel per unit.
    EXPECT_EQ(image.pixelColor(map->InsidePoint(*pot).toPoint() + QPoint(0, 9)),
              Resource("brushMixControlSelected").color());
    for (std::uint32_t n = 1; n <= 24; ++n)
    {
        // A shape without a mark has a brush of style NoBrush, so across the 24 numbers exactly
        // pot 5 and button 2 may be filled.
        EXPECT_EQ(map->Pot(n)->fill.style() == Qt::NoBrush, n != 5) << n;
        EXPECT_EQ(map->Button(n)->fill.style() == Qt::NoBrush, n != 2) << n;
    }

    // Another strip without assignments: both back to no fill and the normal outline.
    QTest::mouseClick(seven, Qt::LeftButton, {}, QPoint(seven->width() / 2, 6));
    Run();
    // Pots count from 1, which leaves 0 free to mean that none is selected.
    EXPECT_EQ(map->SelectedPot(), 0u);
    EXPECT_EQ(pot->fill.style(), Qt::NoBrush);
    EXPECT_EQ(pot->stroke, Resource("brushBlack"));
    EXPECT_EQ(button->fill.style(), Qt::NoBrush);
    EXPECT_EQ(button->stroke, Resource("brushBlack"));

    QTest::mouseClick(&m_page->MapButton(), Qt::LeftButton);
    Run();
    EXPECT_EQ(m_page->Map(), nullptr);
    EXPECT_TRUE(Sent().empty()) << "highlighting and the map send nothing";
}

TEST_F(OrvikMixerPageTest, TheInputListIsMadeAnewEachTimeItIsShown)
{
    OpenPage();
    ClickInput(3);
    EXPECT_EQ(m_page->InputList(), nullptr);
    EXPECT_EQ(m_page->InputsButton().text(), Function::InputsHiddenGlyph());
    QTest::mouseClick(&m_page->InputsButton(), Qt::LeftButton);
    Run();
    auto* first = m_page->InputList();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(m_page->InputsButton().text(), Function::InputsShownGlyph());
    EXPECT_NE(FrameOf(*first, 3), nullptr);
    ExpectNothingClipped(*m_page);
    TestSupport::Grab(*m_page, QStringLiteral("Orvik-mixer-inputs"));

    // The pointer turns null when the list is destroyed, which shows that hiding deletes the list
    // and does not merely conceal it. The plain pointer first would dangle by then.
    QPointer<QWidget> gone(first);
    QTest::mouseClick(&m_page->InputsButton(), Qt::LeftButton);
    Run();
    EXPECT_EQ(m_page->InputList(), nullptr);
    EXPECT_EQ(m_page->InputsButton().text(), Function::InputsHiddenGlyph());
    EXPECT_TRUE(gone.isNull());
}

// One capture per update reaches the master strip, the monitor section and the input list.
TEST_F(OrvikMixerPageTest, AnUpdateHandsTheMetersToTheMasterStripTheMonitorAndTheInputs)
{
    // Raw bytes: 255 is silence, the level is 255 less the byte.
    m_firmware->meters[6] = 55;   // line input 1 (input 38): 200
    m_firmware->meters[28] = 105; // AES3 output 1 (bus 44): 150
    // The three levels differ, 200, 150 and 100, so a view fed from another one's meter cannot
    // pass by chance.
    m_firmware->meters[16] = 155; // monitor A's left output: 100
    OpenPage();
    ClickBus(cAes1); // monitor A listens to it (mono, its left output meter)
    ClickInput(38);
    QTest::mouseClick(&m_page->InputsButton(), Qt::LeftButton);
    Run();
    ASSERT_NE(m_page->InputList(), nullptr);
    StripFrame* input = FrameOf(*m_page->InputList(), 38);
    ASSERT_NE(input, nullptr);
    const auto level = [](QWidget* view)
    {
        // A box that is missing or has no meters gives -1, which matches none of the expected
        // levels, so the wait below goes on instead of reading through null.
        auto* cluster = dynamic_cast<Devices::Orvik::Views::Mixer::MeterControlCluster*>(view);
        return cluster ? static_cast<int>(cluster->Meters().ValueL()) : -1;
    };
    auto* monitorMeter =
        dynamic_cast<Devices::Orvik::Views::Mixer::MonitorMeter*>(m_page->Monitor().StripBus().BoxView());
    ASSERT_NE(monitorMeter, nullptr);
    // Levels reach the page through the device's status and are handed out by Update, so Update is
    // called again on each try. The box views are also fetched anew each time, in case a strip has
    // swapped its box.
    EXPECT_TRUE(StatusUntil(
        [&]
        {
            m_page->Update();
            return level(m_page->MasterStrip().BoxView()) == 150 && level(input->BoxView()) == 200 &&
                   monitorMeter->Meter().ValueL() == 100u;
        }))
        << level(m_page->MasterStrip().BoxView()) << " " << level(input->BoxView()) << " "
        << monitorMeter->Meter().ValueL();
    ExpectNothingClipped(*m_page);
    TestSupport::Grab(*m_page, QStringLiteral("Orvik-mixer-meters"));
}

} // namespace
} // namespace OrvikViewTests
