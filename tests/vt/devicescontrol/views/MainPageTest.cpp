// The devices page over its view model and a manual clock: it runs while shown, stops when the
// frame leaves it, updates the panels on every tick and polls about once a second, and pins or
// overlays its side pane.
#include "vt/devicescontrol/views/MainPage.h"

#include "support/FakeDeviceSelector.h"
#include "support/Grab.h"
#include "support/ManualClock.h"
#include "vt/controls/Theme.h"
#include "vt/devicescontrol/viewmodels/impl/MainPageVm.h"
#include "vt/devicescontrol/views/SplitView.h"
#include "vt/lib/IUpdateable.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace
{

using Vt::DevicesControl::ViewModels::ViewType;
using Vt::DevicesControl::Views::MainPage;
using Vt::DevicesControl::Views::SplitView;

// Stands in for the panels view. The page sees it as updateable content, and the count lands in
// the factory's own integer, so it can still be read once the page and its label are gone. The
// factory therefore has to outlive the views it makes.
class CountingContent : public QLabel, public Vt::Lib::IUpdateable
{
public:
    explicit CountingContent(int& updates) : QLabel(QStringLiteral("open panels")), m_updates(updates) {}
    void Update() override { ++m_updates; }

private:
    int& m_updates;
};

class PageViews : public Vt::Common::Views::ViewFactory
{
public:
    using ViewFactory::CreateView;
    // The view model argument is ignored. Only the devices view is a counting one; any other type
    // gives a label whose object name carries its number, so type 1 becomes "view1", and the tests
    // tell by that name which view the pane holds. The widget has no parent here, so the caller
    // must take it over.
    QWidget* CreateView(std::int32_t viewType, Vt::Lib::INotifyPropertyChanged*) override
    {
        if (static_cast<ViewType>(viewType) == ViewType::Devices)
            return new CountingContent(updates);
        auto* view = new QLabel(QStringLiteral("view %1").arg(viewType));
        view->setObjectName(QStringLiteral("view%1").arg(viewType));
        return view;
    }
    int updates = 0;
};

class RecordingNavigator : public Vt::Common::ViewModels::IAsyncNavigator
{
public:
    Vt::Lib::Task<> NavigateTo(std::int32_t where) override
    {
        // Recorded before the callback is awaited, so the target is on the list while the page is
        // still stopping.
        navigations.push_back(where);
        // The callback is empty until one is registered, and calling an empty one would throw.
        if (leaving)
            co_await leaving();
    }
    void SetOnNavigatingFrom(Vt::Common::ViewModels::OnNavigatingFrom callback) override
    {
        // There is one slot: a later registration replaces the earlier one.
        leaving = std::move(callback);
    }

    Vt::Common::ViewModels::OnNavigatingFrom leaving;
    std::vector<std::int32_t> navigations;
};

struct MainPageTest : ::testing::Test
{
    // PinPane needs a page while IsPanePinned is static, so a throwaway page does the unpinning.
    // The body runs before the members are destroyed, so that page can still use the view model,
    // navigator and clock.
    ~MainPageTest() override
    {
        // The pin is shared by every page of the process.
        if (MainPage::IsPanePinned())
            MakePage()->PinPane(false);
    }

    std::unique_ptr<MainPage> MakePage(bool showGroupControl = true)
    {
        return std::make_unique<MainPage>(vm, navigator, views,
                                          Vt::DevicesControl::PageClock{&clock, clock.TickSource()},
                                          showGroupControl);
    }

    // The starting time shows up in the expected refresh stamps, which count on from 100'000.
    Platform::ManualClock clock{100'000};
    TestSupport::FakeDeviceSelector selector;
    Vt::DevicesControl::ViewModels::Impl::MainPageVm vm{selector};
    RecordingNavigator navigator;
    PageViews views;
    // Declared last, so it is built after everything MakePage hands it and destroyed before all of
    // that.
    std::unique_ptr<MainPage> page = MakePage();
};

TEST_F(MainPageTest, RunsWhileShownUpdatingEveryTickAndPollingAboutOnceASecond)
{
    EXPECT_FALSE(page->IsRunning());
    page->show();
    EXPECT_TRUE(page->IsRunning());
    EXPECT_EQ(selector.activations, 1);
    clock.Advance(3000);
    // 3000 ms gave 30 updates, so a tick comes every 100 ms. The first tick, at 100'100, polls at
    // once; the next polls follow 1000 ms apart, and a fourth at 103'100 would lie past the end at
    // 103'000.
    EXPECT_EQ(views.updates, 30);
    EXPECT_EQ(selector.refreshes, (std::vector<std::uint32_t>{100'100, 101'100, 102'100}));
}

TEST_F(MainPageTest, LeavingStopsTheLoopAndDiscoveryBeforeTheFrameMovesOn)
{
    page->show();
    // Result() waits for the task, and with it the leaving callback, so the page has to be stopped
    // by the next line. The clock has not moved since the page was shown, so a single update
    // counted below would have come after leaving.
    navigator.NavigateTo(1).Result();
    EXPECT_FALSE(page->IsRunning());
    EXPECT_EQ(selector.deactivations, 1);
    clock.Advance(2000);
    EXPECT_EQ(views.updates, 0);
    // Hiding a page that has already been left must not deactivate discovery a second time.
    page->hide();
    EXPECT_EQ(selector.deactivations, 1);
}

TEST_F(MainPageTest, ALeavingCallbackOfAPageThatIsGoneDoesNothing)
{
    page->show();
    // Destroying a running page deactivates discovery by itself. The navigator keeps the callback
    // it was given, so the call below reaches it after the page is gone and it must not touch the
    // page.
    page.reset();
    EXPECT_EQ(selector.deactivations, 1);
    navigator.NavigateTo(1).Result();
    EXPECT_EQ(selector.deactivations, 1);
}

TEST_F(MainPageTest, PinningPutsThePaneBesideThePanelsAndNewPagesKeepIt)
{
    page->resize(1280, 720);
    page->show();
    EXPECT_EQ(page->Split().Mode(), SplitView::DisplayMode::CompactOverlay);
    EXPECT_FALSE(page->Split().IsPaneOpen());
    EXPECT_EQ(page->PinButton()->toolTip(), QStringLiteral("Pin panel"));

    QTest::mouseClick(page->PanelButton(), Qt::LeftButton);
    EXPECT_TRUE(page->Split().IsPaneOpen());
    EXPECT_TRUE(selector.isPaneOpen);
    EXPECT_LT(page->Split().Content()->x(), SplitView::cOpenPaneLength); // the pane lies over the panels

    QTest::mouseClick(page->PinButton(), Qt::LeftButton);
    EXPECT_EQ(page->Split().Mode(), SplitView::DisplayMode::CompactInline);
    EXPECT_EQ(page->PinButton()->text(), MainPage::cPinnedGlyph);
    EXPECT_EQ(page->PinButton()->toolTip(), QStringLiteral("Un-pin panel"));
    // Pinned, the content starts exactly where the open pane ends; as an overlay it started
    // further left and was partly covered.
    EXPECT_EQ(page->Split().Content()->x(), SplitView::cOpenPaneLength);
    EXPECT_TRUE(MainPage::IsPanePinned());

    // The old page is destroyed before the new one is built, so the pinned, open pane below can
    // only come from the state the pages share, without a click.
    page.reset();
    page = MakePage();
    page->show();
    EXPECT_EQ(page->Split().Mode(), SplitView::DisplayMode::CompactInline);
    EXPECT_TRUE(page->Split().IsPaneOpen());

    // Unpinning does two things: it goes back to the overlay and closes the pane.
    QTest::mouseClick(page->PinButton(), Qt::LeftButton);
    EXPECT_EQ(page->Split().Mode(), SplitView::DisplayMode::CompactOverlay);
    EXPECT_FALSE(page->Split().IsPaneOpen());
}

TEST_F(MainPageTest, ThePaneClosedOnTheSettingsReopensOnTheDeviceList)
{
    page->resize(1280, 720);
    page->show();
    QTest::mouseClick(page->PanelButton(), Qt::LeftButton);
    EXPECT_EQ(page->PaneView()->objectName(), QStringLiteral("view1"));
    EXPECT_TRUE(page->GroupControlButton()->isVisible());

    QTest::mouseClick(page->SettingsButton(), Qt::LeftButton);
    EXPECT_EQ(page->PaneView()->objectName(), QStringLiteral("view3"));
    EXPECT_FALSE(page->GroupControlButton()->isVisible());
    EXPECT_TRUE(page->SettingsCaption()->isVisible());

    // This click closes the pane, and closing is what puts the view type back to the device list.
    // The settings button and caption are hidden here because the pane is closed.
    QTest::mouseClick(page->PanelButton(), Qt::LeftButton);
    EXPECT_EQ(vm.PaneViewType(), ViewType::DeviceSelector);
    EXPECT_EQ(page->PaneView()->objectName(), QStringLiteral("view1"));
    EXPECT_FALSE(page->SettingsButton()->isVisible());
    EXPECT_FALSE(page->SettingsCaption()->isVisible());
}

TEST_F(MainPageTest, ThePaneShowsItsListOnceThePageIsPaintedOrAtOnceWhenOpened)
{
    // Looks through the fixture's current page on each call, so it also works after the page is
    // replaced below. A list not created yet counts as not shown.
    const auto shownList = [this]
    {
        const auto* list = page->findChild<QLabel*>(QStringLiteral("view1"));
        return list != nullptr && list->isVisible();
    };
    page->resize(1280, 720);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    // The list may come only after the first paint, so this runs the event loop for up to 3
    // seconds of real time; the manual clock plays no part.
    EXPECT_TRUE(QTest::qWaitFor(shownList, 3000));

    // Opened before its first frame, the pane has its list with it.
    page = MakePage();
    page->resize(1280, 720);
    page->show();
    QTest::mouseClick(page->PanelButton(), Qt::LeftButton);
    // Checked right after the click with no waiting, so opening the pane has to create the list
    // itself.
    EXPECT_TRUE(shownList());
}

TEST_F(MainPageTest, TheGroupControlButtonNavigatesThere)
{
    page->show();
    QTest::mouseClick(page->GroupControlButton(), Qt::LeftButton);
    EXPECT_EQ(navigator.navigations, (std::vector<std::int32_t>{1}));
    // The click goes through the navigator, which calls the leaving callback, so the page stops as
    // it does for any other navigation.
    EXPECT_FALSE(page->IsRunning());
}

TEST_F(MainPageTest, WithoutAGroupControlPageItsButtonIsHidden)
{
    // The new page is built while the fixture's first page still exists; the assignment then
    // destroys the first.
    page = MakePage(false);
    page->show();
    EXPECT_FALSE(page->GroupControlButton()->isVisible());
}

TEST_F(MainPageTest, LooksRightAt1280x720)
{
    page->setPalette(Vt::Controls::Theme::Application().Palette());
    page->resize(1280, 720);
    page->show();
    TestSupport::GrabAt(*page, 1.0, QStringLiteral("MainPageClosed"));
    QTest::mouseClick(page->PanelButton(), Qt::LeftButton);
    const QImage open = TestSupport::GrabAt(*page, 2.0, QStringLiteral("MainPageOpen"));
    // A page of 1280 by 720 grabbed at scale 2.0 gives 2560 by 1440 pixels. This size is the only
    // thing asserted about the two images.
    EXPECT_EQ(open.size(), QSize(2560, 1440));
}

} // namespace
