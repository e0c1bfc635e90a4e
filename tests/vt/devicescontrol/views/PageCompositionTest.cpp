// The devices page composed anew on every visit: a new page, page view models and device
// manager each time over the shared discovery list; the page's view factory knows only the
// page's view types.
#include "support/StubProductManager.h"
#include "vt/devicescontrol/views/Composer.h"

#include "support/FakeDeviceFactory.h"
#include "support/FakeDiscoveryVm.h"
#include "support/ManualClock.h"
#include "support/MemorySettings.h"
#include "vt/devicescontrol/viewmodels/impl/DeviceSelectorVm.h"
#include "vt/devicescontrol/viewmodels/impl/ViewModelFactory.h"
#include "vt/devicescontrol/views/DeviceSelector.h"
#include "vt/devicescontrol/views/DevicesView.h"
#include "vt/devicescontrol/views/MainPage.h"
#include "vt/devicescontrol/views/SplitView.h"
#include "vt/lib/Notifier.h"

#include <QCheckBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace
{

using Vt::DevicesControl::ViewModels::ViewType;
using Vt::DevicesControl::Views::MainPage;

// A frame reduced to what the page needs: it keeps the page's leaving callback and runs it on
// navigation, whatever the target.
class FrameVm final : public Vt::Lib::Notifier, public Vt::Common::ViewModels::IMainFrameVm
{
public:
    Vt::Common::AppPageType MainPageType() const override { return Vt::Common::AppPageType::Devices; }
    bool ShowLogPane() const override { return false; }
    void SetShowLogPane(bool) override {}
    Vt::Lib::Task<> NavigateTo(std::int32_t) override
    {
        // Nothing to await before a page has registered its callback.
        if (leaving)
            co_await leaving();
    }
    void SetOnNavigatingFrom(Vt::Common::ViewModels::OnNavigatingFrom callback) override
    {
        leaving = std::move(callback);
    }
    Vt::Common::ViewModels::OnNavigatingFrom leaving;
};

struct PageCompositionTest : ::testing::Test
{
    // The composer returns a plain pointer, which the test takes over. The page works on the
    // fixture's members, so it must be gone before they are.
    std::unique_ptr<QWidget> Compose()
    {
        return std::unique_ptr<QWidget>(Vt::DevicesControl::Composer::CreateMainPage(
            factory, products, discovery, frame, setter, {&clock, clock.TickSource()}));
    }

    Platform::ManualClock clock;
    std::shared_ptr<Platform::MemorySettings> container = std::make_shared<Platform::MemorySettings>();
    Vt::Lib::AppSettings::ChangedEvent changed;
    // Built directly on the container and event above, which must be declared before it; the
    // application-wide settings store is not involved.
    Vt::Lib::AppSettings::ISetter setter{container, changed};
    TestSupport::FakeDeviceFactory factory;
    TestSupport::StubProductManager products;
    TestSupport::FakeDiscoveryVm discovery;
    FrameVm frame;
};

TEST_F(PageCompositionTest, EveryVisitBuildsANewPageWhoseDevicesCloseWhenItIsLeft)
{
    auto device = std::make_shared<TestSupport::FakeDeviceDescriptor>(1, "Alpha");
    // Found before any page exists, so the page has to take the device from the shared discovery
    // list when it is composed.
    discovery.Found(device, 174);

    auto first = Compose();
    auto* page = dynamic_cast<MainPage*>(first.get());
    ASSERT_NE(page, nullptr);
    page->resize(1280, 720);
    page->show();
    EXPECT_NE(dynamic_cast<Vt::DevicesControl::Views::DevicesView*>(page->Split().Content()), nullptr);
    // The selector is looked up in the pane, so the pane is opened first.
    QTest::mouseClick(page->PanelButton(), Qt::LeftButton);
    auto* selector = dynamic_cast<Vt::DevicesControl::Views::DeviceSelector*>(page->PaneView());
    ASSERT_NE(selector, nullptr);
    // 1 is the id the device was given above.
    QTest::mouseClick(selector->CheckBoxOf(1), Qt::LeftButton);
    EXPECT_TRUE(device->IsSelected());

    // Leaving deselects the device while the page object still exists; the reset below comes only
    // after that has been checked.
    frame.NavigateTo(1).Result();
    EXPECT_FALSE(device->IsSelected());
    // One activation and one deactivation for the whole visit: opening the pane and ticking the
    // device added no calls.
    EXPECT_EQ(discovery.calls, (std::vector<std::string>{"activate", "deactivate"}));
    first.reset();

    auto second = Compose();
    EXPECT_NE(second.get(), nullptr);
    second->show();
    // The same discovery object is activated again by the new page, so leaving the first one did
    // not use it up.
    EXPECT_EQ(discovery.calls.back(), "activate");
}

TEST_F(PageCompositionTest, TheViewFactoryKnowsOnlyThePagesViewTypes)
{
    auto manager = std::make_unique<Vt::DevicesControl::ViewModels::Impl::DeviceManagerVm>(factory);
    // The selector refers to the manager, so the manager is built first. Both are then moved into
    // the view model factory; moving a unique_ptr leaves the object where it is, so that reference
    // stays valid.
    auto selector = std::make_unique<Vt::DevicesControl::ViewModels::Impl::DeviceSelectorVm>(
        discovery, products, *manager);
    auto vms = std::make_shared<Vt::DevicesControl::ViewModels::Impl::ViewModelFactory>(
        frame, discovery, std::move(manager), std::move(selector), setter);
    auto views = std::make_shared<Vt::DevicesControl::Views::ViewFactory>(
        vms, Vt::DevicesControl::PageClock{&clock, clock.TickSource()});
    // The view is returned as a plain pointer and owned here.
    std::unique_ptr<QWidget> list(views->CreateView(static_cast<std::int32_t>(ViewType::DeviceSelector)));
    EXPECT_NE(dynamic_cast<Vt::DevicesControl::Views::DeviceSelector*>(list.get()), nullptr);
    // Numbers that name none of the page's views are refused with an exception, not answered with
    // a null widget; one positive and one negative number are tried.
    EXPECT_THROW(views->CreateView(8), std::invalid_argument);
    EXPECT_THROW(views->CreateView(-1), std::invalid_argument);
}

} // namespace
