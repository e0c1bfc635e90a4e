/*
 * Lets a test play both ends of a model: it sets pairings or options through a setter and
 * afterwards reads which commands were sent. A setter stores the new value first and raises the
 * matching event last, so a subscriber that queries the double from its handler already sees the
 * new state. The recorded commands go no further than the list; they change neither the pairings
 * nor the options.
 */
#pragma once
// A pairings state set by the test, a command sender that records the direct and assignment
// commands as {opcode, value, location}, and display options the test sets.
#include "devices/solvanecommon/models/IPairingsState.h"
#include "devices/solvanecommon/models/impl/CommandSender.h"
#include "devices/solvanecommon/viewmodels/IDisplayOptions.h"

#include <array>
#include <cstdint>
#include <vector>

namespace SolvaneCommonTests
{

class FakePairings final : public Devices::SolvaneCommon::Models::IPairingsState
{
public:
    const Vt::Lib::Event<std::uint32_t>& OnInputPairingReport() const override { return m_input; }
    const Vt::Lib::Event<std::uint32_t>& OnBusPairingReport() const override { return m_bus; }
    std::uint32_t InputPairs() const override { return inputs; }
    std::uint32_t BusPairs() const override { return buses; }
    void SendInputPairing(std::uint32_t, bool) override {}
    void SendBusPairing(std::uint32_t, bool) override {}
    // Reports every bit as changed on both events while the masks stay as they are, so subscribers
    // reread pairs that a setter would leave out of its difference.
    void ForceUpdate() override
    {
        m_input.Raise(0xFFFFFFFFu);
        m_bus.Raise(0xFFFFFFFFu);
    }
    void SetInputs(std::uint32_t mask)
    {
        // Taken before the old mask is overwritten. From 0b0011 to 0b0110 it gives 0b0101: pair 0
        // ended and pair 2 began. Setting the same mask again still raises the event, with 0.
        const std::uint32_t diff = mask ^ inputs;
        inputs = mask;
        m_input.Raise(diff);
    }
    void SetBuses(std::uint32_t mask)
    {
        const std::uint32_t diff = mask ^ buses;
        buses = mask;
        m_bus.Raise(diff);
    }

    // Writing these fields directly sets a starting state without raising an event.
    std::uint32_t inputs = 0;
    std::uint32_t buses = 0;

private:
    Vt::Lib::Event<std::uint32_t> m_input;
    Vt::Lib::Event<std::uint32_t> m_bus;
};

// Entries keep the order of the calls, and the value stands before the location even for mute,
// volume and pan, whose methods take the location first.
class RecordingSender final : public Devices::SolvaneCommon::Models::Impl::CommandSender
{
public:
    using Sent = std::array<std::int32_t, 3>;
    void SendDirectMute(std::int32_t location, Vt::Device::Types::Mute mute) override
    {
        sent.push_back({20, static_cast<std::int32_t>(mute), location});
    }
    void SendDirectVolume(std::int32_t location, std::int32_t volume) override
    {
        sent.push_back({21, volume, location});
    }
    void SendDirectPan(std::int32_t location, std::int32_t pan) override
    {
        sent.push_back({22, pan, location});
    }
    void SendPotAssignment(std::int32_t potNum, std::int32_t location) override
    {
        sent.push_back({23, potNum, location});
    }
    void SendButtonAssignment(std::int32_t buttonNum, std::int32_t location) override
    {
        sent.push_back({24, buttonNum, location});
    }
    std::vector<Sent> sent;
};

// Display options the test sets; Set announces them as a changed setting does.
class FakeDisplayOptions final : public Devices::SolvaneCommon::ViewModels::IDisplayOptions
{
public:
    const Vt::Lib::Event<std::int32_t>& Changed() const override { return changed; }
    std::int32_t DisplayOptions() const override { return options; }
    void Set(std::int32_t value)
    {
        options = value;
        changed.Raise(value);
    }
    std::int32_t options = 0;
    Vt::Lib::Event<std::int32_t> changed;
};

} // namespace SolvaneCommonTests
