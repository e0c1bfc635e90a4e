// The devices page's view model: the pane's view and what it forwards to the device selector.
#include "vt/devicescontrol/viewmodels/impl/MainPageVm.h"

#include "support/FakeDeviceSelector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Vt::DevicesControl::ViewModels::ViewType;
using Vt::DevicesControl::ViewModels::Impl::MainPageVm;

// The view model keeps using the selector it is given, so the selector is declared first. The
// names are declared before the subscription whose callback fills them.
struct MainPageVmTest : ::testing::Test
{
    TestSupport::FakeDeviceSelector selector;
    MainPageVm vm{selector};
    std::vector<std::string> names;
    Vt::Lib::Subscription subscription =
        vm.PropertyChanged().Subscribe([this](std::string_view name) { names.emplace_back(name); });
};

TEST_F(MainPageVmTest, TheMainAreaIsAlwaysTheDevicesAndThePaneStartsOnTheList)
{
    EXPECT_EQ(vm.MainViewType(), ViewType::Devices);
    EXPECT_EQ(vm.PaneViewType(), ViewType::DeviceSelector);
}

TEST_F(MainPageVmTest, TheSettingsToggleSwitchesThePaneBackAndForth)
{
    vm.ToggleSettingsSelector();
    EXPECT_EQ(vm.PaneViewType(), ViewType::SettingsSelector);
    vm.ToggleSettingsSelector();
    EXPECT_EQ(vm.PaneViewType(), ViewType::DeviceSelector);
    // One announcement for each switch, there and back.
    EXPECT_EQ(names, (std::vector<std::string>{"PaneViewType", "PaneViewType"}));
}

TEST_F(MainPageVmTest, AClosedPaneReopensOnTheDeviceList)
{
    vm.SetIsPaneOpen(true);
    // The open state is passed on to the device selector.
    EXPECT_TRUE(selector.isPaneOpen);
    vm.ToggleSettingsSelector();
    // Closing the pane while it shows the settings also puts its view back to the device list, so
    // the next opening does not start on the settings.
    vm.SetIsPaneOpen(false);
    EXPECT_FALSE(vm.IsPaneOpen());
    EXPECT_EQ(vm.PaneViewType(), ViewType::DeviceSelector);
    names.clear();
    // The pane is closed already, so neither its state nor its view is announced again.
    vm.SetIsPaneOpen(false);
    EXPECT_TRUE(names.empty());
}

TEST_F(MainPageVmTest, TheLifeOfThePageGoesToTheSelector)
{
    vm.Activate();
    // Waiting for the result also shows that Refresh and Deactivate hand back tasks that finish
    // once the selector's do.
    vm.Refresh(1234).Result();
    vm.Deactivate().Result();
    EXPECT_EQ(selector.activations, 1);
    EXPECT_EQ(selector.refreshes, (std::vector<std::uint32_t>{1234}));
    EXPECT_EQ(selector.deactivations, 1);
}

} // namespace
