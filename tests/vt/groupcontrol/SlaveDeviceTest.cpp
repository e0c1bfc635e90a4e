// A slave's state follows its device model's events on the UI thread, and its update state the
// result of each apply.
#include "vt/groupcontrol/models/impl/SlaveDevice.h"
#include "support/FakeBareDevice.h"
#include "support/UiThreadFixture.h"
#include "vt/device/models/impl/Preset.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{

using TestSupport::FakeBareDevice;
using Vt::Device::Models::ConnectionState;
using Vt::Device::Models::DeviceEvents;
using Vt::GroupControl::Models::SlaveDeviceState;
using Vt::GroupControl::Models::SlaveUpdateState;
using Vt::GroupControl::Models::Impl::SlaveDevice;

// The tests put one SlaveDevice on a fake bare device and play the device's part themselves: they
// set its fields, raise its events and end its applies. The slave turns these into two separate
// states, one for the device and one for the last update, and announces both through callbacks
// that the fixture records in order. Events raised on the test's own thread take effect at once,
// while those of another thread wait for the dispatcher. A pending apply has to end with the
// slave, whether it is stopped or destroyed.
class SlaveDeviceTest : public TestSupport::UiThreadFixture
{
protected:
    SlaveDeviceTest()
    {
        // Each callback reads the state back from the slave, so the record also proves that the
        // new state is set before it is announced.
        slave.SetOnDeviceStateChanged([this] { states.push_back(slave.DeviceState()); });
        slave.SetOnUpdateStateChanged([this] { updates.push_back(slave.UpdateState()); });
    }

    // The slave goes first: its last callbacks still find what they record into.
    std::vector<SlaveDeviceState> states;
    std::vector<SlaveUpdateState> updates;
    // Shared with the slave, so a test can still steer and inspect the device after the slave has
    // stopped.
    std::shared_ptr<FakeBareDevice> device = std::make_shared<FakeBareDevice>(0xB1, "Booth 1");
    SlaveDevice slave{device};
    std::shared_ptr<Vt::Device::Models::IPreset> preset = std::make_shared<Vt::Device::Models::Impl::Preset>(
        "_M_", std::vector<std::uint8_t>{1, 0, 1, 0, 9, 9, 9, 9});
};

TEST_F(SlaveDeviceTest, StartingShowsAliveAndStartsTheDeviceStoppingShowsNone)
{
    EXPECT_EQ(slave.DeviceState(), SlaveDeviceState::None);
    EXPECT_EQ(slave.DanteId(), 0xB1u);
    slave.Start();
    EXPECT_EQ(slave.DeviceState(), SlaveDeviceState::Alive);
    EXPECT_TRUE(device->running);
    // No password and no wish for exclusive access reach a slave's device.
    EXPECT_TRUE(device->passwords.empty());
    EXPECT_TRUE(device->exclusiveWishes.empty());
    slave.Stop();
    EXPECT_FALSE(device->running);
    // Exactly two notices: the stop announces None itself, without an event of the device.
    EXPECT_EQ(states, (std::vector<SlaveDeviceState>{SlaveDeviceState::Alive, SlaveDeviceState::None}));
}

TEST_F(SlaveDeviceTest, TheConnectionStateAndTheAliveFlagGiveTheState)
{
    slave.Start();
    struct Case
    {
        ConnectionState connection;
        bool alive;
        DeviceEvents event;
        SlaveDeviceState expected;
    };
    // The order matters: all cases run on one slave, and each starts from the state the one before
    // left. The first raises Connection with the alive flag set and still expects Connected,
    // because it takes an Alive event to reach Alive. The last raises an event that concerns
    // neither, so Connected from the case before stays although the flag is set again.
    const Case cases[] = {
        {ConnectionState::Connected, true, DeviceEvents::Connection, SlaveDeviceState::Connected},
        {ConnectionState::Connected, true, DeviceEvents::Alive, SlaveDeviceState::Alive},
        {ConnectionState::Locked, true, DeviceEvents::Connection, SlaveDeviceState::Locked},
        // Alive does not lift a refusal of access.
        {ConnectionState::Locked, true, DeviceEvents::Alive, SlaveDeviceState::Locked},
        {ConnectionState::BadPassword, true, DeviceEvents::Connection, SlaveDeviceState::BadPassword},
        {ConnectionState::Disconnected, true, DeviceEvents::Connection, SlaveDeviceState::Disconnected},
        {ConnectionState::Connected, true, DeviceEvents::Alive, SlaveDeviceState::Alive},
        // Silent: back to what the connection state says.
        {ConnectionState::Connected, false, DeviceEvents::Alive, SlaveDeviceState::Connected},
        {ConnectionState::Connected, true, DeviceEvents::MulticastEp, SlaveDeviceState::Connected},
    };
    for (const Case& c : cases)
    {
        // Both fields are set before the event, which carries no values: the slave reads them from
        // the device while handling it.
        device->connectionState = c.connection;
        device->isAlive = c.alive;
        device->Raise(c.event);
        EXPECT_EQ(slave.DeviceState(), c.expected)
            << static_cast<int>(c.connection) << " " << c.alive << " " << static_cast<int>(c.event);
    }
}

TEST_F(SlaveDeviceTest, AnEventOfTheNetworkThreadIsHandledOnTheUiThreadAndNotAfterTheStop)
{
    slave.Start();
    device->connectionState = ConnectionState::Locked;
    std::thread network([&] { device->Raise(DeviceEvents::Connection); });
    network.join();
    // The event has been raised, but it waits in the dispatcher, so the state is still the one
    // from the start.
    EXPECT_EQ(slave.DeviceState(), SlaveDeviceState::Alive);
    m_dispatcher->RunAll();
    EXPECT_EQ(slave.DeviceState(), SlaveDeviceState::Locked);

    std::thread late([&] { device->Raise(DeviceEvents::Connection); });
    late.join();
    // The event is queued before the stop and run after it. The device still says Locked, so a
    // handler that ignored the stop would turn None into Locked.
    slave.Stop();
    m_dispatcher->RunAll();
    EXPECT_EQ(slave.DeviceState(), SlaveDeviceState::None);
}

TEST_F(SlaveDeviceTest, AnApplyTakesEveryPartAndItsResultBecomesTheUpdateState)
{
    slave.Start();
    auto first = slave.ApplyPresetSet(preset);
    ASSERT_EQ(device->applied.size(), 1u);
    // All 32 bits set with zero parts named: the whole preset is applied, not a choice of parts.
    EXPECT_EQ(device->applied[0].selection, 0xFFFFFFFFu);
    EXPECT_EQ(device->applied[0].numParts, 0);
    EXPECT_FALSE(first.IsCompleted());
    device->EndApply(true);
    EXPECT_TRUE(first.Result());
    EXPECT_EQ(slave.UpdateState(), SlaveUpdateState::Ok);

    auto second = slave.ApplyPresetSet(preset);
    device->EndApply(false);
    EXPECT_FALSE(second.Result());
    // The second call clears what is already None and is recorded as well, which gives four
    // entries from two applies and two clears.
    slave.ClearUpdateState();
    slave.ClearUpdateState();
    // Every setting is announced, changed or not.
    EXPECT_EQ(updates, (std::vector<SlaveUpdateState>{SlaveUpdateState::Ok, SlaveUpdateState::Failed,
                                                      SlaveUpdateState::None, SlaveUpdateState::None}));
}

TEST_F(SlaveDeviceTest, AnApplyPendingWhenTheSlaveStopsOrGoesEndsAsFailed)
{
    slave.Start();
    auto stopped = slave.ApplyPresetSet(preset);
    slave.Stop();
    ASSERT_TRUE(stopped.IsCompleted());
    EXPECT_FALSE(stopped.Result());
    // The stop resets the device state but not the update state, which keeps the failure of the
    // apply it cut off.
    EXPECT_EQ(slave.UpdateState(), SlaveUpdateState::Failed);

    // Held by pointer so that it can be destroyed while its apply is pending. The task is used
    // after that, so its result may not depend on the slave.
    auto gone = std::make_unique<SlaveDevice>(std::make_shared<FakeBareDevice>(0xB2, "Booth 2"));
    gone->Start();
    auto pending = gone->ApplyPresetSet(preset);
    gone.reset();
    ASSERT_TRUE(pending.IsCompleted());
    EXPECT_FALSE(pending.Result());
}

TEST_F(SlaveDeviceTest, AnErrorOfTheApplyEndsItWithoutAnUpdateState)
{
    // An error is not a result: it comes out of Result as an exception, and no update state is set
    // or announced. Compare the refusal in the next test.
    device->applyError = "bad preset";
    auto apply = slave.ApplyPresetSet(preset);
    ASSERT_TRUE(apply.IsCompleted());
    EXPECT_THROW(apply.Result(), std::runtime_error);
    EXPECT_EQ(slave.UpdateState(), SlaveUpdateState::None);
    EXPECT_TRUE(updates.empty());
}

TEST_F(SlaveDeviceTest, APresetTheSlaveRefusesIsAFailedUpdate)
{
    // The device declines the preset without an error, so the apply returns false and counts as
    // Failed, just like one that ended badly. It is over at once, with no EndApply.
    device->refusal = "This preset was made on a TarnD with other firmware";
    auto apply = slave.ApplyPresetSet(preset);
    ASSERT_TRUE(apply.IsCompleted());
    EXPECT_FALSE(apply.Result());
    EXPECT_EQ(slave.UpdateState(), SlaveUpdateState::Failed);
}

} // namespace
