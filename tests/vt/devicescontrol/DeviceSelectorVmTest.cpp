// The device selector's view model: the page's filter choice remembered over the shared
// discovery list, the count text, closing the listed selected devices, and the page's life.
#include "vt/devicescontrol/viewmodels/impl/DeviceSelectorVm.h"
#include "support/StubProductManager.h"

#include "support/FakeDeviceFactory.h"
#include "support/FakeDiscoveryVm.h"
#include "vt/products/ProductManager.h"
#include "vt/products/ProductTable.h"

#include <gtest/gtest.h>

namespace
{

using TestSupport::FakeDeviceDescriptor;
using Vt::DevicesControl::ViewModels::Impl::DeviceManagerVm;
using Vt::DevicesControl::ViewModels::Impl::DeviceSelectorVm;
using Vt::Discovery::ViewModels::DeviceFiltering;
using Strings = std::vector<std::string>;

// Builds a selector over a fake discovery list, a product table and a real device manager with a
// fake factory. Members are constructed in the order written and destroyed in reverse, so each one
// may refer only to those above it.
struct DeviceSelectorVmTest : ::testing::Test
{
    // The remembered choice lasts for the process: each test starts as the first page of a run.
    struct Forget
    {
        // Clears on both sides of a test: the constructor removes what an earlier test remembered,
        // the destructor what this one leaves behind.
        Forget() { DeviceSelectorVm::ForgetForTesting(); }
        ~Forget() { DeviceSelectorVm::ForgetForTesting(); }
    };

    // Puts the new descriptor into the discovery list as well as returning it, so a test can open
    // the device and also see it pass or fail the filter.
    std::shared_ptr<FakeDeviceDescriptor> Found(std::uint64_t id, const std::string& name,
                                                std::uint32_t product = 174)
    {
        auto descriptor = std::make_shared<FakeDeviceDescriptor>(id, name, product);
        discovery.Found(descriptor, product);
        return descriptor;
    }

    // Has to stay the first member: the remembered choice is then cleared before the selector is
    // built and again after it is gone.
    Forget forget;
    TestSupport::FakeDiscoveryVm discovery;
    TestSupport::StubProductManager products{TestSupport::StubProductManager::Catalogue::ProductTable};
    TestSupport::FakeDeviceFactory factory;
    DeviceManagerVm manager{factory};
    std::unique_ptr<DeviceSelectorVm> selector =
        std::make_unique<DeviceSelectorVm>(discovery, products, manager);
    // Declared before the subscription, whose callback appends to it, so that it outlives the
    // callback.
    Strings names;
    Vt::Lib::Subscription subscription =
        selector->PropertyChanged().Subscribe([this](std::string_view name) { names.emplace_back(name); });
};

TEST(DeviceSelectorCountText, HasAFormForNoneOneAndMore)
{
    EXPECT_EQ(DeviceSelectorVm::CountText(0), "No devices found");
    EXPECT_EQ(DeviceSelectorVm::CountText(1), "1 device");
    EXPECT_EQ(DeviceSelectorVm::CountText(2), "2 devices");
    EXPECT_EQ(DeviceSelectorVm::CountText(12), "12 devices");
}

TEST_F(DeviceSelectorVmTest, TheFirstSelectorOfTheRunStartsOnTheFirstProductOfTheTable)
{
    // The remembered product is in place before the view is loaded; OnViewLoaded then carries it
    // over to the discovery list.
    EXPECT_EQ(DeviceSelectorVm::RememberedTypeFilter(), products.ProductInfos().front()->ProductId());
    EXPECT_EQ(DeviceSelectorVm::RememberedFiltering(), DeviceFiltering::All);
    selector->OnViewLoaded();
    EXPECT_EQ(discovery.TypeFilter(), products.ProductInfos().front()->ProductId());
    EXPECT_EQ(discovery.DeviceFiltering(), DeviceFiltering::All);
    // Only the product filter had to change in the list. The filtering was All already, so it is
    // not announced.
    EXPECT_EQ(names, (Strings{"TypeFilter"}));
}

TEST_F(DeviceSelectorVmTest, ThePagesChoicePutsBackWhatAnotherPageLeftInTheSharedList)
{
    selector->OnViewLoaded();
    selector->SetDeviceFiltering(DeviceFiltering::ByType);
    selector->SetTypeFilter(9);
    // Drops what the first selector announced while it was being loaded and set.
    names.clear();
    // Another page chooses its own filter on the shared list.
    discovery.SetDeviceFiltering(DeviceFiltering::ByName);
    discovery.SetTypeFilter(6);

    auto next = std::make_unique<DeviceSelectorVm>(discovery, products, manager);
    auto watch =
        next->PropertyChanged().Subscribe([this](std::string_view name) { names.emplace_back(name); });
    next->OnViewLoaded();
    // The remembered ByType and 9 replace the ByName and 6 that were set directly on the shared
    // list.
    EXPECT_EQ(discovery.DeviceFiltering(), DeviceFiltering::ByType);
    EXPECT_EQ(discovery.TypeFilter(), 9u);
    // Both selectors append to the same list of names, so these two entries also show that the
    // older one stays silent. The filtering is announced before the product.
    EXPECT_EQ(names, (Strings{"DeviceFiltering", "TypeFilter"}));
}

TEST_F(DeviceSelectorVmTest, TheUsersProductChoiceAnnouncesNothingAndAnEqualFilterNothingEither)
{
    // The setter updates the remembered choice at once, without the view having been loaded.
    selector->SetTypeFilter(28);
    selector->SetDeviceFiltering(DeviceFiltering::All);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(DeviceSelectorVm::RememberedTypeFilter(), 28u);
}

TEST_F(DeviceSelectorVmTest, CloseSelectedClosesOnlyTheListedOpenDevices)
{
    auto alpha = Found(1, "Alpha stage");
    auto beta = Found(2, "Beta stage");
    auto gamma = Found(3, "Gamma foh");
    for (const auto& device : {alpha, beta, gamma})
        selector->OpenDevice(device).Result();
    // Deselecting closes Beta through the device manager, which leaves Alpha and Gamma open.
    beta->Deselect();
    ASSERT_EQ(manager.OpenCount(), 2u);
    selector->SetDeviceFiltering(DeviceFiltering::ByName);
    // The name filter lists Alpha and Beta. Beta is listed but closed, and Gamma is open but not
    // listed, so Alpha is the one device that meets both conditions and the count goes from 2 to
    // 1.
    selector->SetNameFilter("stage");
    ASSERT_EQ(discovery.FilteredDevices().Count(), 2u);

    selector->CloseSelected();
    EXPECT_FALSE(alpha->IsSelected());
    EXPECT_TRUE(gamma->IsSelected());
    EXPECT_EQ(manager.OpenCount(), 1u);

    // CloseAllDevices pays no attention to the filter, so Gamma is closed too.
    selector->CloseAllDevices().Result();
    EXPECT_EQ(manager.OpenCount(), 0u);
}

TEST_F(DeviceSelectorVmTest, ADeviceThatCannotBeOpenedLeavesANotice)
{
    auto odd = Found(5, "Odd unit", factory.productWithoutModule);
    selector->OpenDevice(odd).Result();
    EXPECT_FALSE(odd->IsSelected());
    EXPECT_FALSE(selector->Notice().empty());
    // The notice is announced once, and finding the device announces nothing on this view model.
    EXPECT_EQ(names, (Strings{"Notice"}));

    selector->OpenDevice(Found(6, "Good unit")).Result();
    // The next successful opening empties the notice again.
    EXPECT_TRUE(selector->Notice().empty());
}

TEST_F(DeviceSelectorVmTest, ThePageLifeReachesDiscoveryAndTheDeviceManagerInOrder)
{
    selector->Activate();
    selector->RefreshDiscovery();
    auto device = Found(1, "Alpha");
    selector->OpenDevice(device).Result();
    selector->Refresh(777).Result();
    // The time 777 is handed on unchanged to the open device; the same Refresh also appears in the
    // discovery calls below.
    EXPECT_EQ(factory.log, (Strings{"create Alpha", "poll Alpha 777"}));

    selector->Deactivate().Result();
    EXPECT_EQ(discovery.calls, (Strings{"activate", "manual refresh", "refresh 777", "deactivate"}));
    EXPECT_FALSE(device->IsSelected());
    // Deactivating closes the devices and also disposes the manager. The selector cannot be used
    // for opening after that: the next OpenDevice completes but opens nothing.
    EXPECT_TRUE(manager.IsDisposed());
    selector->OpenDevice(device).Result();
    EXPECT_EQ(manager.OpenCount(), 0u);
}

TEST_F(DeviceSelectorVmTest, ThePaneStateIsAnnouncedOnChange)
{
    selector->SetIsPaneOpen(true);
    // Setting the value it already has announces nothing, so one name is expected for the two
    // calls.
    selector->SetIsPaneOpen(true);
    EXPECT_TRUE(selector->IsPaneOpen());
    EXPECT_EQ(names, (Strings{"IsPaneOpen"}));
}

} // namespace
