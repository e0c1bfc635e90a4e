// The controller sets: which controller each strip is given from the assignment bytes, and when
// they re-decide.
#include "MixerTestDoubles.h"
#include "devices/solvanecommon/models/impl/BusGainsState.h"
#include "devices/solvanecommon/models/impl/BusMutesState.h"
#include "devices/solvanecommon/models/impl/Button.h"
#include "devices/solvanecommon/models/impl/ButtonSender.h"
#include "devices/solvanecommon/models/impl/GainControllers.h"
#include "devices/solvanecommon/models/impl/GainsState.h"
#include "devices/solvanecommon/models/impl/InputGainsState.h"
#include "devices/solvanecommon/models/impl/MuteControllers.h"
#include "devices/solvanecommon/models/impl/MutesState.h"
#include "devices/solvanecommon/models/impl/OutputGainsState.h"
#include "devices/solvanecommon/models/impl/OutputMutesState.h"
#include "devices/solvanecommon/models/impl/Pot.h"
#include "devices/solvanecommon/models/impl/PotSender.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using namespace SolvaneCommonTests;
namespace Models = Devices::SolvaneCommon::Models;
namespace Impl = Models::Impl;
using Vt::Device::Types::StripType;

// Hangs hand-written strips on a real GainControllers or MuteControllers and looks at the
// controller pointer each strip was handed. FakeAssignments supplies the assignment bytes and the
// report events, PotList the pots those bytes index, and Fixture joins both to real gain states. A
// test writes a byte, then registers a strip, raises an event or changes the bus, and compares the
// result. Writing a byte notifies nobody, so one of those steps must follow it.
class FakeAssignments final : public Models::IAssignmentsState
{
public:
    const Vt::Lib::Event<std::int32_t, std::uint64_t>& OnBusAssignmentsReport() const override { return bus; }
    const Vt::Lib::Event<std::uint64_t>& OnInputAssignmentsReport() const override { return input; }
    const Vt::Lib::Event<std::uint64_t>& OnOutputAssignmentsReport() const override { return output; }
    std::span<const std::uint8_t> BusAssignments() const override { return busBytes; }
    std::span<const std::uint8_t> InputAssignments() const override { return inputBytes; }
    std::span<const std::uint8_t> OutputAssignments() const override { return outputBytes; }
    std::int32_t CurrentBus() const override { return currentBus; }
    void SetCurrentBus(std::int32_t b) override
    {
        currentBus = b;
        // Counts a call even when the bus is the same, so a test can tell whether the set passed a
        // repeated bus on.
        ++busChanges;
    }
    void ForceUpdate() override {}
    void SendAssignmentChoice(std::int32_t choice, StripType, std::int32_t position) override
    {
        choices.push_back({choice, position});
    }

    Vt::Lib::Event<std::int32_t, std::uint64_t> bus;
    Vt::Lib::Event<std::uint64_t> input;
    Vt::Lib::Event<std::uint64_t> output;
    // Bytes are indexed by strip position and hold one bus at a time. They start at 0, which means
    // no pot, so an untouched strip is expected to get its direct controller.
    std::vector<std::uint8_t> busBytes = std::vector<std::uint8_t>(32, 0);
    std::vector<std::uint8_t> inputBytes = std::vector<std::uint8_t>(11, 0);
    // Indexed by bus rather than by strip position: the master strip reads byte 6 while bus 6 is
    // current.
    std::vector<std::uint8_t> outputBytes = std::vector<std::uint8_t>(13, 0);
    std::int32_t currentBus = 0;
    int busChanges = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> choices;
};

class PotList final : public Models::IPotsState
{
public:
    explicit PotList(Models::ICommandSender& sender) : m_sender(sender)
    {
        // Pots 0 to 27 are added in order, so a pot's index in the list equals its number and an
        // assignment byte can be checked as Pots()[n].
        for (std::int32_t i = 0; i <= 27; ++i)
        {
            m_pots.push_back(std::make_unique<Impl::Pot>(m_sender, i, "P" + std::to_string(i)));
            m_list.push_back(m_pots.back().get());
        }
    }
    std::span<Models::IGainController* const> Pots() const override { return m_list; }
    void ForceUpdate() override {}

private:
    // Each pot is built with this sender, so it is declared before them and outlives them on
    // destruction.
    Impl::PotSender m_sender;
    std::vector<std::unique_ptr<Impl::Pot>> m_pots;
    // Non-owning pointers in the interface type the span needs. They stay valid while m_pots
    // grows, because each pot lives in its own allocation.
    std::vector<Models::IGainController*> m_list;
};

struct Strip final : Models::IGainClient
{
    Strip(Vt::Device::Types::StripType t, std::int32_t p) : type(t), position(p) {}
    Vt::Device::Types::StripType StripType() const override { return type; }
    std::int32_t Position() const override { return position; }
    void SetController(Models::IGainController* c) override
    {
        controller = c;
        // Null and repeated controllers count too, so an unchanged count proves that no call was
        // made, which comparing pointers could not show.
        ++assigned;
    }
    Vt::Device::Types::StripType type;
    std::int32_t position;
    Models::IGainController* controller = nullptr;
    int assigned = 0;
};

// Declaration order matters: the later members are built from the earlier ones, and the set comes
// last so that it is destroyed before everything it was given.
struct Fixture
{
    FakePairings pairings;
    RecordingSender sender;
    // Gain locations follow one another: the 32 by 32 bus matrix fills 0 to 1023, the 11 inputs
    // start at 1024, and the outputs at 1024 + 11 = 1035.
    Impl::BusGainsState bus{pairings, sender, 32, 32, 29};
    Impl::InputGainsState inputs{pairings, sender, 11, 1024, 29};
    Impl::OutputGainsState outputs{pairings, sender, 32, 1035, 29, 29};
    Impl::GainsState gains{bus, inputs, outputs};
    PotList pots{sender};
    FakeAssignments assignments;
    Impl::GainControllers set{gains, pots, assignments, 32};
};

TEST(SolvaneCommonControllerSetTest, AStripGetsItsAssignedPotElseItsDirectLevel)
{
    Fixture f;
    f.assignments.busBytes[3] = 0x85; // the top bit is not part of the pot number
    f.assignments.inputBytes[2] = 27;
    Strip node(StripType::BusNode, 3);
    Strip plain(StripType::BusNode, 4);
    Strip input(StripType::Input, 2);
    Strip past(StripType::Input, 20); // beyond the assignment bytes
    f.set.RegisterClient(node);
    f.set.RegisterClient(plain);
    f.set.RegisterClient(input);
    f.set.RegisterClient(past);
    // 0x85 without its top bit 0x80 is 5. Strip 4's byte is still 0, which selects the direct
    // controller and not pot 0, although the list has one.
    EXPECT_EQ(node.controller, f.pots.Pots()[5]);
    EXPECT_EQ(plain.controller, &f.bus.ControllerAt(4));
    EXPECT_EQ(input.controller, f.pots.Pots()[27]);
    EXPECT_EQ(past.controller, nullptr) << "no direct controller for input 20 either";

    // Reports are followed only while the page is shown, and only for the current bus.
    f.assignments.busBytes[4] = 9;
    // The bus matches and bit 4 names the strip, so the one thing holding this report back is that
    // OnViewLoaded has not run yet.
    f.assignments.bus.Raise(0, 1u << 4);
    EXPECT_EQ(plain.controller, &f.bus.ControllerAt(4));
    f.set.OnViewLoaded();
    // The mask has every bit set, so only the bus number can rule the report out. Loading the view
    // did not re-read byte 4 either: it already holds 9, yet the strip keeps its direct
    // controller.
    f.assignments.bus.Raise(7, ~0ull);
    EXPECT_EQ(plain.controller, &f.bus.ControllerAt(4)) << "a report for another bus";
    f.assignments.bus.Raise(0, 1u << 4);
    EXPECT_EQ(plain.controller, f.pots.Pots()[9]);
    // Unloading takes the controller away from a gain strip, whereas the mute set tested below
    // leaves it in place.
    f.set.OnViewUnloaded();
    EXPECT_EQ(plain.controller, nullptr);

    // The choice goes to the assignments state together with the strip's position, here 2, and
    // does so even after the view was unloaded.
    f.set.AssignController(0, input);
    EXPECT_EQ(f.assignments.choices, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 2}}));
}

TEST(SolvaneCommonControllerSetTest, TheMasterStripFollowsTheBusAndTheSameBusDoesNothing)
{
    Fixture f;
    Strip master(StripType::MasterOutput, 0);
    f.set.RegisterClient(master);
    EXPECT_EQ(master.controller, &f.outputs.ControllerAt(0));
    f.assignments.outputBytes[6] = 2;
    const int before = f.assignments.busChanges;
    // The strip's own position stays 0, but with bus 6 current output byte 6 decides, and its
    // value 2 gives pot 2. No report is raised and the view was never loaded, so the bus change
    // alone makes the set decide again.
    f.set.SetCurrentBus(6);
    EXPECT_EQ(master.controller, f.pots.Pots()[2]);
    // The set hands the bus to the gain states too, so direct controllers and assignments speak of
    // the same bus.
    EXPECT_EQ(f.bus.CurrentBus(), 6);
    const int assigned = master.assigned;
    // A repeated bus must stop before it reaches either side: the strip gets no further
    // SetController, and two calls have raised busChanges by just one.
    f.set.SetCurrentBus(6);
    EXPECT_EQ(master.assigned, assigned);
    EXPECT_EQ(f.assignments.busChanges, before + 1);
}

// A bus strip fixed at position 1 that records the events passed on to it. A mute client must also
// return its controller, which a gain client does not.
struct MuteStrip final : Models::IMuteClient
{
    Vt::Device::Types::StripType StripType() const override { return StripType::BusNode; }
    std::int32_t Position() const override { return 1; }
    Models::IMuteController* Controller() const override { return controller; }
    void SetController(Models::IMuteController* c) override { controller = c; }
    void OnControllerEvent(Models::IMuteController&, Models::MuteControllerEvent e) override
    {
        events.push_back(e);
    }
    Models::IMuteController* controller = nullptr;
    std::vector<Models::MuteControllerEvent> events;
};

TEST(SolvaneCommonControllerSetTest, AMuteStripHearsItsControllerOnlyWhileThePageIsShown)
{
    FakePairings pairings;
    RecordingSender sender;
    Impl::BusMutesState bus(pairings, sender, 32, 32);
    Impl::OutputMutesState outputs(pairings, sender, 32, 1035);
    // The strip under test is a bus strip, so this state merely fills the middle place in
    // MutesState.
    Impl::BusMutesState unused(pairings, sender, 32, 32);
    Impl::MutesState mutes(bus, unused, outputs);
    Impl::ButtonSender buttonSender(sender);
    struct ButtonList final : Models::IButtonsState
    {
        std::span<Models::IMuteController* const> Buttons() const override { return list; }
        void ForceUpdate() override {}
        std::vector<Models::IMuteController*> list;
    } buttons;
    Impl::Button none(buttonSender, 0, "None");
    // Takes index 0, so that list index and button number agree, as with the pots.
    buttons.list.push_back(&none);
    FakeAssignments assignments;
    Impl::MuteControllers set(mutes, buttons, assignments, 32);
    MuteStrip strip;
    set.RegisterClient(strip);
    ASSERT_EQ(strip.controller, &bus.ControllerAt(1));
    // The press changes the lamp of the direct controller, and the set relays that as one LedState
    // event. No OnViewLoaded was needed: a mute strip is heard from registration on.
    strip.controller->SetIsPressed(true);
    EXPECT_EQ(strip.events,
              (std::vector<Models::MuteControllerEvent>{Models::MuteControllerEvent::LedState}));
    set.OnViewUnloaded();
    // Pressing through the controller the strip still holds shows that unloading ended the relay
    // and not the controller: the event count stays at 1.
    strip.controller->SetIsPressed(true);
    EXPECT_EQ(strip.events.size(), 1u);
    EXPECT_EQ(strip.controller, &bus.ControllerAt(1)) << "the controller stays set";
}

} // namespace
