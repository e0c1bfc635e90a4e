// The main frame's view model: the page type and log pane switches, and navigation that waits
// for the leaving page to stop.
#include "app/core/viewmodels/impl/MainFrameVm.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using ToberController::ViewModels::Impl::MainFrameVm;
using Vt::Common::AppPageType;
using Vt::Lib::Task;
using Vt::Lib::TaskCompletionSource;

// Drives a MainFrameVm through its setters and NavigateTo and checks the resulting page, log pane
// state and change notifications. Recorder subscribes to PropertyChanged and collects the names in
// order, so it has to be created before the change under test. A leaving callback returns a task
// that the test can hold open, which splits a navigation into the part before the page has stopped
// and the part after it.
struct Recorder
{
    explicit Recorder(MainFrameVm& vm)
        : subscription(
              vm.PropertyChanged().Subscribe([this](std::string_view name) { names.emplace_back(name); }))
    {
    }
    std::vector<std::string> names;
    // Declared after names so that it is built last and destroyed first: the handler captures this
    // and writes to names, which must exist as long as the subscription does.
    Vt::Lib::Subscription subscription;
};

TEST(MainFrameVm, StartsOnTheDevicesPageWithTheLogPaneHidden)
{
    MainFrameVm vm;
    EXPECT_EQ(vm.MainPageType(), AppPageType::Devices);
    EXPECT_FALSE(vm.ShowLogPane());
}

TEST(MainFrameVm, ShowLogPaneRaisesOnlyOnARealChange)
{
    MainFrameVm vm;
    Recorder recorder(vm);
    vm.SetShowLogPane(false);
    vm.SetShowLogPane(true);
    vm.SetShowLogPane(true);
    vm.SetShowLogPane(false);
    // Of the four calls, the first false and the second true repeat the current value and stay
    // silent. The other two give one name each.
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"ShowLogPane", "ShowLogPane"}));
}

TEST(MainFrameVm, WithoutALeavingCallbackThePageChangesAtOnce)
{
    MainFrameVm vm;
    Recorder recorder(vm);
    // NavigateTo takes the page as a 32-bit integer, hence the cast from the enum.
    Task<> navigation = vm.NavigateTo(static_cast<std::int32_t>(AppPageType::GroupControl));
    EXPECT_TRUE(navigation.IsCompleted());
    EXPECT_EQ(vm.MainPageType(), AppPageType::GroupControl);
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"MainPageType"}));
}

TEST(MainFrameVm, NavigationWaitsForTheLeavingPageAndThenForgetsItsCallback)
{
    MainFrameVm vm;
    Recorder recorder(vm);
    TaskCompletionSource<> stopped;
    int calls = 0;
    vm.SetOnNavigatingFrom(
        [&]
        {
            ++calls;
            // The task stays open until SetResult, which holds the navigation between leaving the
            // old page and showing the new one.
            return stopped.GetTask();
        });

    Task<> navigation = vm.NavigateTo(static_cast<std::int32_t>(AppPageType::Maintenance));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(navigation.IsCompleted());
    EXPECT_EQ(vm.MainPageType(), AppPageType::Devices);
    EXPECT_TRUE(recorder.names.empty());

    // Completing the source lets the navigation run to its end within this call, so the checks
    // below need no waiting.
    stopped.SetResult();
    EXPECT_TRUE(navigation.IsCompleted());
    EXPECT_EQ(vm.MainPageType(), AppPageType::Maintenance);
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"MainPageType"}));
    EXPECT_FALSE(vm.HasOnNavigatingFrom());

    vm.NavigateTo(static_cast<std::int32_t>(AppPageType::Devices)).Result();
    // Still 1 after a second navigation, because the callback was dropped once the first one
    // succeeded.
    EXPECT_EQ(calls, 1);
}

TEST(MainFrameVm, ACallbackRegisteredWhileLeavingIsKept)
{
    MainFrameVm vm;
    TaskCompletionSource<> stopped;
    vm.SetOnNavigatingFrom([&] { return stopped.GetTask(); });
    Task<> navigation = vm.NavigateTo(static_cast<std::int32_t>(AppPageType::GroupControl));
    // Registered while the first callback's task is still open. Finishing the navigation may clear
    // the callback it called, but not this newer one.
    vm.SetOnNavigatingFrom([] { return Task<>::Completed(); });
    stopped.SetResult();
    navigation.Result();
    EXPECT_TRUE(vm.HasOnNavigatingFrom());
}

TEST(MainFrameVm, AFailingLeavingCallbackKeepsThePageAndTheCallback)
{
    MainFrameVm vm;
    Recorder recorder(vm);
    // The lambda throws before it returns a task, yet NavigateTo must deliver the error through
    // its own task and not throw at the call.
    vm.SetOnNavigatingFrom([]() -> Task<> { throw std::runtime_error("stop failed"); });
    Task<> navigation = vm.NavigateTo(static_cast<std::int32_t>(AppPageType::GroupControl));
    ASSERT_TRUE(navigation.IsCompleted());
    EXPECT_THROW(navigation.Result(), std::runtime_error);
    EXPECT_EQ(vm.MainPageType(), AppPageType::Devices);
    EXPECT_TRUE(recorder.names.empty());
    EXPECT_TRUE(vm.HasOnNavigatingFrom());
}

TEST(MainFrameVm, NavigatingToTheShownPageAnnouncesItSoTheStoppedPageIsRebuilt)
{
    MainFrameVm vm;
    Recorder recorder(vm);
    vm.SetOnNavigatingFrom([] { return Task<>::Completed(); });
    // Devices is already the start page, so the value does not change. The notification is still
    // expected, unlike in SetShowLogPane, where an equal value is silent.
    vm.NavigateTo(static_cast<std::int32_t>(AppPageType::Devices)).Result();
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"MainPageType"}));
}

} // namespace
