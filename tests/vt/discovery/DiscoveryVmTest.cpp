// The discovery view model: one descriptor per Dante id over both networks, merge and prune of
// the two end points in order, the sorted and filtered list, selections that outlive losses, and
// the refresh pace.
#include "DiscoveryFakes.h"
#include "DiscoveryTestSupport.h"

#include "vt/discovery/impl/Fake.h"
#include "vt/discovery/viewmodels/impl/DiscoveryVm.h"
#include "vt/discovery/viewmodels/impl/StaticIpListVm.h"

namespace DiscoveryTests
{
namespace
{

using Vt::Device::ViewModels::IDeviceDescriptor;
using Vt::Device::ViewModels::IDeviceDescriptorVm;
using Vt::Discovery::ViewModels::DeviceFiltering;
using Vt::Discovery::ViewModels::Impl::Descriptor;
using Vt::Discovery::ViewModels::Impl::DiscoveryVm;

// Product ids that have a row in the test's product table; devices with other ids never reach the
// list.
constexpr std::uint16_t cTarnA = 174;
constexpr std::uint16_t cTarnD = 6;

// The tests raise the detector's events by hand and read the list straight afterwards, so the view
// model has to apply each event before Detect or Lose returns.
class DiscoveryVmTest : public DiscoveryFixture
{
protected:
    void SetUp() override
    {
        DiscoveryFixture::SetUp();
        detector = std::make_shared<FakeDetector>();
        manager = std::make_shared<CountingManager>();
        // The static list and the view model share one detector, as well as the settings.
        auto staticList =
            std::make_shared<Vt::Discovery::ViewModels::Impl::StaticIpListVm>(detector, *setter);
        vm = std::make_unique<DiscoveryVm>(manager, TableProductManager(), detector, staticList, *setter);
        // The list fills only while the view model is active. This call also accounts for the one
        // manager start that the first test expects.
        vm->Activate();
    }

    // Keeps the order of the list, so one comparison checks both the filter and the sorting.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& d : vm->FilteredDevices().Items())
        {
            names.push_back(d->FriendlyName());
        }
        return names;
    }

    // Looks through the filtered list, so null can mean hidden by the filter as well as lost. The
    // returned pointer keeps a descriptor alive after it leaves the list, which lets tests check
    // whether the same object comes back.
    std::shared_ptr<IDeviceDescriptorVm> Listed(std::uint64_t danteId) const
    {
        for (const auto& d : vm->FilteredDevices().Items())
        {
            if (d->DanteId() == danteId)
            {
                return d;
            }
        }
        return nullptr;
    }

    // The list hands out the view model interface, while Select, Deselect and SetIsProtected are
    // reached through IDeviceDescriptor. The reference cast throws if the object does not have
    // both.
    static IDeviceDescriptor& Control(const std::shared_ptr<IDeviceDescriptorVm>& d)
    {
        return dynamic_cast<IDeviceDescriptor&>(*d);
    }

    // Property names a descriptor announces, in order.
    struct Changes
    {
        explicit Changes(const std::shared_ptr<IDeviceDescriptorVm>& d)
            : subscription(
                  d->PropertyChanged().Subscribe([this](std::string_view n) { names.emplace_back(n); }))
        {
        }
        // Declared before the subscription, so it exists before the first event can arrive and is
        // destroyed after the subscription. The callback holds this object's address, so a Changes
        // must stay where it was created.
        std::vector<std::string> names;
        Vt::Lib::Subscription subscription;
    };

    std::shared_ptr<FakeDetector> detector;
    std::shared_ptr<CountingManager> manager;
    std::unique_ptr<DiscoveryVm> vm;
};

TEST_F(DiscoveryVmTest, ADeviceOnBothNetworksIsOneEntryUntilItIsGoneFromBoth)
{
    EXPECT_EQ(manager->starts, 1);
    detector->Detect(Entry(1, "Stage", cTarnA, "198.18.1.2"));
    detector->Detect(Entry(1, "Stage", cTarnA, "198.18.2.2"));
    ASSERT_EQ(vm->FilteredDevices().Count(), 1u);
    const auto d = Listed(1);
    EXPECT_EQ(d->UnicastEp0(), Vt::Common::Endpoint(Ip("198.18.1.2"), 41161)) << "the first address seen";
    EXPECT_EQ(d->UnicastEp1(), Vt::Common::Endpoint(Ip("198.18.2.2"), 41161));
    EXPECT_TRUE(d->IsDetected());

    Changes changes(d);
    // Losing the first address moves the second into its place and then clears the second slot, so
    // two properties change, UnicastEp0 first.
    detector->Lose("198.18.1.2");
    EXPECT_EQ(changes.names, (std::vector<std::string>{"UnicastEp0", "UnicastEp1"}));
    EXPECT_EQ(d->UnicastEp0(), Vt::Common::Endpoint(Ip("198.18.2.2"), 41161)) << "the other address moves up";
    EXPECT_TRUE(d->UnicastEp1().Empty());
    EXPECT_EQ(vm->FilteredDevices().Count(), 1u) << "still seen on the other network";

    detector->Lose("198.18.2.2");
    EXPECT_EQ(vm->FilteredDevices().Count(), 0u);
}

TEST_F(DiscoveryVmTest, LosingTheSecondNetworkClearsOnlyItsAddress)
{
    detector->Detect(Entry(1, "Stage", cTarnA, "198.18.1.2"));
    detector->Detect(Entry(1, "Stage", cTarnA, "198.18.2.2"));
    const auto d = Listed(1);
    Changes changes(d);
    detector->Lose("198.18.2.2");
    EXPECT_EQ(changes.names, std::vector<std::string>{"UnicastEp1"});
    // An end point counts as empty by its address and not by its port, so both of these checks
    // hold together.
    EXPECT_EQ(d->UnicastEp1().Port(), 41161) << "the port stays";
    EXPECT_TRUE(d->UnicastEp1().Empty());
    EXPECT_EQ(d->UnicastEp0(), Vt::Common::Endpoint(Ip("198.18.1.2"), 41161));
}

TEST_F(DiscoveryVmTest, TheListIsSortedByNameOrdinallyAndFollowsARename)
{
    detector->Detect(Entry(1, "beta", cTarnA, "198.18.1.1"));
    detector->Detect(Entry(2, "Zulu", cTarnA, "198.18.1.2"));
    detector->Detect(Entry(3, "Alpha", cTarnA, "198.18.1.3"));
    // Ordinal order compares character codes, and capitals come before small letters, so "Zulu"
    // sorts ahead of "beta".
    EXPECT_EQ(Names(), (std::vector<std::string>{"Alpha", "Zulu", "beta"}));

    const auto alpha = Listed(3);
    Changes changes(alpha);
    // The same id at the same address with a new name is a rename. The entry moves from first to
    // last place, and the name is the one property announced.
    detector->Detect(Entry(3, "omega", cTarnA, "198.18.1.3"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Zulu", "beta", "omega"}));
    EXPECT_EQ(Listed(3), alpha) << "the same descriptor, moved";
    EXPECT_EQ(changes.names, std::vector<std::string>{"FriendlyName"});
}

TEST_F(DiscoveryVmTest, UpdatesAnnounceEachChangedPropertyInOrder)
{
    detector->Detect(Entry(1, "Stage", cTarnA, "198.18.1.2"));
    const auto d = Listed(1);
    Changes changes(d);
    // Differs from the first entry only in the last argument, the DFU version, so exactly one
    // property may be announced.
    auto changed = Entry(1, "Stage", cTarnA, "198.18.1.2", 0x2000);
    detector->Detect(changed);
    EXPECT_EQ(changes.names, std::vector<std::string>{"DfuVersion"});
    EXPECT_EQ(d->DfuVersion(), 0x2000);
    detector->Detect(changed);
    EXPECT_EQ(changes.names.size(), 1u) << "no change, no event";
}

TEST_F(DiscoveryVmTest, ProductsOutsideTheTableAreNeverListed)
{
    detector->Detect(Entry(1, "Unknown", 999, "198.18.1.2"));
    detector->Detect(Entry(2, "Halvek8", 122, "198.18.1.3")); // an id without a row
    EXPECT_EQ(vm->FilteredDevices().Count(), 0u);
    detector->Detect(Entry(3, "Known", cTarnD, "198.18.1.4"));
    ASSERT_EQ(vm->FilteredDevices().Count(), 1u);
    EXPECT_EQ(Listed(3)->ProductInfo()->ProductName(), "TARND");
}

TEST_F(DiscoveryVmTest, AnOpenDeviceLostEverywhereStaysUntilItsPanelCloses)
{
    detector->Detect(Entry(1, "Stage", cTarnA, "198.18.1.2"));
    const auto d = Listed(1);
    Control(d).Select();
    // The selection holds the entry in the list, with IsDetected now false. Deselect is what
    // finally removes it, since no address is left.
    detector->Lose("198.18.1.2");
    ASSERT_EQ(Listed(1), d) << "an open panel keeps its identity";
    EXPECT_FALSE(d->IsDetected());

    Control(d).Deselect();
    EXPECT_EQ(vm->FilteredDevices().Count(), 0u);
}

TEST_F(DiscoveryVmTest, AProtectedDeviceLostEverywhereStaysListed)
{
    detector->Detect(Entry(1, "Slave", cTarnA, "198.18.1.2"));
    const auto d = Listed(1);
    // Protection keeps a lost device listed just as a selection does, though nothing is selected
    // here. Detecting it again must revive this entry and not add a second one with the same id.
    Control(d).SetIsProtected(true);
    detector->Lose("198.18.1.2");
    EXPECT_EQ(Listed(1), d);
    detector->Detect(Entry(1, "Slave", cTarnA, "198.18.1.2"));
    EXPECT_TRUE(d->IsDetected()) << "seen again, the same entry";
    EXPECT_EQ(vm->FilteredDevices().Count(), 1u);
}

TEST_F(DiscoveryVmTest, ADemoDeviceRemovedWhileOpenIsDeselectedAndLeaves)
{
    const auto demo = Vt::Discovery::Impl::Fake::MakeEntry(Vt::Discovery::Impl::Fake::Infos()[5]);
    detector->Detect(demo);
    const auto d = Listed(demo.DanteId());
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->IsFake());
    EXPECT_EQ(d->FriendlyName(), "Demo TarnA");
    Control(d).Select();
    Changes changes(d);
    // The address of this demo entry. Unlike a real device that is open, a demo device does not
    // wait for its panel: losing it deselects it and takes it off the list in the same step.
    detector->Lose("1.2.3.9");
    EXPECT_EQ(changes.names, std::vector<std::string>{"IsSelected"}) << "its panel closes";
    EXPECT_FALSE(d->IsSelected());
    EXPECT_EQ(vm->FilteredDevices().Count(), 0u);
}

TEST_F(DiscoveryVmTest, SwitchingToTheTypeOfAnOpenDeviceKeepsItsDescriptorObject)
{
    detector->Detect(Entry(1, "Open TarnA", cTarnA, "198.18.1.2"));
    detector->Detect(Entry(2, "Other TarnA", cTarnA, "198.18.1.3"));
    detector->Detect(Entry(3, "A TarnD", cTarnD, "198.18.1.4"));
    // Both pointers are kept to compare objects across filter changes: the selected device must
    // keep its descriptor, while the unselected one gets a new one when the list is rebuilt.
    const auto open = Listed(1);
    Control(open).Select();
    const auto other = Listed(2);

    vm->SetTypeFilter(cTarnA);
    vm->SetDeviceFiltering(DeviceFiltering::ByType);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Open TarnA", "Other TarnA"}));
    EXPECT_EQ(Listed(1), open) << "the open device's descriptor is handed back";
    EXPECT_NE(Listed(2), other) << "the others are made anew";

    // Hides the open device without deselecting it, so its descriptor has to be kept somewhere
    // other than the list until the type matches again.
    vm->SetTypeFilter(cTarnD);
    EXPECT_EQ(Names(), std::vector<std::string>{"A TarnD"});
    vm->SetTypeFilter(cTarnA);
    EXPECT_EQ(Listed(1), open) << "set aside while hidden, back when shown";
}

TEST_F(DiscoveryVmTest, TheNameFilterIgnoresCaseAndARenameCanHideADevice)
{
    detector->Detect(Entry(1, "Stage Left", cTarnA, "198.18.1.2"));
    detector->Detect(Entry(2, "Foyer", cTarnA, "198.18.1.3"));
    vm->SetDeviceFiltering(DeviceFiltering::ByName);
    vm->SetNameFilter("STAGE");
    EXPECT_EQ(Names(), std::vector<std::string>{"Stage Left"});
    vm->SetNameFilter("");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Foyer", "Stage Left"}))
        << "an empty text matches every name";

    vm->SetNameFilter("stage");
    const auto d = Listed(1);
    Control(d).Select();
    // The filter looks for the text anywhere in the name, so "Backstage" still matches "stage".
    detector->Detect(Entry(1, "Backstage", cTarnA, "198.18.1.2"));
    EXPECT_EQ(Names(), std::vector<std::string>{"Backstage"}) << "still matches";
    // This name no longer contains "stage", and being selected does not keep a device in view
    // against the filter. The descriptor is still updated while hidden, as the name check at the
    // end shows.
    detector->Detect(Entry(1, "Foyer Two", cTarnA, "198.18.1.2"));
    EXPECT_TRUE(Names().empty()) << "renamed out of the filter";

    vm->SetNameFilter("foyer");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Foyer", "Foyer Two"}));
    EXPECT_EQ(Listed(1), d) << "the set-aside descriptor comes back";
    EXPECT_EQ(d->FriendlyName(), "Foyer Two") << "with the data of now";
}

TEST_F(DiscoveryVmTest, NothingReachesTheListWhileInactiveAndWhatWasFoundMeanwhileComesAtActivation)
{
    // Deactivating stops the manager but not the fake detector, so the device below is still
    // detected. It stays out of the list, even when the filter changes, until Activate brings it
    // in.
    vm->Deactivate();
    EXPECT_EQ(manager->stops, 1);
    detector->Detect(Entry(1, "Stage", cTarnA, "198.18.1.2"));
    // A page's list choosing its filter before its page activates the list, as on entering it.
    vm->SetDeviceFiltering(DeviceFiltering::ByType);
    vm->SetTypeFilter(cTarnA);
    EXPECT_EQ(vm->FilteredDevices().Count(), 0u);
    vm->Activate();
    EXPECT_EQ(Names(), std::vector<std::string>{"Stage"});
    detector->Detect(Entry(2, "Foyer", cTarnA, "198.18.1.3"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Foyer", "Stage"}));
}

TEST_F(DiscoveryVmTest, EveryFifthPollRefreshesDiscoveryAndAManualRefreshRestartsTheCount)
{
    // Ten polls give two refreshes, at the fifth and the tenth. The polls further down all pass 0
    // and still count, so the pace depends on the number of calls and not on the value passed.
    for (int i = 0; i < 10; ++i)
    {
        vm->Refresh(static_cast<std::uint32_t>(i * 1000));
    }
    EXPECT_EQ(manager->refreshes, 2);
    vm->Refresh(0);
    vm->Refresh(0);
    // Comes two polls into a new round. Without the restarted count the third poll after it would
    // refresh; now four pass quietly and the fifth brings the total to 4.
    vm->ManualRefresh();
    EXPECT_EQ(manager->refreshes, 3) << "at once";
    for (int i = 0; i < 4; ++i)
    {
        vm->Refresh(0);
    }
    EXPECT_EQ(manager->refreshes, 3) << "counting starts again";
    vm->Refresh(0);
    EXPECT_EQ(manager->refreshes, 4);
}

TEST_F(DiscoveryVmTest, TheModeIsTheStoredSetting)
{
    EXPECT_EQ(vm->DiscoveryMode(), Vt::Discovery::DiscoveryMode::MdnsMulticast);
    // The view model writes the mode to the settings store, where the discovery manager picks up
    // the change.
    vm->SetDiscoveryMode(Vt::Discovery::DiscoveryMode::StaticOnly);
    EXPECT_EQ(Vt::Discovery::DiscoverySettings::DiscoveryMode(), Vt::Discovery::DiscoveryMode::StaticOnly);
}

// Three events remain from seven calls. SetSelected is silent, Select finds the device already
// selected, the first Deselect announces and the second does not. Of the three multicast updates
// the middle one repeats the same end point, and the last differs only in its port, which is
// enough to count as a change.
TEST(Descriptor, SelectionAndMulticastEndPointAnnounceOnlyChanges)
{
    const auto entry = Entry(1, "Stage", cTarnA, "198.18.1.2");
    auto d = std::make_shared<Descriptor>(entry, nullptr);
    std::vector<std::string> names;
    auto subscription = d->PropertyChanged().Subscribe([&](std::string_view n) { names.emplace_back(n); });
    d->SetSelected(true);
    EXPECT_TRUE(d->IsSelected());
    EXPECT_TRUE(names.empty()) << "SetSelected is silent";
    d->Select();
    d->Deselect();
    d->Deselect();
    d->UpdateMulticastEp({Ip("239.254.50.1"), 6111});
    d->UpdateMulticastEp({Ip("239.254.50.1"), 6111});
    d->UpdateMulticastEp({Ip("239.254.50.1"), 6112});
    EXPECT_EQ(names, (std::vector<std::string>{"IsSelected", "MulticastEp", "MulticastEp"}));
    EXPECT_EQ(d->HostName(), "host-1");
    EXPECT_TRUE(d->MulticastEp().Port() == 6112);
    EXPECT_TRUE(d->UnicastEp1().Empty());
    EXPECT_FALSE(d->IsProtected());
}

} // namespace
} // namespace DiscoveryTests
