/*
 * Drives the selector view model with no widget: setting a tab index must change the reported pane
 * type, notify subscribers once per real change, and throw for an index without a tab while
 * keeping the earlier choice.
 */
#include "vt/devicescontrol/viewmodels/impl/SettingsSelectorVm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Vt::DevicesControl::ViewModels::ViewType;
using Vt::DevicesControl::ViewModels::Impl::SettingsSelectorVm;

TEST(SettingsSelectorVmTest, StartsOnTheDiscoveryTabAndMapsTheFourTabs)
{
    SettingsSelectorVm vm;
    EXPECT_EQ(vm.ViewType(), ViewType::DiscoverySettings);
    EXPECT_EQ(vm.ViewIndex(), 1);

    std::vector<std::string> raised;
    const auto subscription =
        vm.PropertyChanged().Subscribe([&](std::string_view name) { raised.emplace_back(name); });
    const ViewType panes[] = {ViewType::NetworkSettings, ViewType::DiscoverySettings,
                              ViewType::MeteringSettings, ViewType::MaintenanceSettings};
    // The walk leaves the initial index 1 and comes back to it last, so all four calls are real
    // changes and give exactly four notifications.
    for (int index : {0, 2, 3, 1})
    {
        vm.SetViewIndex(index);
        EXPECT_EQ(vm.ViewType(), panes[index]);
        EXPECT_EQ(vm.ViewIndex(), index);
    }
    EXPECT_EQ(raised, std::vector<std::string>(4, "ViewType"));

    vm.SetViewIndex(1);
    EXPECT_EQ(raised.size(), 4u) << "the tab already chosen raises nothing";
}

TEST(SettingsSelectorVmTest, RefusesAnIndexWithoutATab)
{
    SettingsSelectorVm vm;
    vm.SetViewIndex(3);
    // Just below, just above and well above the range 0 to 3.
    for (int index : {-1, 4, 7})
    {
        EXPECT_THROW(vm.SetViewIndex(index), std::logic_error) << index;
        EXPECT_EQ(vm.ViewType(), ViewType::MaintenanceSettings);
    }
}

} // namespace
