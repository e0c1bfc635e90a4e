// The application's window as the program composes it, headless: the devices page comes up
// first, the demo devices can be listed, and the window is usable at 1280x720 and at 200 %.
#include "app/views/AppWindow.h"

#include "app/DeviceModules.h"
#include "app/core/Composer.h"
#include "app/views/MainFrame.h"
#include "app/views/ShellResources.h"
#include "devices/brennic/views/operation/Function.h"
#include "devices/corlaspeakers/views/operation/Function.h"
#include "devices/halvekfamily/views/operation/Function.h"
#include "devices/orvik/views/operation/Function.h"
#include "devices/ostrel/views/operation/Function.h"
#include "devices/solvane/views/operation/Function.h"
#include "devices/solvane/views/operation/Voice.h"
#include "devices/tarnd/views/operation/ChannelPair.h"
#include "devices/tarnd/views/operation/Function.h"
#include "devices/tarne/views/operation/Function.h"
#include "devices/vennic/views/operation/Function.h"
#include "platform/qt/QtDispatcher.h"
#include "platform/qt/QtUiTimer.h"
#include "support/Grab.h"
#include "support/MemorySettings.h"
#include "support/TempDir.h"
#include "vt/common/UiContext.h"
#include "vt/controls/FabricatorStackPanel.h"
#include "vt/controls/Tab.h"
#include "vt/controls/TabSelector.h"
#include "vt/controls/Theme.h"
#include "vt/devicescontrol/views/DeviceSelector.h"
#include "vt/devicescontrol/views/DevicesView.h"
#include "vt/devicescontrol/views/MainPage.h"
#include "vt/devicescontrol/views/SplitView.h"
#include "vt/discovery/Discovery.h"
#include "vt/lib/AppSettings.h"
#include "vt/lib/Logger.h"
#include "vt/products/ProductIds.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

#include "ComposedWindowFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using ToberController::Views::AppWindow;
using Vt::DevicesControl::Views::DeviceSelector;
using Vt::DevicesControl::Views::MainPage;

// Tests derived from this fixture start with the window already composed. The base class resets
// the globals and drops the composition after each test, so nothing done to a view model here
// carries over.
class AppWindowTest : public TestSupport::ComposedWindowFixture
{
protected:
    // The Qt timer factory is chosen over the fixture's manual clock because these tests wait by
    // pumping the event loop, and nothing in them would move a manual clock on. If composing
    // fails, its fatal assertion keeps GoogleTest from running the test body, so the bodies can
    // use composition without a check.
    void SetUp() override { Compose(qtTimers); }
};

TEST_F(AppWindowTest, ShowsTheDevicesPageFirstAndListsTheDemoDevices)
{
    ASSERT_TRUE(window.HasContent());
    window.resize(1280, 720);
    window.show();
    ASSERT_NE(Page(), nullptr);
    EXPECT_TRUE(Page()->IsRunning());

    // The pane's view is read only after this click, and the cast below then requires the device
    // selector to be the view that comes up first.
    QTest::mouseClick(Page()->PanelButton(), Qt::LeftButton);
    auto* selector = dynamic_cast<DeviceSelector*>(Page()->PaneView());
    ASSERT_NE(selector, nullptr);
    // The composition was given an interface source that lists nothing, so the list stays empty
    // until the demo devices are switched on.
    EXPECT_EQ(selector->StatusText()->text(), QStringLiteral("No devices found"));

    composition->discoveryVm->SetFakeDevicesEnabled(true);
    ASSERT_TRUE(
        TestSupport::WaitFor([&] { return composition->discoveryVm->FilteredDevices().Count() > 0; }));
    // The suffix is enough to tell the two states apart: the empty text "No devices found" ends in
    // "found", so it cannot pass here.
    EXPECT_TRUE(selector->StatusText()->text().endsWith(QStringLiteral("devices")));

    const QImage normal = TestSupport::GrabAt(window, 1.0, QStringLiteral("AppWindow"));
    const QImage doubled = TestSupport::GrabAt(window, 2.0, QStringLiteral("AppWindow"));
    // The logical window size stays the same at both scales and only the pixels double: 1280 x 2 =
    // 2560 and 720 x 2 = 1440.
    EXPECT_EQ(normal.size(), QSize(1280, 720));
    EXPECT_EQ(doubled.size(), QSize(2560, 1440));
}

TEST_F(AppWindowTest, TheSettingsTabsShowTheirWholeCaptionsInThePane)
{
    window.resize(1280, 720);
    window.show();
    QTest::mouseClick(Page()->PanelButton(), Qt::LeftButton);
    QTest::mouseClick(Page()->findChild<QToolButton*>(QStringLiteral("buttonSettings")), Qt::LeftButton);
    // Pending layout events must run before the widths and positions below are read, or the tabs
    // could still have the geometry they had before the settings were shown.
    QCoreApplication::processEvents();
    auto* tabs = Page()->findChild<Vt::Controls::TabSelector*>(QStringLiteral("pivot"));
    ASSERT_NE(tabs, nullptr);
    const QWidget* pane = Page()->PaneView();
    // Fixing the count first keeps the loop from passing over an empty or shortened tab list.
    ASSERT_EQ(tabs->Tabs().size(), 4u);
    for (const Vt::Controls::Tab* tab : tabs->Tabs())
    {
        // The caption's width in the tab's own font plus 4 pixels is the least a tab may have: a
        // caption 60 pixels wide needs a tab of at least 64.
        EXPECT_GE(tab->width(), tab->fontMetrics().horizontalAdvance(tab->text()) + 4)
            << tab->text().toStdString();
        // The tab's rectangle is moved into the pane's coordinates so that it can be compared with
        // the pane's own. mapTo requires the pane to be an ancestor of the tab.
        const QRect inPane(tab->mapTo(pane, QPoint(0, 0)), tab->size());
        EXPECT_TRUE(pane->rect().contains(inPane)) << tab->text().toStdString();
    }
    // The same layout drawn at twice the pixels.
    TestSupport::GrabAt(window, 1.0, QStringLiteral("Settings"));
    EXPECT_EQ(TestSupport::GrabAt(window, 2.0, QStringLiteral("Settings")).size(), QSize(2560, 1440));
}

TEST_F(AppWindowTest, ASettingsPaneTallerThanTheRoomLeftScrolls)
{
    window.resize(1280, 720);
    window.show();
    composition->viewModelFactory->MainFrameVm().SetShowLogPane(true);
    QCoreApplication::processEvents();
    // QSplitter shares out the space it really has in the proportion of these numbers, so 300 to
    // 400 is a ratio rather than exact heights. The log pane is made visible beforehand because a
    // hidden pane takes no space.
    window.Frame()->findChild<QSplitter*>(QStringLiteral("xGrid"))->setSizes({300, 400}); // a tall log pane
    auto& staticIps = composition->discoveryVm->StaticIpListVm();
    staticIps.SetIsEnabled(true);
    for (int i = 1; i <= 12; ++i)
    {
        auto added = staticIps.Add("10.0.0." + std::to_string(i));
        ASSERT_TRUE(TestSupport::WaitFor([&] { return added.IsCompleted(); }));
    }
    QTest::mouseClick(Page()->PanelButton(), Qt::LeftButton);
    QTest::mouseClick(Page()->findChild<QToolButton*>(QStringLiteral("buttonSettings")), Qt::LeftButton);
    QTest::mouseClick(Page()->findChild<QWidget*>(QStringLiteral("discoveryTab")), Qt::LeftButton);
    QCoreApplication::processEvents();

    auto* scroll = Page()->findChild<QScrollArea*>(QStringLiteral("contentScroll"));
    ASSERT_NE(scroll, nullptr);
    const QWidget* content = scroll->widget();
    // The scroll bar appears only once the layout has settled, so the heights below are compared
    // after this wait.
    ASSERT_TRUE(TestSupport::WaitFor([&] { return scroll->verticalScrollBar()->isVisible(); }));
    // This and the next check belong together. With a minimum of 500 and a viewport of 300, the
    // content must scroll and still be at least 500 high; squeezing it to 300 would fail the
    // second check.
    EXPECT_GT(content->minimumSizeHint().height(), scroll->viewport()->height()) << "the pane does not fit";
    EXPECT_GE(content->height(), content->minimumSizeHint().height()) << "so it keeps its height";
    // The last box is reached by scrolling.
    auto* add = Page()->findChild<QPushButton*>(QStringLiteral("buttonAdd"));
    ASSERT_NE(add, nullptr);
    scroll->ensureWidgetVisible(add);
    // The button's position is mapped anew on each call because scrolling moves it relative to the
    // viewport. The whole button has to lie inside, not just a part of it.
    const auto inView = [&]
    {
        return scroll->viewport()->rect().contains(
            QRect(add->mapTo(scroll->viewport(), QPoint(0, 0)), add->size()));
    };
    EXPECT_TRUE(TestSupport::WaitFor(inView));
    TestSupport::GrabAt(window, 1.0, QStringLiteral("SettingsScrolled"));
    TestSupport::GrabAt(window, 2.0, QStringLiteral("SettingsScrolled"));
}

// The program built without the TarnC's module: its demonstration unit has no panel to open.
class AppWindowWithoutAModuleTest : public TestSupport::ComposedWindowFixture
{
protected:
    void SetUp() override
    {
        // Compose runs this callback after filling in the default modules and before initialising
        // the program, so the entry is gone from the options before anything is built from them.
        Compose(qtTimers,
                [](ToberController::CompositionOptions& options)
                {
                    std::erase_if(options.modules, [](const auto& entry)
                                  { return entry.productId == Vt::Products::ProductIds::TarnC; });
                });
    }
};

TEST_F(AppWindowWithoutAModuleTest, ADemoDeviceWithoutModuleStaysClosedAndSaysWhy)
{
    window.resize(1280, 720);
    window.show();
    QTest::mouseClick(Page()->PanelButton(), Qt::LeftButton);
    auto* selector = dynamic_cast<DeviceSelector*>(Page()->PaneView());
    ASSERT_NE(selector, nullptr);
    composition->discoveryVm->SetFakeDevicesEnabled(true);
    ASSERT_TRUE(
        TestSupport::WaitFor([&] { return composition->discoveryVm->FilteredDevices().Count() > 0; }));

    for (const auto& descriptor : composition->discoveryVm->FilteredDevices().Items())
    {
        const auto product = descriptor->ProductInfo()->ProductId();
        // The device is found by asking the factory rather than by its name, so the test follows
        // whatever the module list really lacks.
        if (composition->viewModelFactory->ControllerFactory().HasModule(product))
            continue;
        QCheckBox* box = selector->CheckBoxOf(descriptor->DanteId());
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton);
        // The box being enabled is taken as the end of the attempt to open the device; its check
        // mark, the selection and the notice are read only after that.
        ASSERT_TRUE(TestSupport::WaitFor([&] { return box->isEnabled(); }));
        EXPECT_FALSE(box->isChecked());
        EXPECT_FALSE(descriptor->IsSelected());
        EXPECT_TRUE(selector->NoticeText()->text().contains(QStringLiteral("cannot be opened")));
        // One such device is enough. The loop ends without returning only if every listed device
        // has a module, and that counts as a failure because nothing would have been tested.
        return;
    }
    FAIL() << "no demo device lacks a module";
}

TEST_F(AppWindowTest, EveryDemoDeviceWithAModuleOpensItsPanelAndLeavingClosesThem)
{
    window.resize(1280, 720);
    window.show();
    QTest::mouseClick(Page()->PanelButton(), Qt::LeftButton);
    auto* selector = dynamic_cast<DeviceSelector*>(Page()->PaneView());
    auto* devices = dynamic_cast<Vt::DevicesControl::Views::DevicesView*>(Page()->Split().Content());
    ASSERT_NE(selector, nullptr);
    ASSERT_NE(devices, nullptr);
    composition->discoveryVm->SetFakeDevicesEnabled(true);
    ASSERT_TRUE(
        TestSupport::WaitFor([&] { return composition->discoveryVm->FilteredDevices().Count() > 0; }));

    // The descriptors are held by shared pointer so that they can still be asked for their state
    // after the page has been left.
    std::vector<std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm>> opened;
    for (const auto& descriptor : composition->discoveryVm->FilteredDevices().Items())
    {
        if (!composition->viewModelFactory->ControllerFactory().HasModule(
                descriptor->ProductInfo()->ProductId()))
            continue;
        QCheckBox* box = selector->CheckBoxOf(descriptor->DanteId());
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton);
        // Waiting here opens the devices one after another, and the message names the one that got
        // stuck.
        ASSERT_TRUE(TestSupport::WaitFor([&] { return box->isEnabled(); })) << descriptor->FriendlyName();
        EXPECT_TRUE(descriptor->IsSelected()) << descriptor->FriendlyName();
        opened.push_back(descriptor);
    }
    // The count is 5 Tarns, 5 single units from Corla to Brennic, 2 Halveks, Solvane and Orvik: 5
    // + 5 + 2 + 2 = 14. It is a lower bound, so a further demo device does not break it.
    ASSERT_GE(opened.size(),
              14u); // the five Tarns, Corla, Fennow, Vennic, Ostrel, Brennic, two Halveks, Solvane, Orvik
    EXPECT_EQ(devices->Panel().ChildCount(), static_cast<int>(opened.size()));
    // The demonstration TarnD (old firmware) shows its eight pairs.
    const auto tarnDPages = window.findChildren<Devices::TarnD::Views::Operation::Function*>();
    // This is a fatal check because the next line indexes the list. The speaker pages below are
    // only looped over, so a plain expectation does for them.
    ASSERT_EQ(tarnDPages.size(), 1);
    EXPECT_EQ(tarnDPages[0]->Pairs().size(), 8u);
    // The demonstration Corla and Fennow show their eight strips.
    const auto speakerPages = window.findChildren<Devices::CorlaSpeakers::Views::Operation::Function*>();
    EXPECT_EQ(speakerPages.size(), 2);
    for (const auto* speakerPage : speakerPages)
        EXPECT_EQ(speakerPage->Strips().size(), 8u);
    // The demonstration TarnE shows its eight pairs.
    const auto tarnEPages = window.findChildren<Devices::TarnE::Views::Operation::Function*>();
    ASSERT_EQ(tarnEPages.size(), 1);
    EXPECT_EQ(tarnEPages[0]->Strips().size(), 8u);
    // A refused device leaves its reason in this text, so an empty notice means that none of the
    // openings above left one.
    EXPECT_TRUE(selector->NoticeText()->text().isEmpty());
    // The three compact units each show their operation page.
    EXPECT_EQ(window.findChildren<Devices::Vennic::Views::Operation::Function*>().size(), 1);
    EXPECT_EQ(window.findChildren<Devices::Ostrel::Views::Operation::Function*>().size(), 1);
    EXPECT_EQ(window.findChildren<Devices::Brennic::Views::Operation::Function*>().size(), 1);
    // The demonstration Halvek and HalvekMx each show their operation page.
    EXPECT_EQ(window.findChildren<Devices::HalvekFamily::Views::Operation::Function*>().size(), 2);
    // The demonstration Solvane shows its operation page with three voices.
    const auto solvanePages = window.findChildren<Devices::Solvane::Views::Operation::Function*>();
    ASSERT_EQ(solvanePages.size(), 1);
    EXPECT_EQ(solvanePages[0]->Voices().size(), 3u);
    // The demonstration Orvik shows its operation page with three voices.
    const auto orvikPages = window.findChildren<Devices::Orvik::Views::Operation::Function*>();
    ASSERT_EQ(orvikPages.size(), 1);
    EXPECT_EQ(orvikPages[0]->Voices().size(), 3u);
    QCoreApplication::processEvents();
    // Its pairs' views are built when the page is shown: the panel grows to hold them whole.
    const auto pairsFit = [page = tarnDPages[0]]
    {
        for (auto* pair : page->Pairs())
        {
            // A pair fits when it is at least 200 high and its bottom edge, mapped to the page, is
            // not below the page's end. A pair 220 high placed at 100 ends at 320, so a page 300
            // high fails and one 320 high passes.
            if (pair->height() < 200 || pair->mapTo(page, QPoint(0, pair->height())).y() > page->height())
                return false;
        }
        return true;
    };
    EXPECT_TRUE(TestSupport::WaitFor(pairsFit));
    TestSupport::GrabAt(window, 1.0, QStringLiteral("AppWindowDemoPanels"));
    TestSupport::GrabAt(window, 2.0, QStringLiteral("AppWindowDemoPanels"));

    // Leaving the page closes every device before the next page is built.
    auto& frameVm = composition->viewModelFactory->MainFrameVm();
    // The devices page is already showing, so this navigation goes from it to a page of the same
    // type. The selector and panel pointers taken above belong to the page being left and are not
    // used from here on.
    frameVm.NavigateTo(static_cast<std::int32_t>(Vt::Common::AppPageType::Devices)).Result();
    for (const auto& descriptor : opened)
        EXPECT_FALSE(descriptor->IsSelected()) << descriptor->FriendlyName();
    // The page is fetched from the frame again, so this checks the one now shown rather than the
    // one the test began with.
    ASSERT_NE(Page(), nullptr);
    EXPECT_TRUE(Page()->IsRunning());
}

} // namespace
