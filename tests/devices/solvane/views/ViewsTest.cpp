// The Solvane's views over real view models: the label display's gestures, a control cluster's
// pot, pan and label reaching the device as their commands, each voice's microphone panel kept
// for the device, the settings box by protocol, and the options box while it stores.
#include "SolvanePanelFixture.h"
#include "devices/solvane/DeviceDefs.h"
#include "devices/solvane/views/DashboardBox.h"
#include "devices/solvane/views/OptionsBox.h"
#include "devices/solvane/views/operation/ControlCluster.h"
#include "devices/solvane/views/operation/Function.h"
#include "devices/solvane/views/operation/InputSettings.h"
#include "devices/solvane/views/operation/SettingsBox.h"
#include "devices/solvane/views/operation/Voice.h"
#include "devices/solvanecommon/views/Display.h"
#include "devices/solvanecommon/views/operation/GainBox.h"
#include "support/FakePresetStore.h"
#include "vt/controls/LedBar.h"
#include "vt/controls/LimitedTextBox.h"
#include "vt/controls/PotControl.h"
#include "vt/device/models/protocol/raw/UnitReport.h"
#include "vt/device/viewmodels/ViewType.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <array>
#include <gtest/gtest.h>

namespace SolvaneViewTests
{
namespace
{

using Devices::SolvaneCommon::Views::Display;
using Vt::Device::ViewModels::ToViewId;
using Vt::Device::ViewModels::ViewType;
using Page = Devices::Solvane::Views::Operation::Function;

// The position is in the widget's own coordinates and the global one is derived from it. sendEvent
// delivers directly instead of queueing, so the widget's handler has finished when this returns.
// As in Qt, button is the one that caused the event and buttons are those held: a move passes
// NoButton with LeftButton held, a release passes LeftButton with none held.
void Mouse(QWidget& w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, w.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

// One notch of a common wheel is an angle delta of 120, positive when turned away from the user.
// The event lands at three quarters of the height, the same spot as DisplayFixture::Below(), so it
// misses the label row.
void Wheel(QWidget& w, int delta)
{
    const QPointF at(w.width() / 2.0, w.height() * 0.75);
    QWheelEvent event(at, w.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &event);
}

// A shown display with pan limits -7 to 7 that records each pan and label event it raises, in
// order. The expected values in the tests below rest on these limits and on the starting text.
struct DisplayFixture
{
    DisplayFixture()
    {
        display.SetMaxVolume(29);
        display.SetMinPan(-7);
        display.SetMaxPan(7);
        display.SetText(QStringLiteral("Comm A"));
        display.show();
        // Below() computes its point from the widget's current size, so the window has to be up
        // before a gesture is aimed at it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&display));
        sub = display.OnPanChanged.Subscribe([this](std::int32_t pan) { pans.push_back(pan); });
        labelSub = display.OnLabelChanged.Subscribe([this](const QString& t) { labels.push_back(t); });
    }
    QPointF Below() const { return {display.width() / 2.0, display.height() * 0.75}; }

    Display display;
    std::vector<std::int32_t> pans;
    std::vector<QString> labels;
    // The handlers capture this and write to the vectors, so the subscriptions are declared last:
    // members are destroyed in reverse order, and these go before the vectors and the display.
    Vt::Lib::Subscription sub;
    Vt::Lib::Subscription labelSub;
};

TEST(SolvaneDisplayTest, Gestures)
{
    // raised is the full list of pan events the gesture must cause, in order, and end is the pan
    // the display holds afterwards. An empty list means the gesture must stay silent.
    const struct
    {
        const char* name;
        std::int32_t start;
        std::function<void(DisplayFixture&)> gesture;
        std::vector<std::int32_t> raised;
        std::int32_t end;
    } cases[] = {
        {"a drag far to the left stops at -7, one event per step",
         0,
         [](DisplayFixture& f)
         {
             auto at = f.Below();
             Mouse(f.display, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
             // 400 moves of one pixel each go far beyond the seven steps from 0 to -7. The moves
             // after the limit is reached must raise nothing more, and no step may be skipped or
             // repeated on the way.
             for (int i = 0; i < 400; ++i)
             {
                 at.rx() -= 1;
                 Mouse(f.display, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
             }
             Mouse(f.display, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
         },
         {-1, -2, -3, -4, -5, -6, -7},
         -7},
        {"a press in the label row drags nothing",
         0,
         [](DisplayFixture& f)
         {
             // Two pixels from the top is inside the label row. The 60 pixel move that follows has
             // the left button held, so only the place of the press keeps it from panning.
             const QPointF at(f.display.width() / 2.0, 2);
             Mouse(f.display, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
             Mouse(f.display, QEvent::MouseMove, at + QPointF(60, 0), Qt::NoButton, Qt::LeftButton);
             Mouse(f.display, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
         },
         {},
         0},
        {"the wheel at 7 does nothing", 7, [](DisplayFixture& f) { Wheel(f.display, 120); }, {}, 7},
        {"the wheel down steps once", 7, [](DisplayFixture& f) { Wheel(f.display, -120); }, {6}, 6},
        {"a double-click at 3 centres",
         3,
         [](DisplayFixture& f)
         { Mouse(f.display, QEvent::MouseButtonDblClick, f.Below(), Qt::LeftButton, Qt::LeftButton); },
         {0},
         0},
        {"a double-click at 0 raises nothing",
         0,
         [](DisplayFixture& f)
         { Mouse(f.display, QEvent::MouseButtonDblClick, f.Below(), Qt::LeftButton, Qt::LeftButton); },
         {},
         0},
    };
    for (const auto& c : cases)
    {
        // A new fixture for each case keeps recorded events and drag state from leaking into the
        // next one.
        DisplayFixture f;
        f.display.SetPan(c.start);
        EXPECT_TRUE(f.pans.empty()) << c.name << ": a value set from outside raises nothing";
        c.gesture(f);
        EXPECT_EQ(f.pans, c.raised) << c.name;
        EXPECT_EQ(f.display.Pan(), c.end) << c.name;
    }
}

TEST(SolvaneDisplayTest, ARightClickDuringADragEndsItAndEditsTheLabel)
{
    DisplayFixture f;
    // Volume is hidden before editing starts so that the check after the edit can tell restoring
    // the earlier state from simply showing the volume again.
    f.display.SetShowVolume(false);
    auto at = f.Below();
    Mouse(f.display, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(f.display.IsDragging());
    // The left button is still held when the right one goes down, so both are in the held set. The
    // drag must end here without waiting for a left release, which this test never sends.
    Mouse(f.display, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_FALSE(f.display.IsDragging());
    EXPECT_TRUE(f.display.IsEditingLabel());
    EXPECT_TRUE(f.display.Editor().isVisible());
    EXPECT_EQ(f.display.Editor().text(), QStringLiteral("Comm A"));
    EXPECT_EQ(f.display.Editor().MaxLengthBytes(), 14);
    // The left button is still reported as held, so this move would pan if the drag had survived
    // the right click.
    Mouse(f.display, QEvent::MouseMove, at + QPointF(-80, 0), Qt::NoButton, Qt::LeftButton);
    Wheel(f.display, 120);
    EXPECT_TRUE(f.pans.empty()) << "while editing no gesture moves the pan";

    // The same text entered raises nothing; leaving ends editing as it was.
    f.display.Editor().OnTextEntered(QStringLiteral("Comm A"));
    emit f.display.Editor().LostFocus();
    EXPECT_FALSE(f.display.IsEditingLabel());
    EXPECT_TRUE(f.labels.empty());
    EXPECT_FALSE(f.display.ShowVolume()) << "a hidden volume stays hidden after the edit";
    // A new text shows at once and is raised.
    Mouse(f.display, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    // The entry is raised by hand, without typing. Comparing the whole list with one "Guest" also
    // proves that the earlier entry of the unchanged text added nothing.
    f.display.Editor().OnTextEntered(QStringLiteral("Guest"));
    EXPECT_EQ(f.labels, std::vector<QString>{QStringLiteral("Guest")});
    EXPECT_EQ(f.display.Text(), QStringLiteral("Guest"));
}

class SolvaneViewsTest : public TestSupport::UiThreadFixture
{
protected:
    // View models and views post work to the test's queue, so a test calls this between an action
    // and the checks that depend on it. Posted work goes first, then objects waiting for deletion,
    // and last Qt's own pending events.
    void Run()
    {
        m_dispatcher->RunAll();
        RunDeferredDeletes();
        QTest::qWait(0);
    }
    // The operation page of the panel given, shown.
    std::unique_ptr<Page> Open(SolvanePanel& panel)
    {
        // The caller owns the page. Tests declare it after the panel, so it is destroyed first,
        // while the view models it shows still exist.
        std::unique_ptr<Page> page(
            dynamic_cast<Page*>(panel.views->CreateView(ToViewId(ViewType::OperatingFunction))));
        EXPECT_NE(page, nullptr);
        page->resize(1200, 800);
        page->show();
        Run();
        return page;
    }
};

TEST_F(SolvaneViewsTest, TheDashboardLampsFollowTheUnitTheSuppliesInTheirOrder)
{
    using Flags = Vt::Device::Models::Protocol::Raw::UnitReport;
    SolvanePanel panel;
    Devices::Solvane::Views::DashboardBox box(*panel.controlVm);
    box.show();
    const struct
    {
        std::uint32_t flags;
        std::array<bool, 6> lamps; // link 1, 2, PoE 1, 2, supply 1, 2
    } rows[] = {
        {Flags::Link0 | Flags::Psu0, {true, false, false, false, true, false}},
        {Flags::Link1 | Flags::Psu1, {false, true, false, false, false, true}},
        {Flags::Poe0 | Flags::Psu0 | Flags::Psu1, {false, false, true, false, true, true}},
        {Flags::Poe1, {false, false, false, true, false, false}},
    };
    // One box serves all rows, so a lamp lit by one row must also go out in the next: Link0 with
    // Psu0 lights lamps 1 and 5, then Link1 with Psu1 must leave only 2 and 6 lit.
    for (const auto& row : rows)
    {
        Flags unit;
        unit.sampleRate = 48000;
        unit.flags = row.flags;
        Bytes body(Flags::Size, 0);
        unit.Write(body);
        panel.Report(1, body);
        Run();
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(Devices::Solvane::Views::DashboardBox::IsLampOk(box.Lamp(i)), row.lamps[i])
                << "flags " << row.flags << ", lamp " << i + 1;
    }
}

TEST_F(SolvaneViewsTest, AClusterSendsTheUsersPotPanAndLabelAndShowsTheReportedLabel)
{
    SolvanePanel panel;
    auto page = Open(panel);
    // Sent() takes the commands out of the hub, so this drops whatever opening the page sent and
    // leaves only the user's actions for the comparison below.
    panel.Sent();
    auto& cluster = *page->Voices()[0]->Clusters()[4];
    ASSERT_NE(cluster.Pot(), nullptr);
    cluster.Pot()->OnValueChanged.Raise(0, 17); // the user's turn of the pot
    Wheel(cluster.Display(), 120);
    cluster.Display().OnLabelChanged.Raise(QStringLiteral("Guest"));
    // One command per action, in the order made, with cluster index 4 as the second byte. The pot
    // carries 17, the single wheel notch moves the pan from 0 to 1, and the five letters of
    // "Guest" are followed by three zero bytes. Nothing is run first, so the commands go out at
    // once.
    EXPECT_EQ(
        panel.Sent(),
        (std::vector<Bytes>{{8, 4, 17, 0}, {9, 4, 1, 0}, {193, 4, 2, 0, 'G', 'u', 'e', 's', 't', 0, 0, 0}}));

    // The report carries all the labels, so the defaults fill the rest and only index 4 changes;
    // "Guest" is written as the byte 5 and its letters. The 4 passed to Report is the report type,
    // not the cluster.
    auto labels = Devices::Solvane::DeviceDefs::DefaultLabels();
    labels[4] = "Guest";
    panel.Report(4, LabelsBody(labels));
    Run();
    EXPECT_EQ(cluster.Display().Text(), QStringLiteral("Guest"));
    // The device's own values come back into the controls without being sent again.
    panel.Status(StatusBlock(false).Pot(4, 9, -3));
    Run();
    EXPECT_EQ(cluster.Pot()->Value(), 9);
    EXPECT_EQ(cluster.Display().Pan(), -3);
    EXPECT_TRUE(panel.Sent().empty());
}

TEST_F(SolvaneViewsTest, AVoicesMicPanelStaysAsLeftWhenTheDeviceIsOpenedAgain)
{
    // Each block destroys its page and panel before the next opening, so this record is the only
    // thing that carries the panel's state over.
    auto storage = std::make_shared<TestSupport::MemoryStorage>();
    {
        SolvanePanel panel(5, storage);
        auto page = Open(panel);
        auto& input = page->Voices()[1]->Input();
        EXPECT_FALSE(input.IsPanelOpen());
        QTest::mouseClick(&input.ShowButton(), Qt::LeftButton);
        Run();
        EXPECT_TRUE(input.IsPanelOpen());
        EXPECT_NE(dynamic_cast<Devices::SolvaneCommon::Views::Operation::GainBox*>(input.Box()), nullptr);
    }
    {
        SolvanePanel panel(5, storage);
        auto page = Open(panel);
        EXPECT_TRUE(page->Voices()[1]->Input().IsPanelOpen());
        EXPECT_FALSE(page->Voices()[0]->Input().IsPanelOpen());
        // This click closes the panel again. The third opening then shows that closing is stored
        // as well as opening.
        QTest::mouseClick(&page->Voices()[1]->Input().ShowButton(), Qt::LeftButton);
        Run();
    }
    SolvanePanel panel(5, storage);
    auto page = Open(panel);
    EXPECT_FALSE(page->Voices()[1]->Input().IsPanelOpen()) << "closed, the device opened again: closed";
}

TEST_F(SolvaneViewsTest, TheSettingsBoxByProtocolSendsOnlyTheUsersChoices)
{
    // 4 and 5 lie on either side of the limit: up to 4 the box offers the two compressor check
    // boxes, from 5 on the type list instead.
    for (const std::uint32_t protocol : {4u, 5u})
    {
        SolvanePanel panel(protocol);
        auto page = Open(panel);
        auto& input = page->Voices()[2]->Input();
        // The first click opens the microphone panel, which starts with the gain box, and the
        // second switches it to the settings box. The cast below fails if either is left out.
        QTest::mouseClick(&input.ShowButton(), Qt::LeftButton);
        QTest::mouseClick(&input.SettingsButton(), Qt::LeftButton);
        Run();
        auto* box = dynamic_cast<Devices::Solvane::Views::Operation::SettingsBox*>(input.Box());
        ASSERT_NE(box, nullptr);
        const bool legacy = protocol <= 4;
        EXPECT_EQ(box->CompressorTypeList().isVisible(), !legacy) << protocol;
        EXPECT_EQ(box->CompressorSlowBox().isVisible(), legacy) << protocol;
        EXPECT_EQ(box->CompressorInLineModeBox().isVisible(), legacy) << protocol;
        panel.Sent();
        // A lock the device reports shows and sends nothing.
        StatusBlock block(legacy);
        // The lock bit sits elsewhere in each layout: 0x40 in the second byte of two for protocol
        // 4, 0x08 in the third byte of three for protocol 5.
        block.Input(2, legacy ? Bytes{0, 0x40} : Bytes{0, 0, 0x08});
        panel.Status(block);
        Run();
        EXPECT_TRUE(panel.Sent().empty()) << protocol;
        // The expected command is derived from the state before the click: from locked the third
        // byte is 0, from unlocked it is 1. The second byte is the input's index, 2.
        const bool wasLocked = box->InputGainLockBox().isChecked();
        box->InputGainLockBox().click(); // as the user clicks it
        EXPECT_NE(box->InputGainLockBox().isChecked(), wasLocked) << protocol;
        EXPECT_EQ(panel.Sent(),
                  (std::vector<Bytes>{{31, 2, wasLocked ? std::uint8_t(0) : std::uint8_t(1), 0}}))
            << protocol;
        if (!legacy)
        {
            // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the
            // signal is emitted by hand to bring index -1 to its handler.
            box->CompressorTypeList().setCurrentIndex(-1); // the list reset: nothing written back
            emit box->CompressorTypeList().activated(-1);
            EXPECT_TRUE(panel.Sent().empty());
        }
    }
}

TEST_F(SolvaneViewsTest, TheOptionsBoxIsDisabledWhileTheChoiceIsStored)
{
    SolvanePanel panel;
    Devices::Solvane::Views::OptionsBox box(panel.controlVm->DisplayOptionsVm(),
                                            panel.controlVm->ControlPanelVm());
    box.show();
    Run();
    auto& check = box.ChannelNamesBox();
    EXPECT_TRUE(check.isChecked());
    // Counted relative to this point, so stores made while the panel was built do not matter; one
    // click must add exactly one.
    const auto stores = panel.storage->stores;
    QTest::mouseClick(&check, Qt::LeftButton);
    Run();
    EXPECT_TRUE(check.isEnabled());
    EXPECT_FALSE(check.isChecked());
    EXPECT_FALSE(panel.controlVm->DisplayOptionsVm().DisplayChannelNames());
    EXPECT_EQ(panel.storage->stores, stores + 1);
    // A failed store leaves the box enabled and the choice in memory.
    panel.storage->failStores = true;
    // The check was cleared by the first click, so this one sets it again. The view model must
    // follow to true even though the store fails.
    QTest::mouseClick(&check, Qt::LeftButton);
    Run();
    EXPECT_TRUE(check.isEnabled());
    EXPECT_TRUE(check.isChecked());
    EXPECT_TRUE(panel.controlVm->DisplayOptionsVm().DisplayChannelNames());
}

TEST_F(SolvaneViewsTest, TheLevelBarFollowsMeter25AndNothingIsCapturedWhileThePageIsHidden)
{
    SolvanePanel panel;
    auto page = Open(panel);
    StatusBlock quiet(false); // every meter silent
    panel.Status(quiet);
    // Update is called directly, so the bar's value belongs to the status block just given and not
    // to the timing of a refresh.
    page->Update();
    const auto before = page->LevelBar().Value();
    // A copy of the silent block with one meter changed, so only meter 25 can account for the
    // bar's rise. A lower raw value is louder.
    StatusBlock loud = quiet;
    loud.Meter(25, 2); // 1 dB below full scale
    panel.Status(loud);
    page->Update();
    EXPECT_GT(page->LevelBar().Value(), before);

    page->hide();
    // The earlier peak was captured by the visible page's Update, so the loud block is given
    // again. Had the hidden page's Update captured it, the capture below would not find it; the
    // raw 2 reads back as 253, which is 255 - 2.
    panel.Status(loud);
    page->Update();
    auto functionVm = std::dynamic_pointer_cast<Devices::Solvane::ViewModels::Operation::Impl::FunctionVm>(
        panel.controlVm->Function());
    ASSERT_NE(functionVm, nullptr);
    EXPECT_EQ(functionVm->CaptureMeters()[25], 253) << "the peak was left for the next capture";
}

TEST_F(SolvaneViewsTest, CreateOpensThePanelInOrderAndAFailingStepEndsItWithNothingStarted)
{
    auto descriptor = std::make_shared<TestSupport::FakeDeviceDescriptor>();
    descriptor->m_productInfo = SolvaneProduct();
    // The slash shows that the name reaches the storage request unchanged, with no character
    // replaced.
    descriptor->m_hostName = "Solvane-a/b";
    descriptor->m_protocolVersion = 5;
    auto presets = std::make_shared<TestSupport::FakePresetManager>();
    auto opening = Devices::Solvane::Controller::Create(descriptor, presets, {});
    Run();
    ASSERT_TRUE(opening.IsCompleted());
    ASSERT_NE(opening.Result(), nullptr);
    // The settings storage is asked for by the host name as it is, before the presets.
    EXPECT_EQ(presets->asked, (std::vector<std::string>{"settings Solvane-a/b", "presets Solvane"}));
    opening.Result()->Close();

    // A settings record that cannot be restored ends Create with its error; no device is made.
    auto hub = std::make_shared<TestSupport::FakeHub>();
    // Only the settings step is replaced, and it throws. The hub is passed in so that the test can
    // see whether anything reached it.
    Devices::Solvane::Controller::Builder::Makers makers;
    makers.settings = [](std::shared_ptr<Vt::Common::Models::IStorage>)
        -> std::shared_ptr<Devices::SolvaneCommon::Models::Impl::DeviceSettings>
    { throw std::runtime_error("record unreadable"); };
    auto failing = Devices::Solvane::Controller::Create(descriptor, presets, {hub}, std::move(makers));
    Run();
    ASSERT_TRUE(failing.IsCompleted());
    // A failed opening still counts as completed; its error is kept and thrown when the result is
    // asked for.
    EXPECT_THROW(failing.Result(), std::runtime_error);
    EXPECT_TRUE(hub->sent.empty());
    EXPECT_EQ(hub->subscribes, 0);
}

} // namespace
} // namespace SolvaneViewTests
