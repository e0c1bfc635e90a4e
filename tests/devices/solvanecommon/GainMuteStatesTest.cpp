// The family's direct gain and mute states: which stored byte each controller shows for mono
// and stereo buses and paired and unpaired inputs, the current bus of a stereo bus pair, and
// the local echo of a direct change.
#include "MixerTestDoubles.h"
#include "devices/solvanecommon/models/impl/BusGainsState.h"
#include "devices/solvanecommon/models/impl/BusMutesState.h"
#include "devices/solvanecommon/models/impl/FixedGain.h"
#include "devices/solvanecommon/models/impl/GainsState.h"
#include "devices/solvanecommon/models/impl/InputGainsState.h"
#include "devices/solvanecommon/models/impl/OutputGainsState.h"

#include <gtest/gtest.h>

namespace
{

using namespace SolvaneCommonTests;
namespace Impl = Devices::SolvaneCommon::Models::Impl;
using Vt::Device::Types::StripType;

// A bus gains state whose matrix the test writes, as the model's report parser does.
class TestBusGains final : public Impl::BusGainsState
{
public:
    using BusGainsState::BusGainsState;
    void Set(std::size_t location, std::uint8_t value)
    {
        std::lock_guard lock(m_locker);
        m_gains.at(location) = value;
    }
    std::uint8_t At(std::size_t location)
    {
        std::lock_guard lock(m_locker);
        return m_gains.at(location);
    }
};

struct RefreshCase
{
    const char* name;
    bool stereoBus;
    bool pairedInputs;
    // Volume and pan of controllers 4 and 5 (bus 2, or 2 and 3 paired).
    std::array<std::int32_t, 4> expected;
};

class BusRefreshTest : public testing::TestWithParam<RefreshCase>
{
};

TEST_P(BusRefreshTest, ControllersShowTheRuleSBytes)
{
    const auto& c = GetParam();
    FakePairings pairings;
    RecordingSender sender;
    TestBusGains gains(pairings, sender, 32, 32, 29);
    // Bus 2 (row 64) and bus 3 (row 96), inputs 4 and 5.
    gains.Set(64 + 4, 10);
    gains.Set(64 + 5, 0xFE); // a pan of -2, or a volume beyond the table
    gains.Set(96 + 4, 0x05);
    gains.Set(96 + 5, 0xFB); // -5
    pairings.buses = c.stereoBus ? 0x2u : 0u;
    pairings.inputs = c.pairedInputs ? 0x4u : 0u;
    gains.SetCurrentBus(2);
    gains.UpdateControllers();
    EXPECT_EQ(gains.CurrentBus(), 2);
    EXPECT_EQ(gains.IsStereo(), c.stereoBus);
    EXPECT_EQ((std::array<std::int32_t, 4>{gains.ControllerAt(4).Volume(), gains.ControllerAt(4).Pan(),
                                           gains.ControllerAt(5).Volume(), gains.ControllerAt(5).Pan()}),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(Pairings, BusRefreshTest,
                         testing::Values(RefreshCase{"MonoBusUnpaired", false, false, {10, 0, 29, 0}},
                                         RefreshCase{"MonoBusPaired", false, true, {10, -2, 0, 0}},
                                         RefreshCase{"StereoBusUnpaired", true, false, {10, 5, 29, -5}},
                                         RefreshCase{"StereoBusPaired", true, true, {10, -5, 0, 0}}),
                         [](const testing::TestParamInfo<RefreshCase>& info) { return info.param.name; });

TEST(SolvaneCommonGainStatesTest, ABusOfAStereoPairIsShownFromItsLeftBusOnce)
{
    FakePairings pairings;
    RecordingSender sender;
    pairings.buses = 1u << 2; // buses 4 and 5
    TestBusGains gains(pairings, sender, 32, 32, 29);
    gains.Set(4 * 32 + 1, 7);
    int volumeEvents = 0;
    auto sub = gains.ControllerAt(1).Changed().Subscribe([&](auto) { ++volumeEvents; });
    gains.SetCurrentBus(5);
    EXPECT_EQ(gains.CurrentBus(), 4);
    EXPECT_TRUE(gains.IsStereo());
    EXPECT_EQ(gains.ControllerAt(1).Volume(), 7);
    EXPECT_EQ(volumeEvents, 1);

    // A pairing report for another pair changes nothing; one for the current pair re-checks.
    pairings.SetBuses((1u << 2) | (1u << 7));
    EXPECT_EQ(gains.CurrentBus(), 4);
    pairings.SetBuses(1u << 7);
    EXPECT_FALSE(gains.IsStereo());
    EXPECT_EQ(gains.CurrentBus(), 4);
}

TEST(SolvaneCommonGainStatesTest, ADirectChangeIsSentAndEchoedWhereTheRuleKeepsIt)
{
    FakePairings pairings;
    RecordingSender sender;
    TestBusGains gains(pairings, sender, 32, 32, 29);
    gains.SetCurrentBus(3);
    gains.ControllerAt(6).SetVolume(20);
    gains.ControllerAt(6).SetPan(-3); // mono bus, unpaired: sent, shown, stored nowhere
    EXPECT_EQ(sender.sent, (std::vector<RecordingSender::Sent>{{21, 20, 96 + 6}, {22, -3, 96 + 6}}));
    EXPECT_EQ(gains.At(96 + 6), 20);
    EXPECT_EQ(gains.At(96 + 7), 0);
    EXPECT_EQ(gains.ControllerAt(6).Pan(), -3);

    pairings.buses = 1u << 1; // buses 2 and 3: the current bus becomes 2
    gains.SetCurrentBus(2);
    pairings.inputs = 1u << 3; // inputs 6 and 7
    gains.ControllerAt(6).SetPan(4);
    EXPECT_EQ(gains.At(64 + 32 + 7), 4) << "a paired input's pan on a stereo bus: the right row, right input";
}

TEST(SolvaneCommonGainStatesTest, InputsAndOutputsFollowTheirOwnBytes)
{
    FakePairings pairings;
    RecordingSender sender;
    Impl::InputGainsState inputs(pairings, sender, 11, 1024, 29);
    Impl::OutputGainsState outputs(pairings, sender, 32, 1035, 29, 29);
    Impl::BusGainsState bus(pairings, sender, 32, 32, 29);
    Impl::GainsState all(bus, inputs, outputs);
    inputs.ControllerAt(10).SetVolume(12);
    all.GetController(StripType::MasterOutput, 4)->SetVolume(29);
    EXPECT_EQ(sender.sent, (std::vector<RecordingSender::Sent>{{21, 12, 1034}, {21, 29, 1039}}));
    EXPECT_EQ(all.GetController(StripType::Input, 10), &inputs.ControllerAt(10));
    EXPECT_EQ(all.GetController(StripType::BusNode, 31), &bus.ControllerAt(31));
    EXPECT_EQ(all.GetController(StripType::Input, 11), nullptr);
    EXPECT_THROW(inputs.SetCurrentBus(1), std::logic_error);

    // A fixed output shows its fixed volume, and a change still goes out.
    outputs.ControllerAt(20).SetIsFixed(true);
    outputs.ControllerAt(20).SetVolume(3);
    EXPECT_EQ(outputs.ControllerAt(20).Volume(), 29);
    EXPECT_EQ(sender.sent.back(), (RecordingSender::Sent{21, 3, 1055}));

    Impl::FixedGain fixed(29, 0);
    EXPECT_EQ(fixed.Volume(), 29);
    EXPECT_THROW(fixed.SetVolume(1), std::logic_error);
}

TEST(SolvaneCommonMuteStatesTest, APressMutesALitLocationAndTheLampFollowsTheBit)
{
    FakePairings pairings;
    RecordingSender sender;
    Impl::BusMutesState mutes(pairings, sender, 11, 32);
    mutes.SetCurrentBus(1);
    auto& c = mutes.ControllerAt(10);
    EXPECT_TRUE(c.IsLedLit());
    c.SetIsPressed(false);
    EXPECT_TRUE(sender.sent.empty()) << "a release sends nothing";
    c.SetIsPressed(true);
    EXPECT_FALSE(c.IsLedLit());
    mutes.UpdateControllers();
    EXPECT_FALSE(c.IsLedLit()) << "the bit stays set";
    c.SetIsPressed(true);
    EXPECT_TRUE(c.IsLedLit());
    EXPECT_EQ(sender.sent, (std::vector<RecordingSender::Sent>{{20, 1, 11 + 10}, {20, 0, 11 + 10}}));
}

} // namespace
