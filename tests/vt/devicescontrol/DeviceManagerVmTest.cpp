// The device manager: openings, closings and polls one after the other, one controller per
// device, deselection closes, and a device that cannot be opened is deselected again.
#include "vt/devicescontrol/viewmodels/impl/DeviceManagerVm.h"

#include "support/FakeDeviceFactory.h"
#include "support/RecordingLog.h"
#include "vt/lib/Logger.h"

#include <gtest/gtest.h>

namespace
{

using TestSupport::FakeDeviceDescriptor;
using Vt::DevicesControl::ViewModels::Impl::DeviceManagerVm;
using Strings = std::vector<std::string>;

// The manager is built on the factory and refers to it, so the factory has to be declared first:
// it is then constructed before the manager and destroyed after it. GoogleTest builds a new
// fixture for each test, so the factory's log, its switches and the list of open devices start
// afresh.
struct DeviceManagerVmTest : ::testing::Test
{
    // Every call makes a new descriptor object, even for an id used before. A test that wants the
    // same object twice has to keep the returned pointer.
    std::shared_ptr<FakeDeviceDescriptor> Device(std::uint64_t id, const std::string& name,
                                                 std::uint32_t product = 174)
    {
        return std::make_shared<FakeDeviceDescriptor>(id, name, product);
    }
    std::size_t Panels() const { return manager.ViewSources().Count(); }

    TestSupport::FakeDeviceFactory factory;
    DeviceManagerVm manager{factory};
};

TEST_F(DeviceManagerVmTest, TwoQuickOpensOfOneDeviceOpenItOnce)
{
    // With hold set, creating a module stays pending until CompleteNext. This lets the second call
    // arrive while the first is still under way.
    factory.hold = true;
    auto a = Device(1, "A");
    auto first = manager.OpenDevice(a);
    auto second = manager.OpenDevice(a);
    // The device counts as selected as soon as its opening is under way, before its module exists.
    EXPECT_TRUE(a->IsSelected());
    factory.CompleteNext();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    // Both tasks finish on the single CompleteNext, and the log holds one creation for the two
    // calls.
    EXPECT_EQ(factory.log, (Strings{"create A"}));
    EXPECT_EQ(Panels(), 1u);

    // A different descriptor object with the same id 1 still counts as the open device, so the
    // panel count stays at 1.
    manager.OpenDevice(Device(1, "A again")).Result();
    EXPECT_EQ(Panels(), 1u);
}

TEST_F(DeviceManagerVmTest, ADeviceWithoutModuleIsDeselectedAndShowsNoPanel)
{
    auto unknown = Device(7, "Unknown", 176);
    Strings changes;
    // The subscription object is kept in a local because the callback is to stay registered during
    // the opening.
    auto watch =
        unknown->PropertyChanged().Subscribe([&](std::string_view name) { changes.emplace_back(name); });
    manager.OpenDevice(unknown).Result();
    EXPECT_FALSE(unknown->IsSelected());
    // One announcement is expected for the whole attempt, not a pair for selecting and
    // deselecting.
    EXPECT_EQ(changes, (Strings{"IsSelected"}));
    EXPECT_EQ(Panels(), 0u);
    EXPECT_EQ(manager.LastOpenFailure(),
              "Unknown cannot be opened: this version has no panel for its product devices");
}

TEST_F(DeviceManagerVmTest, DevicesAppearInTheOrderTheirOpeningBegan)
{
    factory.hold = true;
    auto a = Device(1, "A");
    auto b = Device(2, "B");
    // B is opened before A although its id is higher, so an order by id or by name would fail the
    // check at the end.
    manager.OpenDevice(b);
    manager.OpenDevice(a);
    // The second opening has not even started while the first waits for its module.
    EXPECT_EQ(factory.log, (Strings{"create B"}));
    // Each call releases one held creation. The first finishes B and lets A's opening start, which
    // gives the second call something to complete.
    factory.CompleteNext();
    factory.CompleteNext();
    ASSERT_EQ(Panels(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<Vt::Device::Controllers::IController>(manager.ViewSources().At(0))
                  ->DeviceDescriptor(),
              b);
}

TEST_F(DeviceManagerVmTest, APollDuringAnOpeningWaitsAndThenPollsThatDeviceToo)
{
    // A is opened before hold is set, so it is already open when B's opening is held back.
    manager.OpenDevice(Device(1, "A")).Result();
    factory.hold = true;
    auto opening = manager.OpenDevice(Device(2, "B"));
    auto poll = manager.Refresh(5000);
    EXPECT_FALSE(poll.IsCompleted());
    factory.CompleteNext();
    EXPECT_TRUE(opening.IsCompleted());
    EXPECT_TRUE(poll.IsCompleted());
    // The poll was asked for while only A was open, yet it reaches B as well: the devices to poll
    // are determined when the poll runs. Both get the same time, 5000.
    EXPECT_EQ(factory.log, (Strings{"create A", "create B", "poll A 5000", "poll B 5000"}));
}

TEST_F(DeviceManagerVmTest, DeselectingClosesTheDeviceAndRemovesItsPanel)
{
    auto a = Device(1, "A");
    auto b = Device(2, "B");
    manager.OpenDevice(a).Result();
    manager.OpenDevice(b).Result();
    // The test makes no call to the manager here; the manager reacts to the descriptor's own
    // change. Closing comes before disposing.
    a->Deselect();
    EXPECT_EQ(factory.log, (Strings{"create A", "create B", "close A", "dispose A"}));
    EXPECT_EQ(Panels(), 1u);
    // No longer watched: selecting and deselecting again does nothing here.
    a->Select();
    a->Deselect();
    // Still the four entries from above, so there was neither a new creation nor a second close.
    EXPECT_EQ(factory.log.size(), 4u);
}

TEST_F(DeviceManagerVmTest, CloseAllWaitsForAnOpeningAndClosesThatDeviceToo)
{
    auto a = Device(1, "A");
    auto b = Device(2, "B");
    manager.OpenDevice(a).Result();
    factory.hold = true;
    manager.OpenDevice(b);
    auto closing = manager.CloseAllDevices();
    EXPECT_FALSE(closing.IsCompleted());
    factory.CompleteNext();
    EXPECT_TRUE(closing.IsCompleted());
    EXPECT_EQ(Panels(), 0u);
    EXPECT_FALSE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    // The devices are closed in the order they were opened, and each one is disposed before the
    // next is closed.
    EXPECT_EQ(factory.log, (Strings{"create A", "create B", "close A", "dispose A", "close B", "dispose B"}));
}

TEST_F(DeviceManagerVmTest, AFailedOpeningIsLoggedAndDeselectedAndTheNextOneWorks)
{
    // The logger is shared by the whole process, so the recording log attached here is taken off
    // again by ResetForTesting at the end.
    auto log = std::make_shared<TestSupport::RecordingLog>();
    Vt::Lib::Logger::Attach(log);
    auto a = Device(1, "A");
    factory.failing = true;
    auto opening = manager.OpenDevice(a);
    ASSERT_TRUE(opening.IsCompleted());
    // The failure does not come out of the task. It is reported through the log, LastOpenFailure
    // and the deselected device.
    EXPECT_NO_THROW(opening.Result());
    EXPECT_FALSE(a->IsSelected());
    EXPECT_EQ(Panels(), 0u);
    EXPECT_EQ(log->Lines(), (Strings{"A could not be opened (module failed)"}));
    EXPECT_EQ(manager.LastOpenFailure(), "A could not be opened (module failed)");

    factory.failing = false;
    manager.OpenDevice(a).Result();
    EXPECT_EQ(Panels(), 1u);
    // A successful opening clears the text of the earlier failure.
    EXPECT_EQ(manager.LastOpenFailure(), "");
    Vt::Lib::Logger::ResetForTesting();
}

TEST_F(DeviceManagerVmTest, ADeviceDeselectedWhileOpeningIsClosedAgain)
{
    factory.hold = true;
    auto a = Device(1, "A");
    auto opening = manager.OpenDevice(a);
    // The module is still being created here, so there is no open device to close yet.
    a->Deselect();
    factory.CompleteNext();
    EXPECT_TRUE(opening.IsCompleted());
    EXPECT_EQ(Panels(), 0u);
    // The creation is not abandoned: the module is finished first, and then closed and disposed
    // like one that had been open.
    EXPECT_EQ(factory.log, (Strings{"create A", "close A", "dispose A"}));
}

TEST_F(DeviceManagerVmTest, AfterDisposalNothingIsOpenedOrPolled)
{
    manager.Dispose();
    // The calls after disposal still return tasks that complete without an error, so callers need
    // no check of their own.
    manager.OpenDevice(Device(1, "A")).Result();
    manager.Refresh(1).Result();
    manager.CloseAllDevices().Result();
    EXPECT_TRUE(factory.log.empty());
}

} // namespace
