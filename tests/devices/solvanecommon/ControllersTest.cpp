// The family's pot and button controllers over their senders: what is sent, what is kept.
#include "devices/solvanecommon/models/impl/Button.h"
#include "devices/solvanecommon/models/impl/ButtonSender.h"
#include "devices/solvanecommon/models/impl/CommandSender.h"
#include "devices/solvanecommon/models/impl/Pot.h"
#include "devices/solvanecommon/models/impl/PotSender.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

namespace Models = Devices::SolvaneCommon::Models;
namespace Impl = Models::Impl;
using Models::GainControllerEvent;

// Drives real pots and buttons through their senders into a mocked CommandSender, and checks both
// the commands that leave and the values and events that stay behind. The mock is strict in both
// tests, so a command without an expectation fails; that is how the controllers numbered 0 are
// shown to send nothing. Controller numbers count from 1 and command positions from 0, so pot 12
// is sent as 11 and button 1 as 0.
class MockSender : public Impl::CommandSender
{
public:
    MOCK_METHOD(void, SendPotVolume, (std::int32_t, std::int32_t), (override));
    MOCK_METHOD(void, SendPotPan, (std::int32_t, std::int32_t), (override));
    MOCK_METHOD(void, SendButtonState, (std::int32_t, Vt::Device::Types::ButtonState), (override));
};

TEST(SolvaneCommonControllersTest, APotSendsAndKeepsItsValueAndNoneSendsNothing)
{
    testing::StrictMock<MockSender> sender;
    Impl::PotSender pots(sender);
    Impl::Pot none(pots, 0, "None");
    Impl::Pot b3(pots, 12, "B3");
    std::vector<GainControllerEvent> events;
    auto sub = b3.Changed().Subscribe([&](GainControllerEvent e) { events.push_back(e); });

    EXPECT_CALL(sender, SendPotVolume(11, 17));
    EXPECT_CALL(sender, SendPotPan(11, -7)).Times(2);
    b3.SetVolume(17);
    b3.SetPan(-7);
    b3.SetPan(-7); // sent again, kept without an event
    EXPECT_EQ(b3.Volume(), 17);
    EXPECT_EQ(b3.Pan(), -7);
    EXPECT_EQ(b3.Position(), 11);
    EXPECT_EQ(events,
              (std::vector<GainControllerEvent>{GainControllerEvent::Volume, GainControllerEvent::Pan}));

    none.SetVolume(5);
    // Number 0 gives position 0 - 1 = -1, which stands for no pot. The volume stays 0, so the
    // value was neither sent nor kept.
    EXPECT_EQ(none.Position(), -1);
    EXPECT_EQ(none.Volume(), 0);

    events.clear();
    // Announces volume, pan and type although no value changed, and sends nothing: the expected
    // calls are used up, so another command would fail the test.
    b3.ForceUpdate();
    EXPECT_EQ(events, (std::vector<GainControllerEvent>{GainControllerEvent::Volume, GainControllerEvent::Pan,
                                                        GainControllerEvent::Type}));
}

TEST(SolvaneCommonControllersTest, AButtonSendsItsPressAndItsLampFollowsOnlyTheDevice)
{
    testing::StrictMock<MockSender> sender;
    Impl::ButtonSender buttons(sender);
    Impl::Button a1(buttons, 1, "A1");
    Impl::Button none(buttons, 0, "None");
    EXPECT_CALL(sender, SendButtonState(0, Vt::Device::Types::ButtonState::Pressed));
    EXPECT_CALL(sender, SendButtonState(0, Vt::Device::Types::ButtonState::Released));
    a1.SetIsPressed(true);
    a1.SetIsPressed(false);
    none.SetIsPressed(true);
    // Press and release were both sent, yet the lamp stays dark until StoreLedLit sets it.
    EXPECT_FALSE(a1.IsLedLit());
    EXPECT_EQ(a1.Type(), Models::MuteControllerType::Button);
    // The result says whether the lamp changed, so storing the same state a second time returns
    // false.
    EXPECT_TRUE(a1.StoreLedLit(true));
    EXPECT_FALSE(a1.StoreLedLit(true));
    EXPECT_TRUE(a1.IsLedLit());
}

} // namespace
