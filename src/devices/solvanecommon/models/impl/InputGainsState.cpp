/*
 * A byte table holds the trims, and one controller per input shows them. Device bytes enter
 * through StoreFromDevice and reach the controllers when UpdateControllers runs, which a pairing
 * report also triggers. A page change comes back from the base sender through UpdateSentVolume or
 * UpdateSentPan, which write the table and then the one controller.
 */
#include "devices/solvanecommon/models/impl/InputGainsState.h"

#include "devices/solvanecommon/models/impl/DirectValues.h"

#include <algorithm>

#include <stdexcept>

namespace Devices::SolvaneCommon::Models::Impl
{

// The table is rounded up to a multiple of four bytes: 18 inputs give (18 + 3) / 4 * 4 = 20. The
// spare bytes have no controller.
InputGainsState::InputGainsState(Models::IPairingsState& pairingsState, Models::ICommandSender& commandSender,
                                 std::int32_t numInputs, std::int32_t firstLocation, std::int32_t maxVolume)
    : DirectGainSender(commandSender, firstLocation), m_pairingsState(pairingsState), m_numInputs(numInputs),
      m_maxVolume(maxVolume), m_gains((static_cast<std::size_t>(numInputs) + 3) / 4 * 4, 0),
      m_pairings(
          pairingsState.OnInputPairingReport().Subscribe([this](std::uint32_t) { UpdateControllers(); }))
{
    for (std::int32_t i = 0; i < numInputs; ++i)
        m_controllers.push_back(std::make_unique<DirectGain>(*this, i));
}

void InputGainsState::SetCurrentBus(std::int32_t)
{
    throw std::logic_error("not implemented");
}

Models::IGainController* InputGainsState::GetController(Vt::Device::Types::StripType, std::int32_t index)
{
    return index >= 0 && index < m_numInputs ? m_controllers[static_cast<std::size_t>(index)].get() : nullptr;
}

void InputGainsState::UpdateControllers()
{
    // Works on a copy so the lock is free while the Store setters notify: a listener that sets a
    // level comes back to this mutex, which is not recursive.
    std::vector<std::uint8_t> g;
    {
        std::lock_guard lock(m_locker);
        g = m_gains;
    }
    const auto at = [&](std::int32_t i) -> DirectGain&
    { return *m_controllers[static_cast<std::size_t>(i)]; };
    // For a pair at input 2 with bytes 200 and 0xFB, input 2 shows volume 200 (if the maximum
    // allows it) and pan -5. Input 3's controller is left as it was, and an unpaired input keeps
    // its pan.
    DirectValues::ForEachInputPair(
        m_numInputs, m_pairingsState.InputPairs(),
        [&](std::int32_t i)
        {
            at(i).StoreVolume(DirectValues::ToVolume(g[i], m_maxVolume));
            at(i).StorePan(DirectValues::ToPan(g[i + 1]));
        },
        [&](std::int32_t i) { at(i).StoreVolume(DirectValues::ToVolume(g[i], m_maxVolume)); });
}

void InputGainsState::UpdateSentVolume(std::int32_t position, std::int32_t value)
{
    if (position < 0 || position >= m_numInputs)
        return;
    {
        std::lock_guard lock(m_locker);
        // The table keeps the low eight bits, while the controller below gets the value as sent.
        m_gains[static_cast<std::size_t>(position)] = static_cast<std::uint8_t>(value);
    }
    m_controllers[static_cast<std::size_t>(position)]->StoreVolume(value);
}

void InputGainsState::UpdateSentPan(std::int32_t position, std::int32_t value)
{
    if (position < 0 || position >= m_numInputs)
        return;
    {
        std::lock_guard lock(m_locker);
        // The pan lives in the next input's byte; -5 is stored as 0xFB, which ToPan reads back as
        // -5. With 16 inputs, position 15 has no next byte, so only its controller takes the pan.
        if (static_cast<std::size_t>(position) + 1 < m_gains.size())
            m_gains[static_cast<std::size_t>(position) + 1] = static_cast<std::uint8_t>(value);
    }
    m_controllers[static_cast<std::size_t>(position)]->StorePan(value);
}

bool InputGainsState::StoreFromDevice(std::span<const std::uint8_t> data)
{
    std::lock_guard lock(m_locker);
    return DirectValues::StoreLastFirst(m_gains, data);
}

std::vector<std::uint8_t> InputGainsState::Gains() const
{
    std::lock_guard lock(m_locker);
    return m_gains;
}

} // namespace Devices::SolvaneCommon::Models::Impl
