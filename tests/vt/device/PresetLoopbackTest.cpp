// Preset application and creation through the real device model, transport and hub against the
// simulated device, over loopback.
#include "PresetParts.h"
#include "platform/Clock.h"
#include "support/LoopbackDeviceFixture.h"
#include "vt/device/models/StateNotReadError.h"
#include "vt/device/models/impl/Preset.h"

#include <algorithm>

#include <chrono>
#include <gtest/gtest.h>

namespace
{

using namespace DeviceTests;
using namespace TestSupport;
using namespace std::chrono_literals;
using Vt::Device::Models::StateNotReadError;
using Vt::Device::Models::Impl::CommandSender;
using Vt::Device::Models::Impl::Device;
using Vt::Device::Models::Impl::DeviceState;
using Vt::Device::Models::Impl::Preset;

class PresetLoopbackTest : public LoopbackDeviceFixture
{
protected:
    // Returns void because ASSERT_TRUE needs that. A failure here leaves Open, not the calling
    // test.
    void Open(const SimulatedDeviceConfig& config = {}, bool legacyPresets = false)
    {
        StartSimulatedDevice(config);
        auto info = MakeInfo(SimulatedIdentity(), config.numRxChannels, config.numTxChannels,
                             config.legacyFraming, legacyPresets);
        auto state = std::make_unique<DeviceState>(std::make_unique<PlainReceiver>(), *info);
        SetDevice(
            std::make_shared<Device>(std::make_unique<CommandSender>(), std::move(state), info, SharedHub()));
        m_device->Start();
        // The device learns where the controller is from its first request.
        m_device->OnPoll(Platform::Clock::TickCount());
        ASSERT_TRUE(m_sim->WaitForController());
    }

    // Replies arrive on another thread and are continued through the dispatcher, so waiting
    // without running its queue could block for good. Each round waits at most 10 ms for work,
    // which keeps the deadline check going when nothing arrives. False means the timeout passed
    // with the task still open.
    template <typename T>
    bool PumpUntilDone(const Vt::Lib::Task<T>& task, std::chrono::milliseconds timeout = 3000ms)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!task.IsCompleted())
        {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            m_dispatcher->WaitForPending(1, 10ms);
            m_dispatcher->RunAll();
        }
        return true;
    }

    // The count is the total since the simulated device started, not the number of new presets: a
    // second application waits for 2.
    bool WaitForPresets(std::size_t count)
    {
        // Every preset here fits one packet.
        return m_sim->WaitForReceived(SimulatedDevice::OpSetPreset, count);
    }
};

TEST_F(PresetLoopbackTest, ApplyCompletesWhenTheDeviceShowsItsNextPresetGeneration)
{
    Open();
    auto task = m_device->ApplyPreset(cFourParts, 0b0101, 4);
    ASSERT_TRUE(WaitForPresets(1));
    // The current transport sends the data as it is.
    EXPECT_EQ(m_sim->Presets()[0], Concat({cDevice, cModelA}));
    // Runs whatever is queued first, so the check shows that delivery of the preset alone does not
    // complete the task.
    m_dispatcher->RunAll();
    EXPECT_FALSE(task.IsCompleted());

    m_sim->SendStatus();
    ASSERT_TRUE(PumpUntilDone(task));
    EXPECT_TRUE(task.Result());
}

TEST_F(PresetLoopbackTest, TheLegacyTransportFramesThePresetWithItsGeneration)
{
    SimulatedDeviceConfig config;
    config.legacyFraming = true;
    Open(config);
    // Generations start at 1 and each round sends one packet, so the generation also serves as the
    // expected total.
    for (std::uint8_t generation = 1; generation <= 2; ++generation)
    {
        auto task = m_device->ApplyPreset(cFourParts, 0b0001, 4);
        ASSERT_TRUE(WaitForPresets(generation));
        // A four-byte prefix precedes the data, with the generation in its second byte: 1 in the
        // first round and 2 in the second.
        EXPECT_EQ(m_sim->Presets().back(), Concat({{0, generation, 2, 0}, cDevice}));
        m_sim->SendStatus();
        ASSERT_TRUE(PumpUntilDone(task));
        EXPECT_TRUE(task.Result());
    }
}

TEST_F(PresetLoopbackTest, ADeviceThatNeverConfirmsTimesOutAtAPoll)
{
    Open();
    // Read before the application starts, so the real start is this or slightly later. The poll at
    // +4000 leaves 1000 ms to spare over the 3000 ms limit, and the test does not have to wait
    // because poll times are passed in.
    const std::uint32_t start = Platform::Clock::TickCount();
    auto task = m_device->ApplyPreset(cFourParts, 0xFFFFFFFFu, 0);
    ASSERT_TRUE(WaitForPresets(1));
    EXPECT_EQ(m_sim->Presets()[0], cFourParts.RawData());
    // No status comes; polls go on.
    m_device->OnPoll(start + 1000);
    m_device->OnPoll(start + 2000);
    m_dispatcher->RunAll();
    EXPECT_FALSE(task.IsCompleted());
    m_device->OnPoll(start + 4000);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result());
}

// Stopping and destroying the device must each complete the waiting task with false. The device is
// started again in between, which shows that a stop does not block later applications.
TEST_F(PresetLoopbackTest, ClosingTheDeviceMidApplyEndsTheWait)
{
    Open();
    auto stopped = m_device->ApplyPreset(cFourParts, 1, 4);
    ASSERT_TRUE(WaitForPresets(1));
    m_device->Stop();
    ASSERT_TRUE(stopped.IsCompleted());
    EXPECT_FALSE(stopped.Result());

    m_device->Start();
    auto closed = m_device->ApplyPreset(cFourParts, 1, 4);
    ASSERT_TRUE(WaitForPresets(2));
    m_device.reset();
    ASSERT_TRUE(closed.IsCompleted());
    EXPECT_FALSE(closed.Result());
    m_sim->SendStatus(); // reaches nobody
    m_dispatcher->RunAll();
}

// The data comes back byte for byte as the device reported it, after a single query whose first
// payload byte is report type 0.
TEST_F(PresetLoopbackTest, ALegacyDeviceSuppliesItsOwnPresetData)
{
    const Bytes data = Concat({cDevice, cModelB});
    Open({}, true);
    m_sim->SetReport(0, data);
    auto task = m_device->CreatePreset("From device");
    ASSERT_TRUE(PumpUntilDone(task));
    const auto preset = std::dynamic_pointer_cast<Preset>(task.Result());
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->Name(), "From device");
    EXPECT_EQ(preset->RawData(), data);
    const auto queries = m_sim->Received(SimulatedDevice::OpGetReport);
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_EQ(queries[0].payload.at(0), 0);
}

TEST_F(PresetLoopbackTest, ASaveBeforeTheReportsAreInIsRefusedAndOnceTheyAreInTakesTheDevicesSettings)
{
    Open();
    // The unit's own settings differ from the model's defaults in its rate and a name.
    auto unit = m_sim->UnitSettings();
    unit.srateChoice = 4;
    m_sim->SetUnitSettings(unit);
    m_sim->SetChannelName(false, 1, "Wedge 2");
    // It answers everything but its reports, as on a slow network just after opening.
    m_sim->SetOutgoingRule(
        [](const SimulatedDevice::Outgoing& out)
        {
            return out.opcode == SimulatedDevice::OpReport ? SimulatedDevice::Action::Drop
                                                           : SimulatedDevice::Action::Send;
        });
    m_sim->SendStatus();
    // Once a query has arrived, the model has seen the status and asked for reports, so what it
    // lacks is the answers and not the request.
    ASSERT_TRUE(PumpUntil([&] { return m_sim->CountReceived(SimulatedDevice::OpGetReport) > 0; }));

    // Refused at once, with the reason the user reads.
    auto early = m_device->CreatePreset("Early");
    // The refusal is already in the task when CreatePreset returns; the test does not pump for it.
    ASSERT_TRUE(early.IsCompleted());
    try
    {
        early.Result();
        ADD_FAILURE() << "a preset of the model's defaults was made";
    }
    catch (const StateNotReadError& error)
    {
        EXPECT_STREQ(error.what(), "The device's settings have not all been read yet; try again in a moment");
    }

    // Once every report is in, a save takes the device's own settings at once.
    m_sim->SetOutgoingRule(nullptr);
    ASSERT_TRUE(SyncReports());
    auto later = m_device->CreatePreset("Later");
    ASSERT_TRUE(later.IsCompleted());
    const auto preset = std::dynamic_pointer_cast<Preset>(later.Result());
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->Name(), "Later");
    // A preset without data becomes an empty vector, so the size check below fails cleanly and
    // data[6] is not read past the end.
    const Bytes data = preset->RawData().value_or(Bytes{});
    ASSERT_GT(data.size(), 6u);
    // Four bytes of part header, then the adc and dac choices, put the rate choice at offset 6.
    EXPECT_EQ(data[6], 4); // the rate choice in the Device part
    const std::string name = "Wedge 2";
    // Searches for the name's bytes anywhere in the data, so the check does not depend on where
    // the names part places them.
    EXPECT_NE(std::search(data.begin(), data.end(), name.begin(), name.end()), data.end());
}

} // namespace
