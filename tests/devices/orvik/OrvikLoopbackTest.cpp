// The Orvik's device model end to end: the real transport and UDP hub against a simulated Orvik
// on loopback whose firmware keeps its own images and lays out the status and reports.
#include "OrvikTestSupport.h"
#include "devices/orvik/models/impl/Device.h"
#include "devices/orvik/models/impl/GainControllers.h"

#include <gtest/gtest.h>

namespace
{

using namespace OrvikTests;
using TestSupport::SimulatedDevice;

class OrvikLoopbackTest : public OrvikLoopbackFixture
{
protected:
    ~OrvikLoopbackTest() override { m_subscriptions.clear(); }

    void Open()
    {
        OrvikLoopbackFixture::Open();
        m_subscriptions.push_back(m_orvik->DeviceState().LabelsState().OnReport().Subscribe(
            [this](const Devices::SolvaneCommon::Models::LabelReportArgs& a) { m_labels.push_back(a); }));
    }

    std::vector<Devices::SolvaneCommon::Models::LabelReportArgs> m_labels;
    std::vector<Vt::Lib::Subscription> m_subscriptions;
};

// The strip of monitor 0's headphone output on the mixer page.
struct MonitorStrip final : Devices::SolvaneCommon::Models::IGainClient
{
    Vt::Device::Types::StripType StripType() const override
    {
        return Vt::Device::Types::StripType::MonitorHp;
    }
    std::int32_t Position() const override { return 0; }
    void SetController(Devices::SolvaneCommon::Models::IGainController* c) override { controller = c; }
    Devices::SolvaneCommon::Models::IGainController* controller = nullptr;
};

TEST_F(OrvikLoopbackTest, ReportsCommandsAndAssignmentsGoBothWays)
{
    m_firmware->labels[23] = "Host";
    m_firmware->pots[23] = {127, -3};
    m_firmware->outputGains[32] = 100;
    m_firmware->meters[93] = 5;
    Open();
    auto& state = m_orvik->DeviceState();
    EXPECT_EQ(state.LabelsState().Labels()[23], "Host");
    EXPECT_EQ(state.PotsState().Pots()[24]->Volume(), 127);
    EXPECT_EQ(state.PotsState().Pots()[24]->Pan(), -3);
    EXPECT_EQ(state.CaptureMeters()[93], 250);

    Devices::Orvik::Models::Impl::GainControllers controllers(state.DirectGainsState(), state.PotsState(),
                                                              state.PotAssignmentsState());
    MonitorStrip strip;
    controllers.OnViewLoaded();
    controllers.RegisterClient(strip);
    ASSERT_EQ(strip.controller, &state.DirectGainsState().OutputGainsState().ControllerAt(32));
    EXPECT_EQ(strip.controller->Volume(), 100);

    // The headphone volume set from the page reaches the firmware, whose report agrees.
    std::size_t seen = m_sim->CountReceived(SimulatedDevice::OpSetControl);
    strip.controller->SetVolume(140);
    ASSERT_TRUE(AnswerNextCommand(seen));
    EXPECT_EQ(m_sim->Received(SimulatedDevice::OpSetControl).back().payload,
              (std::vector<std::uint8_t>{21, 140, 0x50, 0x09}));
    ASSERT_TRUE(
        PumpUntil([&] { return state.StatusReceiver().GetReportGeneration(111) == m_sim->Generation(111); }));
    Firmware([](OrvikFirmware& f) { EXPECT_EQ(f.outputGains[32], 140); });
    EXPECT_EQ(strip.controller->Volume(), 140);

    // Assigned to pot B2 from the page: the firmware moves it and reports the pot's list.
    state.PotAssignmentsState().SendAssignmentChoice(10, Vt::Device::Types::StripType::MonitorHp, 0);
    ASSERT_TRUE(AnswerNextCommand(seen));
    EXPECT_EQ(strip.controller, state.PotsState().Pots()[10]);
    ASSERT_TRUE(PumpUntil(
        [&] { return state.StatusReceiver().GetReportGeneration(6 + 9) == m_sim->Generation(6 + 9); }));
    Firmware([](OrvikFirmware& f) { EXPECT_EQ(f.potAssignments[9], (std::vector<std::uint16_t>{2384})); });
    EXPECT_EQ(state.PotAssignmentsState().Table()[2384], 10);

    // Moved to another pot on the device: the strip follows.
    Firmware(
        [](OrvikFirmware& f)
        {
            f.potAssignments[9].clear();
            f.potAssignments[2] = {2384};
        });
    m_sim->BumpGeneration(6 + 9);
    m_sim->BumpGeneration(6 + 2);
    m_sim->SendStatus();
    ASSERT_TRUE(PumpUntil([&] { return strip.controller == state.PotsState().Pots()[3]; }));

    // A button pressed: the firmware lights its lamp and the lamps report brings it.
    state.ButtonsState().Buttons()[24]->SetIsPressed(true);
    ASSERT_TRUE(AnswerNextCommand(seen));
    ASSERT_TRUE(PumpUntil([&] { return state.ButtonsState().Buttons()[24]->IsLedLit(); }));

    // A label.
    m_labels.clear();
    m_orvik->CommandSender().SendLabel(8, "Guest");
    ASSERT_TRUE(AnswerNextCommand(seen));
    ASSERT_TRUE(PumpUntil([&] { return !m_labels.empty(); }));
    EXPECT_EQ(m_labels.back(), (Devices::SolvaneCommon::Models::LabelReportArgs{1, 0, "Guest"}));
    controllers.OnViewUnloaded();
}

// The monitors: a source bus and a line-out sent from the page reach the firmware, whose monitor
// report agrees; a source changed on the device comes back into the state.
TEST_F(OrvikLoopbackTest, MonitorsGoBothWays)
{
    m_firmware->monitorBus = {4, 9, 20};
    Open();
    auto& monitors = m_orvik->DeviceState().MonitorState();
    EXPECT_EQ(monitors.GetSourceBus(1), 9);
    EXPECT_EQ(monitors.GetSourceBus(2), 20);

    std::size_t seen = m_sim->CountReceived(SimulatedDevice::OpSetControl);
    monitors.SendLineOutEnabled(1, true);
    ASSERT_TRUE(AnswerNextCommand(seen));
    EXPECT_EQ(m_sim->Received(SimulatedDevice::OpSetControl).back().payload,
              (std::vector<std::uint8_t>{26, 1, 1, 0}));
    ASSERT_TRUE(PumpUntil(
        [&] {
            return m_orvik->DeviceState().StatusReceiver().GetReportGeneration(61) == m_sim->Generation(61);
        }));
    Firmware([](OrvikFirmware& f) { EXPECT_TRUE(f.monitorLineOut[1]); });
    EXPECT_TRUE(monitors.GetLineOutEnabled(1));

    std::vector<std::pair<std::int32_t, std::int32_t>> changes;
    m_subscriptions.push_back(monitors.OnSourceBusChanged().Subscribe(
        [&changes](std::int32_t monitor, std::int32_t bus) { changes.emplace_back(monitor, bus); }));
    Firmware([](OrvikFirmware& f) { f.monitorBus[0] = 12; });
    m_sim->BumpGeneration(61);
    m_sim->SendStatus();
    ASSERT_TRUE(PumpUntil([&] { return !changes.empty(); }));
    EXPECT_EQ(changes, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 12}}));
    EXPECT_EQ(monitors.GetSourceBus(0), 12);
}

} // namespace
