// The group control page's device manager over fake controllers and fake bare devices: one
// master at a time, one slave per device, products never mixed, and every update run ends.
#include "GroupFixture.h"
#include "support/PropertyLog.h"
#include "vt/groupcontrol/viewmodels/impl/DeviceVm.h"

#include <gtest/gtest.h>

namespace
{

using GroupTest::cTarnA;
using GroupTest::cTarnB;
using Vt::GroupControl::Models::SlaveDeviceState;
using Vt::GroupControl::Models::SlaveUpdateState;

// The tests drive the manager through three rows of product cTarnA, made in SetUp: rows 0, 1 and 2
// stand for 0xA1, 0xA2 and 0xA3. A row becomes a slave by its tick and the master through
// OpenMasterDevice, and UpdateSlaves then carries the master's preset to the slaves. Nothing
// finishes on its own where timing matters: a test ends an apply with EndApply, or a held
// controller creation with CompleteNext. Results are read back from the manager, the rows, the
// bare devices and the factory's log, whose lines are the record of what was created, closed and
// polled.
class DeviceManagerVmTest : public GroupTest::GroupFixture
{
protected:
    void SetUp() override
    {
        GroupFixture::SetUp();
        Found(0xA1, "Master");
        Found(0xA2, "Booth 1");
        Found(0xA3, "Booth 2");
        Build();
        // The rows depend on the chosen product. The selector starts on the first one of the
        // table, which lists none of these devices.
        Selector().SetProductId(cTarnA);
        // A fatal failure in SetUp keeps the test body from running, so no test asks for a row
        // that is not there.
        ASSERT_EQ(Selector().FilteredDevices().Count(), 3u);
    }

    // Counts the controllers asked for so far. rfind with position 0 matches at the start of a
    // line only, so a "create " further along does not count. The log is not cleared, so the
    // number is a running total.
    int Created() const
    {
        return static_cast<int>(std::count_if(factory.log.begin(), factory.log.end(),
                                              [](const std::string& line)
                                              { return line.rfind("create ", 0) == 0; }));
    }
};

TEST_F(DeviceManagerVmTest, ARowTickedAsSlaveAndThenChosenAsMasterClosesItsSlave)
{
    Row(0)->SetIsSlave(true);
    Row(1)->SetIsSlave(true);
    EXPECT_EQ(Manager().NumSelectedSlaves(), 2u);
    EXPECT_EQ(Row(0)->SlaveDeviceState(), SlaveDeviceState::Alive);

    // Row 0 cannot be master and slave at once: its slave is closed on the way, so the two slaves
    // become one.
    OpenMaster(0);
    EXPECT_FALSE(Row(0)->IsSlave());
    EXPECT_EQ(Row(0)->SlaveDeviceState(), SlaveDeviceState::None);
    // The fixture's map keeps the bare device alive after its slave is gone, so its state can
    // still be read.
    EXPECT_FALSE(DeviceOf(0xA1).running);
    EXPECT_EQ(Manager().NumSelectedSlaves(), 1u);
    EXPECT_TRUE(Manager().IsMasterOpen());
    EXPECT_TRUE(Row(0)->DeviceDescriptor()->IsSelected());
    EXPECT_EQ(Manager().MasterDeviceViewSource(), Manager().MasterController().get());
}

TEST_F(DeviceManagerVmTest, TheSameMasterAgainReopensNothingAndAnotherReplacesIt)
{
    // Attached before the first choice, so the counts below are totals over both calls for row 0.
    // The repeated choice adds no creation and no notice of a new view source.
    TestSupport::PropertyLog changes(Manager());
    OpenMaster(0);
    OpenMaster(0);
    EXPECT_EQ(Created(), 1);
    EXPECT_EQ(changes.Count("MasterDeviceViewSource"), 1u);
    EXPECT_EQ(changes.Count("ShowUpdateStatus"), 2u);

    OpenMaster(1);
    EXPECT_EQ(Created(), 2);
    EXPECT_FALSE(Row(0)->DeviceDescriptor()->IsSelected());
    EXPECT_TRUE(Row(1)->DeviceDescriptor()->IsSelected());
    // The log names the closed controller by its device's friendly name, here "Master" of row 0.
    EXPECT_NE(std::find(factory.log.begin(), factory.log.end(), "close Master"), factory.log.end());
    EXPECT_EQ(Manager().MasterController()->DeviceDescriptor()->DanteId(), 0xA2u);

    // Deselecting the master closes it and the page shows its default again.
    dynamic_cast<TestSupport::FakeDeviceDescriptor&>(*Row(1)->DeviceDescriptor()).Deselect();
    EXPECT_FALSE(Manager().IsMasterOpen());
    EXPECT_EQ(Manager().MasterDeviceViewSource(), nullptr);
}

TEST_F(DeviceManagerVmTest, AnUpdateWithoutMasterOrWithoutSlaveOnlyClearsTheStatus)
{
    Row(1)->SetIsSlave(true);
    auto noMaster = Manager().UpdateSlaves();
    ASSERT_TRUE(noMaster.IsCompleted());
    EXPECT_FALSE(Manager().ShowUpdateStatus());
    EXPECT_TRUE(DeviceOf(0xA2).applied.empty());

    // Unticked before the master opens, so the second half has the opposite lack: a master and
    // zero slaves.
    Row(1)->SetIsSlave(false);
    OpenMaster(0);
    auto noSlave = Manager().UpdateSlaves();
    ASSERT_TRUE(noSlave.IsCompleted());
    EXPECT_FALSE(Manager().ShowUpdateStatus());
    // With no slave to receive it, the preset is not even asked of the master.
    EXPECT_EQ(std::count(factory.log.begin(), factory.log.end(), "preset _M_"), 0);
}

TEST_F(DeviceManagerVmTest, AnUpdateBeforeTheMastersReportsAreInSendsNothingAndSaysSoUntilTheyAre)
{
    OpenMaster(0);
    auto& master = dynamic_cast<TestSupport::FakeController&>(*Manager().MasterController());
    // Set after the opening, because the controller to change exists only from then on.
    master.stateRead = false;
    Row(1)->SetIsSlave(true);
    TestSupport::PropertyLog changes(Manager());
    auto run = Manager().UpdateSlaves();
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(Manager().IsMasterUnread());
    EXPECT_FALSE(Manager().ShowUpdateStatus());
    // ShowUpdateStatus is announced although its value stays false: the notice makes the page read
    // the status text again, which now depends on IsMasterUnread.
    EXPECT_EQ(changes.Count("ShowUpdateStatus"), 1u);
    EXPECT_TRUE(DeviceOf(0xA2).applied.empty());

    // A poll that finds the reports still missing keeps the text; the one that finds them read
    // takes it away.
    Selector().Refresh(5000);
    EXPECT_TRUE(Manager().IsMasterUnread());
    master.stateRead = true;
    Selector().Refresh(6000);
    EXPECT_FALSE(Manager().IsMasterUnread());
    // Two in all: the one of the refused update, and one more once the reports are read.
    EXPECT_EQ(changes.Count("ShowUpdateStatus"), 2u);

    // Any change of the slaves takes it away too.
    master.stateRead = false;
    // The returned task can be dropped: with the reports missing the run has already ended when
    // the call returns, as above.
    Manager().UpdateSlaves();
    ASSERT_TRUE(Manager().IsMasterUnread());
    Row(2)->SetIsSlave(true);
    EXPECT_FALSE(Manager().IsMasterUnread());
}

TEST_F(DeviceManagerVmTest, ASecondSlaveForOneDeviceIsRefused)
{
    Row(1)->SetIsSlave(true);
    std::shared_ptr<Vt::GroupControl::Models::ISlaveDevice> slave;
    // Called directly, since ticking a row that is ticked already would not show the manager's own
    // refusal. The slave pointer stays null and the first slave stays open.
    EXPECT_FALSE(Manager().OpenSlaveDevice(*Row(1), slave, {}, {}));
    EXPECT_EQ(slave, nullptr);
    EXPECT_EQ(Manager().NumSelectedSlaves(), 1u);
}

TEST_F(DeviceManagerVmTest, AnUpdateAppliesTheMastersPresetToEverySlaveAndCountsWhatArrived)
{
    OpenMaster(0);
    Row(1)->SetIsSlave(true);
    Row(2)->SetIsSlave(true);
    auto run = Manager().UpdateSlaves();
    // The preset is taken from the master once per run, not once per slave.
    EXPECT_EQ(std::count(factory.log.begin(), factory.log.end(), "preset _M_"), 1);
    // Both at once: neither waits for the other.
    ASSERT_EQ(DeviceOf(0xA2).PendingApplies(), 1u);
    ASSERT_EQ(DeviceOf(0xA3).PendingApplies(), 1u);
    EXPECT_EQ(DeviceOf(0xA2).applied[0].name, "_M_");

    // Ended in the reverse order of the rows: each row shows its own result as it arrives, while
    // the run goes on waiting for 0xA2.
    DeviceOf(0xA3).EndApply(false);
    EXPECT_EQ(Row(2)->SlaveUpdateState(), SlaveUpdateState::Failed);
    EXPECT_EQ(Row(1)->SlaveUpdateState(), SlaveUpdateState::None);
    EXPECT_FALSE(run.IsCompleted());
    DeviceOf(0xA2).EndApply(true);
    ASSERT_TRUE(run.IsCompleted());
    // Result would throw an error the run ended with, which IsCompleted alone does not reveal.
    run.Result();
    EXPECT_EQ(Row(1)->SlaveUpdateState(), SlaveUpdateState::Ok);
    EXPECT_TRUE(Manager().ShowUpdateStatus());
    // Only successes count: of two slaves one failed, so the number is 1.
    EXPECT_EQ(Manager().NumUpdatedSlaves(), 1u);

    // Closing the master clears the marks; the status stays.
    dynamic_cast<TestSupport::FakeDeviceDescriptor&>(*Row(0)->DeviceDescriptor()).Deselect();
    EXPECT_EQ(Row(1)->SlaveUpdateState(), SlaveUpdateState::None);
    EXPECT_TRUE(Manager().ShowUpdateStatus());
}

TEST_F(DeviceManagerVmTest, ASlaveClosedDuringItsApplyEndsTheRunWithFailedForIt)
{
    OpenMaster(0);
    Row(1)->SetIsSlave(true);
    Row(2)->SetIsSlave(true);
    auto run = Manager().UpdateSlaves();
    DeviceOf(0xA2).EndApply(true);
    // 0xA3 never gets an EndApply here. Closing its slave must end the pending apply, or the run
    // would wait for ever.
    Row(2)->SetIsSlave(false);
    ASSERT_TRUE(run.IsCompleted());
    run.Result();
    EXPECT_EQ(Manager().NumUpdatedSlaves(), 1u);
    EXPECT_EQ(Manager().NumSelectedSlaves(), 1u);
    // The row has no slave any more, so it shows None and not the failure the run counted.
    EXPECT_EQ(Row(2)->SlaveUpdateState(), SlaveUpdateState::None);
}

TEST_F(DeviceManagerVmTest, LeavingThePageEndsARunningUpdate)
{
    OpenMaster(0);
    Row(1)->SetIsSlave(true);
    auto run = Manager().UpdateSlaves();
    Selector().Deactivate();
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_FALSE(Manager().IsMasterOpen());
    EXPECT_EQ(Manager().NumSelectedSlaves(), 0u);

    // Gone with a run still waiting: it ends, and touches nothing of the page.
    Row(1)->SetIsSlave(true);
    OpenMaster(0);
    auto orphan = Manager().UpdateSlaves();
    // Destroys the selector and the manager while the apply to 0xA2 is pending. The task outlives
    // them and must still end. Manager(), Selector() and Row() go through vms and may not be used
    // after this.
    vms.reset();
    EXPECT_TRUE(orphan.IsCompleted());
}

TEST_F(DeviceManagerVmTest, TwoQuickMasterChoicesLeaveOneControllerOpen)
{
    // The factory now keeps each creation in its pending list until CompleteNext. OpenMaster
    // cannot be used meanwhile, as it asserts that the opening is complete on return.
    factory.hold = true;
    auto first = Manager().OpenMasterDevice(Row(0));
    auto second = Manager().OpenMasterDevice(Row(1));
    ASSERT_EQ(factory.pending.size(), 1u); // the second waits for the first
    factory.CompleteNext();
    EXPECT_TRUE(first.IsCompleted());
    // Ending the first opening lets the second one ask for its controller, so the list holds one
    // entry again, this time for row 1.
    ASSERT_EQ(factory.pending.size(), 1u);
    factory.CompleteNext();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(Manager().MasterController()->DeviceDescriptor()->DanteId(), 0xA2u);
    EXPECT_FALSE(Row(0)->DeviceDescriptor()->IsSelected());
    EXPECT_NE(std::find(factory.log.begin(), factory.log.end(), "close Master"), factory.log.end());

    // A choice deselected while its controller is being made: the controller is closed.
    auto third = Manager().OpenMasterDevice(Row(2));
    // Runs while the controller of row 2 is still pending. When it arrives its row is no longer
    // chosen, so it must be closed instead of becoming the master.
    Selector().CloseAllDevices();
    factory.CompleteNext();
    ASSERT_TRUE(third.IsCompleted());
    EXPECT_FALSE(Manager().IsMasterOpen());
    EXPECT_FALSE(Row(2)->DeviceDescriptor()->IsSelected());
    EXPECT_NE(std::find(factory.log.begin(), factory.log.end(), "close Booth 2"), factory.log.end());
}

TEST_F(DeviceManagerVmTest, AMasterThatCannotBeOpenedLeavesItsRowUnchosen)
{
    // The factory has no controller for this product. That is no error: OpenMaster calls Result,
    // and it does not throw.
    factory.productWithoutModule = cTarnA;
    OpenMaster(0);
    EXPECT_FALSE(Manager().IsMasterOpen());
    EXPECT_FALSE(Row(0)->DeviceDescriptor()->IsSelected());

    factory.failing = true;
    // Called directly because the error comes out of Result, where OpenMaster would let it leave
    // the test.
    auto failing = Manager().OpenMasterDevice(Row(1));
    ASSERT_TRUE(failing.IsCompleted());
    EXPECT_THROW(failing.Result(), std::runtime_error);
    EXPECT_FALSE(Row(1)->DeviceDescriptor()->IsSelected());
    // The next choice is not held up by the failed one.
    factory.failing = false;
    factory.productWithoutModule = 0;
    OpenMaster(2);
    EXPECT_TRUE(Manager().IsMasterOpen());
}

TEST_F(DeviceManagerVmTest, ASlaveOfAnotherProductIsRefusedAndNeverUpdated)
{
    auto foreign = Found(0xB1, "Other", cTarnB);
    // The test's discovery lists every product; the rows follow it.
    ASSERT_EQ(Selector().FilteredDevices().Count(), 3u);
    // The list shows cTarnA only, so the row for the foreign device is made by hand with the same
    // manager.
    auto row = std::make_shared<Vt::GroupControl::ViewModels::Impl::DeviceVm>(foreign, Manager());
    row->SetIsSlave(true); // no master yet: opened
    ASSERT_TRUE(row->IsSlave());
    OpenMaster(0);
    Row(1)->SetIsSlave(true);

    // Not reported to discovery, so the product info that Found would set has to be set here.
    auto late = std::make_shared<TestSupport::FakeDeviceDescriptor>(0xB2, "Other 2", cTarnB);
    late->m_productInfo = GroupTest::Product(cTarnB);
    auto lateRow = std::make_shared<Vt::GroupControl::ViewModels::Impl::DeviceVm>(late, Manager());
    lateRow->SetIsSlave(true);
    EXPECT_FALSE(lateRow->IsSlave());
    EXPECT_FALSE(late->IsProtected());

    auto run = Manager().UpdateSlaves();
    EXPECT_TRUE(DeviceOf(0xB1).applied.empty());
    // Marked as failed without an apply, so the run waits for 0xA2 alone and counts 1 of the two
    // slaves.
    EXPECT_EQ(row->SlaveUpdateState(), SlaveUpdateState::Failed);
    DeviceOf(0xA2).EndApply(true);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(Manager().NumUpdatedSlaves(), 1u);
    // The row is in no list of the page, so its slave is closed by hand before the row goes.
    row->SetIsSlave(false);
}

TEST_F(DeviceManagerVmTest, ARefreshPollsDiscoveryTheMasterAndEverySlave)
{
    OpenMaster(0);
    Row(2)->SetIsSlave(true);
    Row(1)->SetIsSlave(true);
    Selector().Refresh(5000);
    EXPECT_EQ(discovery.calls.back(), "refresh 5000");
    EXPECT_EQ(factory.log.back(), "poll Master 5000");
    // The whole vector is compared, so one refresh gives exactly one poll, and opening the slave
    // gave none.
    EXPECT_EQ(DeviceOf(0xA2).polls, std::vector<std::uint32_t>{5000});
    EXPECT_EQ(DeviceOf(0xA3).polls, std::vector<std::uint32_t>{5000});
}

} // namespace
