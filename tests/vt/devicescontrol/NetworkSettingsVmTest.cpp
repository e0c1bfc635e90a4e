// The network settings pane's view model over a machine the test describes.
#include "vt/devicescontrol/viewmodels/impl/NetworkSettingsVm.h"

#include "support/FakeInterfaceSource.h"
#include "support/MemorySettings.h"
#include "vt/lib/Conversions.h"
#include "vt/network/NetworkSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Platform::OperationalStatus;
using TestSupport::Ethernet;
using Vt::DevicesControl::ViewModels::INetworkInterfaceVm;
using Vt::DevicesControl::ViewModels::Impl::NetworkSettingsVm;
using Vt::Lib::AppSettings;
using Vt::Network::InterfaceSelectionMode;
using Vt::Network::NetworkInterfaces;
using Vt::Network::NetworkSettings;

// Lets a test describe the machine's interfaces and change them while the view model is in use.
// Written keys and announced names are kept apart, so a test can tell a change on the screen from
// a change in the settings.
class NetworkSettingsVmTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppSettings::ResetForTesting(m_container);
        m_setter = &AppSettings::Initialise();
        NetworkSettings::Initialise(*m_setter);
        m_keys = AppSettings::OnChanged().Subscribe([this](const std::string& key)
                                                    { m_writtenKeys.push_back(key); });
    }

    // The interface list is shared by the whole process, so it is shut down before the next test
    // brings its own source.
    void TearDown() override { NetworkInterfaces::Shutdown(); }

    // Describes the machine, and may be called again to change it. The first call starts the
    // interface list on the source; once the source is watched, a later call raises a change, as
    // plugging or unplugging would.
    void Machine(std::vector<Platform::NetworkInterfaceInfo> nics)
    {
        m_source->Set(std::move(nics));
        if (!m_source->IsWatched())
            NetworkInterfaces::Initialise(m_source);
        else
            m_source->RaiseChange();
    }

    // Subscribes after the view model is built, so announcements made during construction are not
    // recorded. The names from the two detail view models get a prefix, since all three share one
    // list.
    std::unique_ptr<NetworkSettingsVm> MakeVm()
    {
        auto vm = std::make_unique<NetworkSettingsVm>(*m_setter);
        m_events =
            vm->PropertyChanged().Subscribe([this](std::string_view name) { m_raised.emplace_back(name); });
        m_primaryEvents = vm->PrimaryInterfaceVm().PropertyChanged().Subscribe(
            [this](std::string_view name) { m_raised.push_back("primary." + std::string(name)); });
        m_secondaryEvents = vm->SecondaryInterfaceVm().PropertyChanged().Subscribe(
            [this](std::string_view name) { m_raised.push_back("secondary." + std::string(name)); });
        return vm;
    }

    // Keeps the order of the list, so tests can check the sorting too.
    static std::vector<std::string> Names(const NetworkSettingsVm& vm)
    {
        std::vector<std::string> names;
        for (const auto& entry : vm.NetworkInterfaces().Items())
            names.push_back(entry->Name());
        return names;
    }

    // Returns the list's own entry, because a selection has to be one of those objects and not
    // merely an equal one. An unknown name gives null, which the selection setters take as none.
    static std::shared_ptr<INetworkInterfaceVm> Entry(const NetworkSettingsVm& vm, const std::string& name)
    {
        for (const auto& entry : vm.NetworkInterfaces().Items())
        {
            if (entry->Name() == name)
                return entry;
        }
        return nullptr;
    }

    std::shared_ptr<Platform::MemorySettings> m_container = std::make_shared<Platform::MemorySettings>();
    // The fixture keeps its own hold on the source so that Machine can change it after the
    // interface list has started using it.
    std::shared_ptr<TestSupport::FakeInterfaceSource> m_source =
        std::make_shared<TestSupport::FakeInterfaceSource>();
    AppSettings::ISetter* m_setter = nullptr;
    std::vector<std::string> m_writtenKeys;
    std::vector<std::string> m_raised;
    Vt::Lib::Subscription m_keys;
    Vt::Lib::Subscription m_events;
    Vt::Lib::Subscription m_primaryEvents;
    Vt::Lib::Subscription m_secondaryEvents;
};

// Whole units only: 1,500,000,000 becomes 1 Gbps, and 999,999,999 stays at 999 Mbps instead of
// being rounded up. Zero and negative speeds give an empty text.
TEST(NetworkInterfaceVmTest, SpeedTextsDropTheRemainder)
{
    const struct
    {
        std::int64_t bitsPerSecond;
        const char* text;
    } cases[] = {
        {-1, ""},
        {0, ""},
        {999999, "999999 bps"},
        {1000000, "1 Mbps"},
        {999999999, "999 Mbps"},
        {1000000000, "1 Gbps"},
        {1500000000, "1 Gbps"},
        {10000000000, "10 Gbps"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NetworkSettingsVm::NetworkInterfaceVm::SpeedText(c.bitsPerSecond), c.text)
            << c.bitsPerSecond;
}

TEST_F(NetworkSettingsVmTest, ListsTheNoneEntryFirstThenTheInterfacesByNameWithTheStoredChoices)
{
    auto fast = Ethernet("eth1", 3, "198.18.1.1");
    fast.speedBitsPerSecond = 1000000000;
    // The interfaces are given out of name order, so the sorted list cannot simply be the
    // machine's order.
    Machine({Ethernet("enp5s0", 7, "198.18.5.1"), fast, Ethernet("Dock", 9, nullptr)});
    NetworkSettings::SetPrimaryInterfaceIndex(3, *m_setter);
    NetworkSettings::SetSecondaryInterfaceIndex(42, *m_setter); // not on this machine
    // Storing the two choices wrote keys; clearing them here lets the check at the end cover the
    // building of the view model alone.
    m_writtenKeys.clear();

    const auto vm = MakeVm();
    // Dock has no address, so it is no compatible interface.
    EXPECT_EQ(Names(*vm), (std::vector<std::string>{" None", "enp5s0", "eth1"}));
    // The none entry is in the list but is not counted.
    EXPECT_EQ(vm->NumberOfInterfaces(), 2u);
    EXPECT_EQ(vm->PrimarySelection(), Entry(*vm, "eth1"));
    EXPECT_EQ(vm->PrimaryInterfaceVm().IfIndex(), 3);
    EXPECT_EQ(vm->PrimaryInterfaceVm().Speed(), "1 Gbps");
    EXPECT_TRUE(vm->PrimaryInterfaceVm().IsUp());
    EXPECT_EQ(vm->PrimaryInterfaceVm().IPAddress(), Vt::Lib::Conversions::ToIpBe("198.18.1.1"));
    EXPECT_EQ(vm->SecondarySelection(), vm->NetworkInterfaces().At(0)) << "an absent interface shows none";
    // Index -1 stands for no interface in the details, while the stored index stays at 42.
    EXPECT_EQ(vm->SecondaryInterfaceVm().IfIndex(), -1);
    EXPECT_EQ(vm->SecondaryInterfaceVm().IPAddress(), NetworkInterfaces::cNoAddress);
    EXPECT_EQ(NetworkSettings::SecondaryInterfaceIndex(), 42) << "building the pane writes nothing";
    EXPECT_TRUE(m_writtenKeys.empty());
    EXPECT_TRUE(m_raised.empty());
}

TEST_F(NetworkSettingsVmTest, TheLaterChoiceWinsAndTheOtherSideFallsBackToNone)
{
    Machine({Ethernet("eth0", 2, "198.18.1.1"), Ethernet("eth1", 3, "198.18.2.1")});
    const auto vm = MakeVm();

    vm->SetPrimarySelection(Entry(*vm, "eth0"));
    vm->SetSecondarySelection(Entry(*vm, "eth1"));
    // Two different interfaces can be chosen side by side; each choice goes to its own key.
    EXPECT_EQ(NetworkSettings::PrimaryInterfaceIndex(), 2);
    EXPECT_EQ(NetworkSettings::SecondaryInterfaceIndex(), 3);
    m_raised.clear();

    // The secondary takes the primary's interface.
    vm->SetSecondarySelection(Entry(*vm, "eth0"));
    // The secondary asked for eth0, which the primary held, so the primary falls back to the none
    // entry and its stored index becomes -1.
    EXPECT_EQ(vm->PrimarySelection(), vm->NetworkInterfaces().At(0));
    EXPECT_EQ(vm->SecondarySelection(), Entry(*vm, "eth0"));
    EXPECT_EQ(NetworkSettings::PrimaryInterfaceIndex(), -1);
    EXPECT_EQ(NetworkSettings::SecondaryInterfaceIndex(), 2);
    EXPECT_EQ(vm->PrimaryInterfaceVm().IfIndex(), -1) << "only the secondary details are shown";
    EXPECT_EQ(vm->SecondaryInterfaceVm().IfIndex(), 2);
    ASSERT_FALSE(m_raised.empty());
    // The side that lost its interface is announced first.
    EXPECT_EQ(m_raised.front(), "PrimarySelection");
    EXPECT_EQ(std::count(m_raised.begin(), m_raised.end(), "SecondarySelection"), 0)
        << "the list made the secondary change itself";

    // Choosing the entry already chosen changes nothing; no selection means none.
    m_writtenKeys.clear();
    vm->SetSecondarySelection(Entry(*vm, "eth0"));
    EXPECT_TRUE(m_writtenKeys.empty());
    vm->SetSecondarySelection(nullptr);
    EXPECT_EQ(NetworkSettings::SecondaryInterfaceIndex(), -1);
    EXPECT_EQ(vm->SecondaryInterfaceVm().IfIndex(), -1);

    // Two none entries never push each other out.
    vm->SetPrimarySelection(nullptr);
    // Both sides now show the same none entry, the one entry that they may share.
    EXPECT_EQ(NetworkSettings::PrimaryInterfaceIndex(), -1);

    // Has the same name, index and address as the listed eth0 but is another object. The setter
    // goes by identity and refuses it.
    auto stranger =
        std::make_shared<NetworkSettingsVm::NetworkInterfaceVm>(Ethernet("eth0", 2, "198.18.1.1"));
    EXPECT_THROW(vm->SetPrimarySelection(stranger), std::invalid_argument);
}

TEST_F(NetworkSettingsVmTest, FollowsInterfacesWhileLoadedAndKeepsTheKeysWhenOneGoes)
{
    const auto eth0 = Ethernet("eth0", 2, "198.18.1.1");
    auto eth1 = Ethernet("eth1", 3, "198.18.2.1");
    eth1.speedBitsPerSecond = 100000000;
    Machine({eth0, eth1});
    // Stored before the view model is built, so eth1 is its primary choice from the start.
    NetworkSettings::SetPrimaryInterfaceIndex(3, *m_setter);
    const auto vm = MakeVm();
    // Following the machine begins here; without this call the changes below would not arrive.
    vm->OnViewLoaded();
    m_writtenKeys.clear();

    // Unplugged: the same choice, the new state.
    auto unplugged = eth1;
    unplugged.status = OperationalStatus::LowerLayerDown;
    Machine({eth0, unplugged});
    EXPECT_FALSE(vm->PrimaryInterfaceVm().IsUp());
    EXPECT_FALSE(Entry(*vm, "eth1")->IsUp());
    EXPECT_EQ(vm->PrimarySelection(), Entry(*vm, "eth1"));
    // Only the up state differs, so it is the one thing announced; the selection and the remaining
    // details are not raised again.
    EXPECT_EQ(m_raised, std::vector<std::string>{"primary.IsUp"});

    // Removed: none is shown, the key keeps the index.
    m_raised.clear();
    Machine({eth0});
    EXPECT_EQ(Names(*vm), (std::vector<std::string>{" None", "eth0"}));
    EXPECT_EQ(vm->NumberOfInterfaces(), 1u);
    EXPECT_EQ(vm->PrimarySelection(), vm->NetworkInterfaces().At(0));
    EXPECT_EQ(vm->PrimaryInterfaceVm().IfIndex(), -1);
    // The display falls back to none, but the stored choice is kept so that the interface can be
    // recognised when it returns.
    EXPECT_EQ(NetworkSettings::PrimaryInterfaceIndex(), 3);
    EXPECT_NE(std::find(m_raised.begin(), m_raised.end(), "PrimarySelection"), m_raised.end());
    EXPECT_NE(std::find(m_raised.begin(), m_raised.end(), "NumberOfInterfaces"), m_raised.end());
    // The list's write-back of the none entry that follows changes nothing.
    vm->SetPrimarySelection(vm->NetworkInterfaces().At(0));
    // None is already what the pane shows, so setting it again is no change. If it were written,
    // the key would become -1 and the return of eth1 below would go unnoticed.
    EXPECT_EQ(NetworkSettings::PrimaryInterfaceIndex(), 3);

    // Back again: chosen by itself, still without a write.
    Machine({eth0, eth1});
    // The stored index 3 matches an interface again, and the selection follows from that.
    EXPECT_EQ(vm->PrimarySelection(), Entry(*vm, "eth1"));
    EXPECT_EQ(vm->PrimaryInterfaceVm().IfIndex(), 3);
    EXPECT_EQ(vm->PrimaryInterfaceVm().Speed(), "100 Mbps");
    EXPECT_TRUE(m_writtenKeys.empty());

    // Unloaded: the pane no longer follows.
    vm->OnViewUnloaded();
    Machine({eth0});
    // eth1 has gone from the machine, but the unloaded view model still counts both interfaces.
    EXPECT_EQ(vm->NumberOfInterfaces(), 2u);
}

TEST_F(NetworkSettingsVmTest, TheModeIsStoredAndAnnouncedAndKeepsTheChoices)
{
    Machine({Ethernet("eth0", 2, "198.18.1.1")});
    NetworkSettings::SetPrimaryInterfaceIndex(2, *m_setter);
    const auto vm = MakeVm();
    EXPECT_EQ(vm->InterfaceSelectionMode(), InterfaceSelectionMode::All);

    vm->SetInterfaceSelectionMode(InterfaceSelectionMode::Selected);
    EXPECT_EQ(NetworkSettings::InterfaceSelectionMode(), InterfaceSelectionMode::Selected);
    vm->SetInterfaceSelectionMode(InterfaceSelectionMode::Selected);
    vm->SetInterfaceSelectionMode(InterfaceSelectionMode::All);
    // Three calls but two announcements: the repeated Selected is no change.
    EXPECT_EQ(m_raised, (std::vector<std::string>{"InterfaceSelectionMode", "InterfaceSelectionMode"}));
    // Switching the mode there and back leaves the stored primary interface alone.
    EXPECT_EQ(NetworkSettings::PrimaryInterfaceIndex(), 2);
}

} // namespace
