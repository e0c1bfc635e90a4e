// Both models end to end: the module's device model, the real transport and UDP hub against a
// simulated station on loopback whose firmware lays out the status and the reports and applies
// the module's commands.
#include "HalvekLoopbackFixture.h"

#include <gtest/gtest.h>

namespace
{

using namespace HalvekTests;
using Family::Types::EncoderId;
using Family::Types::MicInput;

template <typename TModel> class HalvekLoopbackTest : public HalvekLoopbackFixture<TModel>
{
};

using Models = ::testing::Types<HalvekModel, HalvekMxModel>;
TYPED_TEST_SUITE(HalvekLoopbackTest, Models);

TYPED_TEST(HalvekLoopbackTest, TheStationIsFollowedAndOperatedOverTheNetwork)
{
    const std::uint32_t coachInput = 3;
    // The unit as it is when the panel opens.
    auto& unit = *this->firmware;
    unit.Volume(1, 0, coachInput) = 66; // the Coach's Team bus
    unit.meters[2] = 55;
    unit.temperature = -2;
    unit.encoders[2] = {45, 2};
    this->OpenStation();
    auto& state = this->station->DeviceState();

    // What the reports and the status told.
    EXPECT_EQ(state.MicInputState().SelectedMic(), MicInput::Xlr);
    EXPECT_EQ(state.MicInputState().Gain(), 20);
    EXPECT_EQ(state.MicInputState().NoiseReductionLevel(), 70);
    EXPECT_EQ(state.HpSettingsState().HpVolume(), 60);
    EXPECT_EQ(state.LogicState().TeamId(), 2);
    EXPECT_EQ(state.LogicState().GetVolume(EncoderId::Me), 45);
    EXPECT_EQ(state.StatusReceiver().Temperature(), -2);
    EXPECT_EQ(state.CaptureMeters()[2], 200);
    EXPECT_EQ(state.MatrixState().GetVolume(coachInput), 0) << "the Player's matrix is shown";

    // The user picks the headset and a gain; the unit takes both and reports them back.
    state.MicInputState().SendSelectedMic(MicInput::Headset);
    state.MicInputState().SendGain(50);
    ASSERT_TRUE(this->m_sim->WaitForReceived(TestSupport::SimulatedDevice::OpSetControl, 2));
    ASSERT_TRUE(this->SyncAll());
    std::array<std::uint8_t, 2> gains{};
    this->Firmware([&](HalvekFirmware& unit) { gains = unit.gains; });
    EXPECT_EQ(gains, (std::array<std::uint8_t, 2>{20, 50}));
    EXPECT_EQ(state.MicInputState().Gain(), 50);

    // A new role: the unit reports it and the Coach's matrix is shown.
    Log<Family::Models::MatrixReportType, std::uint32_t> matrixReports(state.MatrixState().OnReport());
    state.LogicState().SetRole(1);
    ASSERT_TRUE(this->m_sim->WaitForReceived(TestSupport::SimulatedDevice::OpSetControl, 3));
    ASSERT_TRUE(this->SyncAll());
    EXPECT_EQ(state.MatrixState().GetVolume(coachInput), 66);
    EXPECT_FALSE(matrixReports.Take().empty());

    // A mixer change goes to the role the unit has; its bus-mix report confirms it silently.
    state.MatrixState().SendVolume(5, 90);
    ASSERT_TRUE(this->m_sim->WaitForReceived(TestSupport::SimulatedDevice::OpSetControl, 4));
    ASSERT_TRUE(this->SyncAll());
    std::uint8_t volume = 0;
    this->Firmware([&](HalvekFirmware& unit) { volume = unit.Volume(1, 0, 5); });
    EXPECT_EQ(volume, 90);
    EXPECT_EQ(matrixReports.Take(), (std::vector<std::tuple<Family::Models::MatrixReportType, std::uint32_t>>{
                                        {Family::Models::MatrixReportType::Volume, 1u << 5}}));

    // The unit changes a bus mix of its own: announced with that input's bit.
    this->Firmware([&](HalvekFirmware& unit) { unit.Volume(1, 0, 7) = 12; });
    this->m_sim->BumpGeneration(8);
    ASSERT_TRUE(this->SyncAll());
    EXPECT_EQ(state.MatrixState().GetVolume(7), 12);
    EXPECT_EQ(matrixReports.Take(), (std::vector<std::tuple<Family::Models::MatrixReportType, std::uint32_t>>{
                                        {Family::Models::MatrixReportType::Volume, 1u << 7}}));
}

} // namespace
