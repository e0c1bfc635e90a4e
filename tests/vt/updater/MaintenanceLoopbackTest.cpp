// The maintenance page's view models over the real run: the product manager reading a local
// HTTP server on 127.0.0.1, the updater's devices on the real hub, simulated units on loopback
// and the page's one-second refresh on the manual clock. No views: the test plays the page
// (its command, its row check boxes, its password boxes, its timer).
#include "DfuSeFixtures.h"
#include "platform/HttpClient.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/FakeDiscoveryVm.h"
#include "support/HubFixture.h"
#include "support/LocalHttpServer.h"
#include "support/ManualClock.h"
#include "support/SimulatedDevice.h"
#include "vt/device/models/protocol/raw/Header.h"
#include "vt/products/ProductIds.h"
#include "vt/products/ProductManager.h"
#include "vt/updater/models/impl/DeviceFactory.h"
#include "vt/updater/models/impl/Updater.h"
#include "vt/updater/viewmodels/ViewType.h"
#include "vt/updater/viewmodels/impl/DeviceVm.h"
#include "vt/updater/viewmodels/impl/ViewModelFactory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace std::chrono_literals;
using TestSupport::LocalHttpServer;
using TestSupport::SimulatedDevice;
using Vt::Products::ProductIds;
using Vt::Updater::ViewModels::UpdaterState;
using Vt::Updater::ViewModels::UpdatingState;
using Vt::Updater::ViewModels::ViewType;
using Vt::Updater::ViewModels::Impl::DeviceVm;

// Plays the maintenance page from the choice of units to the result of the update, with real
// downloads, real updater devices and simulated units. A test adds units, calls Build, chooses
// them with Tick and brings them to Ready with Connect. The page's one command then acts by state:
// it connects when idle, starts the update when ready, cancels it while updating and returns to
// the list after a failure. Replies and downloads are handled when the queue is pumped, while
// polls, resends and the page's result wait for Second or a direct Refresh.
constexpr const char* cDir = "/fw/updater/dir.txt";

class MaintenanceLoopbackTest : public TestSupport::HubFixture
{
protected:
    // A unit on loopback and its entry in the discovery list.
    struct Unit
    {
        std::unique_ptr<SimulatedDevice> sim;
        std::shared_ptr<TestSupport::FakeDeviceDescriptor> entry;
    };

    void SetUp() override
    {
        const auto good = UpdaterTests::DfuSeFixture("two_sections");
        if (!good)
            GTEST_SKIP()
                << "no DfuSe fixtures: dfu-util's tools are missing (scripts/install-deps adds them)";
        // One byte differs from the good file. The download itself succeeds, so the update fails
        // on the format and not on the connection.
        std::string damaged(good->begin(), good->end());
        damaged[0] = 'X'; // no DfuSe prefix
        // The first field is the product id in hexadecimal: ae is 174, the number in the log line
        // expected for the damaged file.
        m_server.SetRoute(cDir, LocalHttpServer::Answer("b1:1:1.0.0:tarnb.dfu\n"
                                                        "ae:1:1.0.0:tarna.dfu\n"));
        m_server.SetRoute("/fw/tarnb.dfu", LocalHttpServer::Answer(std::string(good->begin(), good->end())));
        m_server.SetRoute("/fw/tarna.dfu", LocalHttpServer::Answer(damaged));
        // The product manager runs on the manual clock too, so its retry of the directory happens
        // when a test advances the time.
        m_products = std::make_shared<Vt::Products::ProductManager>(
            m_server.BaseUrl() + "fw", std::make_shared<Platform::HttpClient>(5s), m_clock);
        StartHub();
    }

    void TearDown() override
    {
        // Taken down in the reverse order of their making: the view models hold references to the
        // factory, the products and the updater, so they go first, and the simulated units go
        // last. This also runs when SetUp skipped the test, when the pointers are still null and
        // resetting them does nothing.
        m_vms.reset();
        m_devices.reset();
        m_updater.reset();
        m_products.reset();
        m_units.clear();
    }

    Unit& AddUnit(std::uint32_t productId, std::uint64_t danteId, const std::string& name,
                  const std::string& password = {}, SimulatedDevice::UpdateBehaviour behaviour = {})
    {
        TestSupport::SimulatedDeviceConfig config;
        config.productId = static_cast<std::uint16_t>(productId);
        config.danteId = danteId;
        config.friendlyName = name;
        config.password = password;
        auto sim = std::make_unique<SimulatedDevice>(config);
        // Set for each unit whatever the caller passed, which is why the behaviour is taken by
        // value.
        behaviour.firmwareVersionAfterUpdate = 0x1100;
        sim->SetUpdateBehaviour(behaviour);
        auto entry = std::make_shared<TestSupport::FakeDeviceDescriptor>(danteId, name, productId);
        entry->m_productInfo = m_products->GetInfo(productId);
        // The entry carries the simulator's own address and port, so what the page sends to the
        // discovered unit arrives at the simulator.
        entry->m_unicastEp0 = Vt::Common::Endpoint(sim->IpBe(), sim->Port());
        entry->m_isFake = false;
        m_discovery.Found(entry, productId);
        // The simulator and the entry are handed over here, so all that needs them must be done
        // before. The reference returned stays valid when more units are added, as a deque does
        // not move its elements when it grows at the end.
        m_units.push_back({std::move(sim), std::move(entry)});
        return m_units.back();
    }

    // The page's objects as the composer makes them, over the fixture's services; with the
    // product directory read first unless told otherwise.
    void Build(bool readDirectory = true)
    {
        m_products->FetchProductInfos();
        // Without waiting, the request is under way but not handled; a test that wants the
        // directory to fail takes it from there.
        if (readDirectory)
        {
            ASSERT_TRUE(Pump([&] { return m_products->HasInfos(); }));
        }
        m_updater = std::make_unique<Vt::Updater::Models::Impl::Updater>(m_products);
        // The fixture owns the hub, so this pointer has an empty deleter. What holds it must be
        // gone before the hub is, which TearDown sees to.
        std::shared_ptr<Vt::Network::IUdpHub> hub(m_hub.get(), [](Vt::Network::IUdpHub*) {});
        m_devices = std::make_unique<Vt::Updater::Models::Impl::DeviceFactory>(
            Vt::Device::Controllers::ModuleContext{hub}, m_clock.TickSource());
        m_vms = std::make_unique<Vt::Updater::ViewModels::Impl::ViewModelFactory>(*m_devices, m_discovery,
                                                                                  *m_products, *m_updater);
        Vm().Activate();
    }

    Vt::Updater::ViewModels::Impl::UpdaterVm& Vm() { return m_vms->UpdaterVm(); }
    Vt::Updater::ViewModels::Impl::DeviceManagerVm& Chosen() { return m_vms->DeviceManagerVm(); }

    // Finds the view model by the identity of the discovery entry, not by name, and passes over
    // views of another type. The reference lasts only while the unit stays chosen; choosing it
    // again makes a new device.
    DeviceVm& DeviceVmOf(const Unit& unit)
    {
        for (const auto& descriptor : Chosen().ViewDescriptors())
        {
            auto* vm = descriptor.ViewModelAs<DeviceVm>();
            if (vm && vm->Descriptor() == unit.entry)
                return *vm;
        }
        throw std::logic_error("not chosen");
    }

    // The updater device made for the unit.
    std::shared_ptr<Vt::Updater::Models::Impl::Device> DeviceOf(const Unit& unit)
    {
        // Gives the concrete device, through which a test can listen on the transport; the cast
        // yields null for another implementation.
        return std::dynamic_pointer_cast<Vt::Updater::Models::Impl::Device>(DeviceVmOf(unit).Device());
    }

    void Tick(const Unit& unit, bool chosen = true) { Vm().SelectForUpdate(unit.entry, chosen); }

    // One tick of the page's one-second timer.
    void Second()
    {
        // The clock moves first, so that the refresh sees the new second; the other way round the
        // page would poll with the old tick.
        m_clock.Advance(1000);
        Vm().Refresh(m_clock.TickCount());
    }

    // Runs the UI queue until the condition holds, ticking the page's timer every 100 rounds of
    // the queue, as the units answer only what they are asked.
    bool PollUntil(const std::function<bool()>& condition)
    {
        // A condition that already holds returns at once and leaves the clock alone. Otherwise at
        // most 100 seconds pass on the manual clock, which bounds the wait for a unit that never
        // gets there.
        for (int i = 0; i < 100 && !condition(); ++i)
        {
            Second();
            Pump(condition, 100ms);
        }
        return condition();
    }

    bool Pump(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 10s)
    {
        // Pumping does not move the manual clock. A resend or time-out cannot happen in here, so a
        // test can hold a run at a chosen point.
        return m_dispatcher->RunUntil(condition, timeout);
    }

    // Connects the chosen units, shows their panels and waits until each shows the state given.
    void Connect(std::initializer_list<const Unit*> units, UpdatingState state = UpdatingState::Ready)
    {
        // For an idle page the command means connect. It does nothing unless a device is chosen
        // and the directory has been read.
        Vm().CmdUpdate().Execute();
        // The chosen devices' panels appear, as the page shows them.
        for (const auto& descriptor : Chosen().ViewDescriptors())
            descriptor.ViewModelAs<DeviceVm>()->OnViewLoaded();
        // The page is ready as soon as the command has run, while the units still have to answer;
        // hence the polling for each unit. The assertions leave only this function, so callers
        // wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(Vm().State(), UpdaterState::Ready);
        for (const Unit* unit : units)
            ASSERT_TRUE(PollUntil([&] { return DeviceVmOf(*unit).UpdatingState() == state; }))
                << unit->entry->FriendlyName();
    }

    Platform::ManualClock m_clock{1000};
    LocalHttpServer m_server;
    std::deque<Unit> m_units; // references to its units stay valid
    TestSupport::FakeDiscoveryVm m_discovery;
    std::shared_ptr<Vt::Products::ProductManager> m_products;
    std::unique_ptr<Vt::Updater::Models::Impl::Updater> m_updater;
    std::unique_ptr<Vt::Updater::Models::Impl::DeviceFactory> m_devices;
    std::unique_ptr<Vt::Updater::ViewModels::Impl::ViewModelFactory> m_vms;
};

TEST_F(MaintenanceLoopbackTest, ChoosingAgainMakesANewUpdaterDeviceAndDisposesTheOld)
{
    Unit& stage = AddUnit(ProductIds::TarnB, 0xC1, "Stage Left");
    Build();
    Tick(stage);
    ASSERT_EQ(Chosen().Devices().size(), 1u);
    // Held weakly so that the test does not itself keep the device alive; expired() then tells
    // whether anything else does.
    const std::weak_ptr<Vt::Updater::Models::IDevice> first = Chosen().Devices()[0];
    EXPECT_TRUE(stage.entry->IsSelected());

    Tick(stage, false);
    EXPECT_TRUE(first.expired()) << "nothing holds the unchosen device";
    EXPECT_TRUE(Chosen().ViewDescriptors().empty());
    EXPECT_FALSE(stage.entry->IsSelected());

    // Choosing again must not bring the old object back: there is one device in the list and the
    // first is still gone.
    Tick(stage);
    ASSERT_EQ(Chosen().Devices().size(), 1u);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(Chosen().Devices()[0]->FriendlyName(), "Stage Left");
    // The new device is the one that talks to the unit.
    ASSERT_NO_FATAL_FAILURE(Connect({&stage}));
    EXPECT_TRUE(DeviceVmOf(stage).IsAlive());
}

TEST_F(MaintenanceLoopbackTest, TheCommandNeedsAChosenDeviceAndTheDirectory)
{
    // The missing directory has to be in place before Build, which sends the request at once.
    m_server.SetRoute(cDir, LocalHttpServer::Answer("not yet", 404));
    Unit& stage = AddUnit(ProductIds::TarnB, 0xC1, "Stage Left");
    Build(false);
    // Waits until the answer is queued and then handles it. Running the queue too early would find
    // it empty, and the checks below would pass before the failure had been seen.
    ASSERT_TRUE(m_dispatcher->WaitForPending(1, 10s)); // the directory's 404
    m_dispatcher->RunAll();
    EXPECT_FALSE(Vm().CmdUpdate().CanExecute());
    Tick(stage);
    EXPECT_FALSE(Vm().CmdUpdate().CanExecute()) << "a device but no directory";
    // Executing the command while it is not available must change nothing: the page stays idle.
    Vm().CmdUpdate().Execute();
    EXPECT_EQ(Vm().State(), UpdaterState::Idle);
    EXPECT_TRUE(m_log->Contains("Failed to download info from Vantrel website"));

    // The directory's retry after three seconds finds it.
    m_server.SetRoute(cDir, LocalHttpServer::Answer("b1:1:1.0.0:tarnb.dfu\n"));
    // Moves the clock just as far as the retry needs. The route was changed before, or the retry
    // would meet the 404 again.
    m_clock.Advance(3000);
    ASSERT_TRUE(Pump([&] { return m_products->HasInfos(); }));
    // The unit is still chosen from before, so the arrival of the directory alone makes the
    // command available.
    EXPECT_TRUE(Vm().CmdUpdate().CanExecute());
    Tick(stage, false);
    EXPECT_FALSE(Vm().CmdUpdate().CanExecute()) << "the directory but no device";
    Tick(stage);
    EXPECT_TRUE(Vm().CmdUpdate().CanExecute());
}

TEST_F(MaintenanceLoopbackTest, AWrongPasswordShowsPasswordAndTheRightOneReadyAfterTheNextReply)
{
    Unit& stage = AddUnit(ProductIds::TarnB, 0xC1, "Stage Left", "opensesame");
    Build();
    Tick(stage);
    ASSERT_NO_FATAL_FAILURE(Connect({&stage}, UpdatingState::Password));
    auto device = DeviceOf(stage);
    // Counts replies as they arrive on the transport, before the queue has handled them; atomic
    // for that reason.
    std::atomic<int> replies{0};
    auto counted = device->Transport().OnConfig().Subscribe(
        [&](const Vt::Lib::NativeReader&, const Vt::Device::Models::Protocol::Raw::Header&) { ++replies; });

    DeviceVmOf(stage).SetPassword("letmein");
    // Two replies to the wrong password: the first is wholly handled once the second arrives.
    const int before = replies.load();
    // The unit replies only when polled, and each second polls it once, so two seconds are needed
    // for the two replies.
    Second();
    Second();
    ASSERT_TRUE(Pump([&] { return replies.load() >= before + 2; }));
    m_dispatcher->RunAll();
    EXPECT_EQ(DeviceVmOf(stage).UpdatingState(), UpdatingState::Password);

    DeviceVmOf(stage).SetPassword("opensesame");
    // Handles whatever is queued without a new poll. The panel must not turn ready on the password
    // typed, only on the unit's answer to it.
    m_dispatcher->RunAll();
    EXPECT_EQ(DeviceVmOf(stage).UpdatingState(), UpdatingState::Password) << "not before the unit answers";
    Second();
    ASSERT_TRUE(Pump([&] { return DeviceVmOf(stage).UpdatingState() == UpdatingState::Ready; }));
    // Compared as the value made from the password, which is what the unit keeps.
    EXPECT_EQ(stage.sim->PasswordValue(), TestSupport::PasswordValueOf("opensesame"));
    // Neither the right nor the wrong password may appear in any log line of the whole run.
    for (const auto& line : m_log->Lines())
    {
        EXPECT_EQ(line.find("opensesame"), std::string::npos) << line;
        EXPECT_EQ(line.find("letmein"), std::string::npos) << line;
    }
}

TEST_F(MaintenanceLoopbackTest, OneDeviceFailedWhileAnotherStillUpdatesKeepsThePageUpdatingThenFailure)
{
    // The TarnB's first data block is lost: it waits for the page's next second to resend it.
    SimulatedDevice::UpdateBehaviour dropsOne;
    // With the clock at rest the lost block holds this unit in the middle of its update, long
    // enough for the other one to fail.
    dropsOne.dropBlock = 0;
    Unit& stage = AddUnit(ProductIds::TarnB, 0xC1, "Stage Left", {}, dropsOne);
    Unit& booth = AddUnit(ProductIds::TarnA, 0xC3, "Booth"); // its image is damaged
    Build();
    Tick(stage);
    Tick(booth);
    ASSERT_NO_FATAL_FAILURE(Connect({&stage, &booth}));
    std::vector<std::uint32_t> shown;
    // Collects what the panel would show, in order, to check at the end that it never went back
    // and finished at 100.
    auto progress = DeviceVmOf(stage).PropertyChanged().Subscribe(
        [&](std::string_view name)
        {
            if (name == "ProgressPercent")
                shown.push_back(DeviceVmOf(stage).ProgressPercent());
        });

    Vm().CmdUpdate().Execute();
    EXPECT_EQ(Vm().State(), UpdaterState::Updating);
    // The damaged image fails this unit through the queue alone, with no second passed. The other
    // unit then stands at its lost block.
    ASSERT_TRUE(Pump([&] { return DeviceVmOf(booth).UpdatingState() == UpdatingState::Failed; }));
    ASSERT_TRUE(Pump([&] { return stage.sim->UpdateBlocks() == 1; }));
    m_dispatcher->RunAll();
    // Refreshes with the tick unchanged: the page works out its state again, but no second has
    // passed, so the lost block is not resent and the unit stays busy.
    Vm().Refresh(m_clock.TickCount());
    EXPECT_EQ(Vm().State(), UpdaterState::Updating) << "the TarnB is still busy";
    EXPECT_EQ(DeviceVmOf(stage).UpdatingState(), UpdatingState::Updating);
    EXPECT_TRUE(m_log->Contains("Invalid file format for product 174"));
    // The file is refused before the unit is involved, so not even a directory was sent to it.
    EXPECT_TRUE(booth.sim->Received(SimulatedDevice::OpSetUpdate).empty());

    Second(); // resends the lost block
    // A device's own state changes as its reply is handled, while the page's state is worked out
    // on refresh, so the two differ until the next second.
    ASSERT_TRUE(Pump([&] { return DeviceVmOf(stage).UpdatingState() == UpdatingState::Success; }));
    EXPECT_EQ(Vm().State(), UpdaterState::Updating) << "the result waits for the page's timer";
    Second();
    // One failed device is enough for the page to show a failure, although the other one
    // succeeded; the result comes only once no device is busy.
    EXPECT_EQ(Vm().State(), UpdaterState::Failure);
    EXPECT_EQ(DeviceVmOf(booth).UpdatingState(), UpdatingState::Failed);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 100u);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(stage.sim->UpdateSections().size(), 2u);
}

TEST_F(MaintenanceLoopbackTest, CancellingWhileUpdatingFailsThePageAtOnceWithItsBusyDevicesFailed)
{
    SimulatedDevice::UpdateBehaviour dropsOne;
    // Both units lose their first block, so both are sure to be busy when the cancel comes.
    dropsOne.dropBlock = 0;
    Unit& left = AddUnit(ProductIds::TarnB, 0xC1, "Stage Left", {}, dropsOne);
    Unit& right = AddUnit(ProductIds::TarnB, 0xC2, "Stage Right", {}, dropsOne);
    Build();
    Tick(left);
    Tick(right);
    ASSERT_NO_FATAL_FAILURE(Connect({&left, &right}));
    Vm().CmdUpdate().Execute();
    // Waits for both, since either may be first; cancelling earlier could meet a unit that has not
    // been sent any data.
    ASSERT_TRUE(Pump([&] { return left.sim->UpdateBlocks() == 1 && right.sim->UpdateBlocks() == 1; }));
    m_dispatcher->RunAll();
    ASSERT_EQ(DeviceVmOf(left).UpdatingState(), UpdatingState::Updating);

    Vm().CmdUpdate().Execute(); // "Cancel"
    // Checked with neither a pump nor a refresh between: a cancel takes effect within the command
    // and does not wait for the timer.
    EXPECT_EQ(Vm().State(), UpdaterState::Failure);
    EXPECT_EQ(DeviceVmOf(left).UpdatingState(), UpdatingState::Failed);
    EXPECT_EQ(DeviceVmOf(right).UpdatingState(), UpdatingState::Failed);
    EXPECT_TRUE(m_log->Contains("Update cancelled"));
    // Nothing more goes to the units: no block is resent at the next seconds.
    const std::size_t sent = left.sim->CountReceived(SimulatedDevice::OpSetUpdate);
    Second();
    Second();
    EXPECT_EQ(Vm().State(), UpdaterState::Failure);
    EXPECT_EQ(left.sim->CountReceived(SimulatedDevice::OpSetUpdate), sent);

    // "OK": disconnected, the list again, the choice kept.
    Vm().CmdUpdate().Execute();
    // Leaving the result drops the connections but not the choice, so the same two units can be
    // connected again without being chosen anew.
    EXPECT_EQ(Vm().State(), UpdaterState::Idle);
    EXPECT_EQ(Vm().ViewDescriptor().viewType, static_cast<std::int32_t>(ViewType::DeviceSelector));
    EXPECT_TRUE(left.entry->IsSelected());
    EXPECT_EQ(Chosen().Devices().size(), 2u);
    EXPECT_FALSE(Chosen().IsConnected());
}

TEST_F(MaintenanceLoopbackTest, ARunWhoseDirectoryCannotBeReadAgainArmsNoDeviceWhichShowsItsConnection)
{
    Unit& stage = AddUnit(ProductIds::TarnB, 0xC1, "Stage Left");
    Build();
    Tick(stage);
    ASSERT_NO_FATAL_FAILURE(Connect({&stage}));
    // The directory is taken away after connecting. Starting a run reads it again and does not
    // rely on the copy from Build, so this failure meets the run and not the connection.
    m_server.SetRoute(cDir, LocalHttpServer::Answer("gone", 404));

    Vm().CmdUpdate().Execute();
    EXPECT_EQ(Vm().State(), UpdaterState::Updating);
    // The failed download is handled through the queue. The page still says Updating until the
    // refresh that follows.
    ASSERT_TRUE(Pump([&] { return m_log->Contains("Update cancelled"); }));
    EXPECT_TRUE(m_log->Contains("Failed to update product directory from Vantrel website"));
    Second();
    EXPECT_EQ(Vm().State(), UpdaterState::Failure);
    // A device shows Failed only if it took part in the run. This one was not armed, so its panel
    // returns to the state of its connection while the page as a whole shows the failure.
    EXPECT_EQ(DeviceVmOf(stage).UpdatingState(), UpdatingState::Ready) << "never armed: its connection again";
    EXPECT_TRUE(stage.sim->Received(SimulatedDevice::OpSetUpdate).empty());
}

} // namespace
