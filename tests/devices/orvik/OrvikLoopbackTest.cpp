// The Orvik's device model end to end: the real transport and UDP hub against a simulated Orvik
// on loopback whose firmware keeps its own images and lays out the status and reports.
#include "OrvikTestSupport.h"
#include "devices/orvik/models/PresetParts.h"
#include "devices/orvik/models/impl/Device.h"
#include "devices/orvik/models/impl/GainControllers.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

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

TEST_F(OrvikLoopbackTest, APresetMadeFromTheDeviceAndAppliedPartByPartReachesItAsTheSelectedBlocks)
{
    m_firmware->potSettings[4] = 2;
    m_firmware->buttonModes[7] = 3;
    m_firmware->links[2 * 24 + 5] = 1;
    m_firmware->inputPairs = 0x5;
    m_firmware->monitorBus = {4, 9, 20};
    m_firmware->monitorLineOut = {false, true, false};
    m_firmware->mainMeter = 29;
    m_firmware->pots[3] = {100, 2};
    Open();
    auto created = m_orvik->CreatePreset("Show");
    ASSERT_TRUE(PumpUntil([&] { return created.IsCompleted(); }));
    const auto preset = created.Result();
    ASSERT_NE(preset, nullptr);
    // The framework's two parts, then the Orvik's thirteen, each its block type.
    const auto parts = 2 + static_cast<std::int32_t>(Devices::Orvik::Models::cPresetParts.size());
    ASSERT_EQ(parts, 15);
    // The blocks laid out as the device's reports hold what it reported.
    const std::map<std::uint32_t, std::uint8_t> reportOf{{3, 5},  {5, 30},  {6, 31},  {8, 56},
                                                         {9, 60}, {12, 57}, {13, 58}, {14, 61}};
    const auto apply = [&](std::uint32_t selection) -> std::optional<Bytes>
    {
        const std::size_t before = m_sim->Presets().size();
        auto applied = m_orvik->ApplyPreset(*preset, selection, parts);
        if (!PumpUntil([&] { return m_sim->Presets().size() > before; }))
            return std::nullopt;
        m_sim->SendStatus();
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                m_orvik->OnPoll(Platform::Clock::TickCount());
                return applied.IsCompleted();
            }));
        EXPECT_TRUE(applied.IsCompleted() && applied.Result()) << "the device confirmed it";
        return m_sim->Presets().back();
    };
    for (std::uint32_t part = 0; part < 15; ++part)
    {
        SCOPED_TRACE(part);
        const auto sent = apply(1u << part);
        ASSERT_TRUE(sent.has_value());
        // Exactly one block, of that part's type.
        ASSERT_GE(sent->size(), 4u);
        EXPECT_EQ(sent->at(0), part);
        EXPECT_EQ(sent->size(), 4u + 4u * (sent->at(2) | (sent->at(3) << 8)));
        if (const auto found = reportOf.find(part); found != reportOf.end())
        {
            std::optional<Bytes> report;
            Firmware([&](OrvikFirmware& f) { report = f.Report(found->second); });
            EXPECT_EQ(Bytes(sent->begin() + 4, sent->end()), report.value());
        }
    }
    // Several parts go as their blocks in type order, nothing else between them.
    const auto dc = apply(1u << 8);
    const auto mic = apply(1u << 12);
    const auto monitor = apply(1u << 14);
    const auto three = apply((1u << 14) | (1u << 8) | (1u << 12));
    ASSERT_TRUE(dc && mic && monitor && three);
    Bytes expected = *dc;
    expected.insert(expected.end(), mic->begin(), mic->end());
    expected.insert(expected.end(), monitor->begin(), monitor->end());
    EXPECT_EQ(*three, expected);
}

} // namespace
