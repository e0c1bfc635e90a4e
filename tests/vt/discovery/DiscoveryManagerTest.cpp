// The discovery manager's finder choice and restart rules, and the composition of discovery.
#include "DiscoveryFakes.h"
#include "DiscoveryTestSupport.h"
#include "platform/FileError.h"

#include "support/FakeInterfaceSource.h"
#include "support/SimulatedDevice.h"
#include "support/TempDir.h"
#include "vt/discovery/Discovery.h"
#include "vt/discovery/impl/DiscoveryManager.h"
#include "vt/discovery/impl/DnsSd.h"
#include "vt/discovery/impl/Mdns.h"
#include "vt/network/NetworkInterfaces.h"

#include <fstream>

namespace DiscoveryTests
{
namespace
{

using Vt::Discovery::DiscoveryMode;
using Vt::Discovery::DiscoverySettings;
using Vt::Discovery::Impl::DiscoveryManager;

// Records how the manager drives it: "start:<finder number or none>", "stop", "refresh".
class RecordingDetector : public FakeDetector
{
public:
    // Logs the finder by its index in made rather than by address, so the tests can compare plain
    // strings; a null finder, as StaticOnly gets, is logged as "start:none".
    void Start(std::shared_ptr<Vt::Discovery::IDeviceFinder> finder) override
    {
        started = finder;
        calls.push_back(finder ? "start:" + std::to_string(Number(finder.get())) : std::string("start:none"));
    }
    void Stop() override { calls.push_back("stop"); }
    void Refresh(std::uint32_t) override { calls.push_back("refresh"); }

    // Finds the finder by comparing raw pointers with the entries of made, so the number is the
    // order in which the factory was called. A finder the factory did not make would give -1 and
    // show up as "start:-1".
    int Number(const Vt::Discovery::IDeviceFinder* finder) const
    {
        for (std::size_t i = 0; i < made.size(); ++i)
        {
            if (made[i].get() == finder)
            {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    std::vector<std::string> calls;
    // Null results stay in the list and use up a number. Holding the finders here also keeps them
    // alive, so a later finder cannot get the address of an earlier one and be mistaken for it in
    // Number.
    std::vector<std::shared_ptr<Vt::Discovery::IDeviceFinder>> made;
    std::vector<DiscoveryMode> madeFor;
    std::shared_ptr<Vt::Discovery::IDeviceFinder> started;
};

// The interfaces built here share one address and differ in name, index and status, so the tests
// vary what the manager sees through these arguments alone.
Platform::NetworkInterfaceInfo Nic(const std::string& name, std::int32_t index,
                                   Platform::OperationalStatus status)
{
    Platform::NetworkInterfaceInfo nic;
    nic.id = nic.name = name;
    nic.description = "veth";
    nic.index = index;
    nic.hardwareType = Platform::NetworkInterfaceInfo::cTypeEthernet;
    nic.supportsMulticast = true;
    nic.status = status;
    nic.ipv4Addresses.push_back({Ip("198.18.9.1"), 24, true});
    return nic;
}

// Drives a real manager between a fake interface source, a detector that records its calls and a
// factory that hands out hand-driven finders. The expected call lists therefore show exactly what
// the manager decided, and in which order.
class DiscoveryManagerTest : public DiscoveryFixture
{
protected:
    void SetUp() override
    {
        DiscoveryFixture::SetUp();
        interfaces = std::make_shared<TestSupport::FakeInterfaceSource>();
        // The source is filled before it is handed to Initialise, so eth0 is there from the start
        // and later lists differ from it just by what a test changes.
        interfaces->Set({Nic("eth0", 2, Platform::OperationalStatus::Up)});
        Vt::Network::NetworkInterfaces::Initialise(interfaces);
        detector = std::make_shared<RecordingDetector>();
        // The factory captures the fixture and writes to the detector, so both have to outlive the
        // manager. TearDown sees to that by resetting the manager first.
        manager = std::make_unique<DiscoveryManager>(detector,
                                                     [this](DiscoveryMode mode)
                                                     {
                                                         std::shared_ptr<Vt::Discovery::IDeviceFinder> finder;
                                                         if (mode != DiscoveryMode::StaticOnly)
                                                         {
                                                             finder = std::make_shared<ManualFinder>();
                                                         }
                                                         detector->made.push_back(finder);
                                                         detector->madeFor.push_back(mode);
                                                         return finder;
                                                     });
    }

    void TearDown() override
    {
        // The manager reacts to interface and settings changes, so it goes while both are still
        // set up. The base TearDown then drains the UI queue with no manager left to be called.
        manager.reset();
        Vt::Network::NetworkInterfaces::Shutdown();
        DiscoveryFixture::TearDown();
    }

    // Replaces the whole list, so an interface left out counts as removed. The tests read the
    // recorded calls straight after this returns, without running the UI queue, so they also
    // require the manager to react within the call.
    void ChangeInterfaces(std::vector<Platform::NetworkInterfaceInfo> list)
    {
        interfaces->Set(std::move(list));
        Vt::Network::NetworkInterfaces::DetectChanges();
    }

    std::shared_ptr<TestSupport::FakeInterfaceSource> interfaces;
    std::shared_ptr<RecordingDetector> detector;
    std::unique_ptr<DiscoveryManager> manager;
};

// The settings start empty, so the mode is the default, multicast mDNS. "start:1" after the second
// start shows that the factory was called again instead of finder 0 being reused.
TEST_F(DiscoveryManagerTest, StartMakesTheFinderOfTheStoredModeAndStartsTheDetectorWithIt)
{
    EXPECT_TRUE(detector->made.empty()) << "no finder before the first start";
    manager->Start();
    ASSERT_EQ(detector->madeFor, std::vector<DiscoveryMode>{DiscoveryMode::MdnsMulticast});
    EXPECT_EQ(detector->calls, std::vector<std::string>{"start:0"});
    manager->Stop();
    manager->Start();
    EXPECT_EQ(detector->calls, (std::vector<std::string>{"start:0", "stop", "start:1"}))
        << "a fresh finder each start";
}

// StaticOnly yields a null finder, which takes number 1, so the unicast finder made next is number
// 2. The calls run start:0, stop, start:none, stop, start:2, which makes the five that must still
// stand after the static list is switched on.
TEST_F(DiscoveryManagerTest, AModeChangeStopsTheDetectorAndStartsItWithTheNewModesFinder)
{
    manager->Start();
    ASSERT_TRUE(DiscoverySettings::SetDiscoveryMode(DiscoveryMode::StaticOnly, *setter));
    EXPECT_EQ(detector->calls, (std::vector<std::string>{"start:0", "stop", "start:none"}));
    EXPECT_FALSE(DiscoverySettings::SetDiscoveryMode(DiscoveryMode::StaticOnly, *setter));
    EXPECT_EQ(detector->calls.size(), 3u) << "the same mode restarts nothing";
    ASSERT_TRUE(DiscoverySettings::SetDiscoveryMode(DiscoveryMode::MdnsUnicast, *setter));
    EXPECT_EQ(detector->calls.back(), "start:2");
    EXPECT_EQ(detector->madeFor.back(), DiscoveryMode::MdnsUnicast);
    ASSERT_TRUE(DiscoverySettings::SetStaticIpsEnable(true, *setter));
    EXPECT_EQ(detector->calls.size(), 5u) << "other keys are not the manager's";
}

TEST_F(DiscoveryManagerTest, InterfaceChangesRestartTheDetectorWithTheSameFinder)
{
    manager->Start();
    // Drops the "start:0" of the first start, so that what follows holds just the calls caused by
    // interface changes.
    detector->calls.clear();
    ChangeInterfaces(
        {Nic("eth0", 2, Platform::OperationalStatus::Up), Nic("eth1", 3, Platform::OperationalStatus::Down)});
    EXPECT_TRUE(detector->calls.empty()) << "an interface added while down";
    ChangeInterfaces(
        {Nic("eth0", 2, Platform::OperationalStatus::Up), Nic("eth1", 3, Platform::OperationalStatus::Up)});
    EXPECT_EQ(detector->calls, (std::vector<std::string>{"stop", "start:0"}))
        << "a change of state, same finder";
    // Two more changes follow: eth2 arrives already up, then eth1 disappears. Each adds one stop
    // and start pair, which with the earlier change of state makes three pairs.
    ChangeInterfaces({Nic("eth0", 2, Platform::OperationalStatus::Up),
                      Nic("eth1", 3, Platform::OperationalStatus::Up),
                      Nic("eth2", 4, Platform::OperationalStatus::Up)});
    ChangeInterfaces(
        {Nic("eth0", 2, Platform::OperationalStatus::Up), Nic("eth2", 4, Platform::OperationalStatus::Up)});
    EXPECT_EQ(detector->calls,
              (std::vector<std::string>{"stop", "start:0", "stop", "start:0", "stop", "start:0"}));
    // A restart for an interface change does not go through the factory, unlike a mode change or a
    // new Start.
    EXPECT_EQ(detector->made.size(), 1u);
}

TEST_F(DiscoveryManagerTest, RefreshLooksForInterfaceChangesThenRefreshesTheDetector)
{
    manager->Start();
    detector->calls.clear();
    // The new list is set without calling DetectChanges, so the restart below can come only from
    // Refresh looking for changes itself. It has to come before "refresh", so that the refresh
    // reaches the detector after its restart.
    interfaces->Set({Nic("eth0", 2, Platform::OperationalStatus::Down)});
    manager->Refresh(5000);
    EXPECT_EQ(detector->calls, (std::vector<std::string>{"stop", "start:0", "refresh"}));
}

// The casts check the class of the finder and not its settings, so they cannot tell the unicast
// from the multicast one. The value 7 names no mode and must end without a finder, as StaticOnly
// does.
TEST(DiscoveryFinderChoice, EachModeGetsItsFinder)
{
    auto pool = std::make_shared<Vt::Network::SaeaPool>(1, 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<Vt::Discovery::Impl::Mdns>(
        DiscoveryManager::CreateDeviceFinder(DiscoveryMode::MdnsUnicast, pool)));
    EXPECT_TRUE(std::dynamic_pointer_cast<Vt::Discovery::Impl::Mdns>(
        DiscoveryManager::CreateDeviceFinder(DiscoveryMode::MdnsMulticast, pool)));
    EXPECT_TRUE(std::dynamic_pointer_cast<Vt::Discovery::Impl::DnsSd>(
        DiscoveryManager::CreateDeviceFinder(DiscoveryMode::DnsSd, pool)));
    EXPECT_FALSE(DiscoveryManager::CreateDeviceFinder(DiscoveryMode::StaticOnly, pool));
    EXPECT_FALSE(DiscoveryManager::CreateDeviceFinder(static_cast<DiscoveryMode>(7), pool));
}

// The local data folder of a test.
class FolderStorage : public Vt::Common::Models::ILocalStorage
{
public:
    explicit FolderStorage(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    std::uint32_t StorageVersion() const override { return 9; }
    const std::string& AppStamp() const override { return m_stamp; }
    // Returns a task that is already complete, holding either the file or the error. The folder is
    // never created here, which lets a test provoke a failure by naming one that does not exist.
    Vt::Lib::Task<Platform::StorageFile> GetOrCreateFile(std::string_view name,
                                                         std::string_view extension) override
    {
        // Counted before the folder is looked at, so failed attempts count too.
        ++opened;
        const auto path = m_folder / (std::string(name) + std::string(extension));
        if (!std::filesystem::exists(m_folder))
        {
            // The error travels in the task instead of being thrown at the caller, and its text
            // starts with the bare file name, so the log line a test expects does not depend on
            // the temporary folder's path.
            return Vt::Lib::Task<Platform::StorageFile>::FromException(std::make_exception_ptr(
                Platform::FileError(path.filename().string() + ": No such file or directory")));
        }
        // Append mode creates a missing file but leaves existing content alone; truncating would
        // wipe the list a test has written beforehand.
        std::ofstream(path, std::ios::app).close();
        return Vt::Lib::Task<Platform::StorageFile>::FromResult(Platform::StorageFile(path));
    }
    int opened = 0;

private:
    std::filesystem::path m_folder;
    std::string m_stamp = "VantrelController";
};

class DiscoveryCompositionTest : public DiscoveryFixture
{
protected:
    void SetUp() override
    {
        DiscoveryFixture::SetUp();
        // The view model is kept for the whole process, so one left by an earlier test must be
        // dropped first.
        Vt::Discovery::Discovery::ResetForTesting();
        // Starts the settings again on the same container, so that the discovery keys are set up
        // through Discovery::Initialise and not by the base fixture's direct call. The setter is
        // fetched anew because the store was reset.
        Vt::Lib::AppSettings::ResetForTesting(settingsContainer);
        setter = &Vt::Lib::AppSettings::Initialise();
        Vt::Discovery::Discovery::Initialise(*setter);
    }
    void TearDown() override
    {
        // Lets go of the view model while the UI context and the log it uses are still in place;
        // the base TearDown removes both.
        Vt::Discovery::Discovery::ResetForTesting();
        DiscoveryFixture::TearDown();
    }

    // Runs the UI queue while waiting, because a plain blocking wait would hold up the
    // continuations queued for this thread. The wait has RunUntil's default limit of five seconds.
    template <typename T> T Await(const Vt::Lib::Task<T>& task)
    {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    Platform::TempDir folder;
};

TEST_F(DiscoveryCompositionTest, MakesOneViewModelWithTheStaticListRestoredFromItsFile)
{
    {
        // The stream lives in its own block so that it is closed, and its bytes are in the file,
        // before the storage opens it.
        std::ofstream out(folder / "Discovery.dat", std::ios::binary);
        const std::uint8_t bytes[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 10, 0, 0, 7, 0};
        out.write(reinterpret_cast<const char*>(bytes), sizeof(bytes));
    }
    auto storage = std::make_shared<FolderStorage>(folder.Path());
    auto products = TableProductManager();
    const auto vm = Await(Vt::Discovery::Discovery::CreateViewModel(pool, products, storage));
    ASSERT_TRUE(vm);
    EXPECT_EQ(vm->StaticIpListVm().IpList().Items(), std::vector<std::string>{"10.0.0.7"});
    EXPECT_EQ(vm->DiscoveryMode(), DiscoveryMode::MdnsMulticast);

    // Compares the pointers, so a second view model with equal content would fail here.
    const auto again = Await(Vt::Discovery::Discovery::CreateViewModel(pool, products, storage));
    EXPECT_EQ(again, vm) << "one per process";
    EXPECT_EQ(storage->opened, 1) << "the second call makes nothing";
}

TEST_F(DiscoveryCompositionTest, AStaticAddressOnLoopbackReachesTheListEndToEnd)
{
    TestSupport::SimulatedDeviceConfig config;
    config.address = "127.0.8.7";
    TestSupport::SimulatedDevice device(config);
    // StaticOnly gives the detector no finder, so the static list is the one way this device can
    // be found. The list is off by default and has to be enabled as well.
    ASSERT_TRUE(DiscoverySettings::SetDiscoveryMode(DiscoveryMode::StaticOnly, *setter));
    ASSERT_TRUE(DiscoverySettings::SetStaticIpsEnable(true, *setter));
    auto storage = std::make_shared<FolderStorage>(folder.Path());
    const auto vm = Await(Vt::Discovery::Discovery::CreateViewModel(pool, TableProductManager(), storage));
    // Checks two things: that the task completes in time and that the address is accepted.
    ASSERT_TRUE(Await(vm->StaticIpListVm().Add("127.0.8.7")));

    vm->Activate();
    // Asks for discovery at once; ordinary polls would reach it only at the fifth.
    vm->ManualRefresh();
    ASSERT_TRUE(RunUntil([&] { return vm->FilteredDevices().Count() == 1; }));
    const auto d = vm->FilteredDevices().At(0);
    EXPECT_EQ(d->FriendlyName(), "Sim Device");
    EXPECT_EQ(d->UnicastEp0(), Vt::Common::Endpoint(Ip("127.0.8.7"), 41161));
    EXPECT_EQ(d->ProductInfo()->ProductId(), 174u);
    EXPECT_TRUE(log->Contains("Found Sim Device at 127.0.8.7:41161"));

    vm->SetFakeDevicesEnabled(true);
    // One real device plus 14 demo devices.
    EXPECT_EQ(vm->FilteredDevices().Count(), 15u) << "the demo devices join it";
    vm->Deactivate();
    EXPECT_TRUE(log->Contains("Device Detector stopped"));
}

TEST_F(DiscoveryCompositionTest, AListFileThatCannotBeOpenedKeepsTheListInMemoryAndSaysWhy)
{
    // The folder is never made, so GetOrCreateFile returns a failed task. The log line below joins
    // "Failed to open " with that error's own text, which already names Discovery.dat.
    auto storage = std::make_shared<FolderStorage>(folder / "missing");
    const auto vm = Await(Vt::Discovery::Discovery::CreateViewModel(pool, TableProductManager(), storage));
    ASSERT_TRUE(vm) << "the program starts without the file";
    EXPECT_TRUE(log->Contains(
        "Failed to open Discovery.dat: No such file or directory; the static list is kept in memory only"));
    EXPECT_TRUE(vm->StaticIpListVm().IpList().Items().empty());
}

} // namespace
} // namespace DiscoveryTests
