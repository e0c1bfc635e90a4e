/*
 * A 64-bit mask is the stored truth and the lamps are derived from it, inverted. SetMutes stores
 * and refreshes in one call, StoreFromDevice leaves the refresh to its caller, and a press updates
 * one bit and one lamp through UpdateSentMute.
 */
#include "devices/solvanecommon/models/impl/InputMutesState.h"

#include "devices/solvanecommon/models/impl/DirectValues.h"

#include <stdexcept>
#include <utility>

namespace Devices::SolvaneCommon::Models::Impl
{

InputMutesState::InputMutesState(Models::IPairingsState& pairingsState, Models::ICommandSender& commandSender,
                                 std::int32_t numInputs, std::int32_t firstLocation)
    : DirectMuteSender(commandSender, firstLocation), m_pairingsState(pairingsState), m_numInputs(numInputs),
      m_pairings(
          pairingsState.OnInputPairingReport().Subscribe([this](std::uint32_t) { UpdateControllers(); }))
{
    for (std::int32_t i = 0; i < numInputs; ++i)
    {
        m_controllers.push_back(std::make_unique<DirectMute>(*this, i));
        // Matches the initial mask of 0, nothing muted, so a press before the first report mutes.
        m_controllers.back()->StoreLedLit(true);
    }
}

void InputMutesState::SetCurrentBus(std::int32_t)
{
    throw std::logic_error("not implemented");
}

Models::IMuteController* InputMutesState::GetController(Vt::Device::Types::StripType, std::int32_t index)
{
    // The strip type is not looked at; an index outside the inputs gives null.
    return index >= 0 && index < m_numInputs ? m_controllers[static_cast<std::size_t>(index)].get() : nullptr;
}

std::uint64_t InputMutesState::Mutes() const
{
    std::lock_guard lock(m_locker);
    return m_mutes;
}

void InputMutesState::SetMutes(std::uint64_t mutes)
{
    {
        std::lock_guard lock(m_locker);
        m_mutes = mutes;
    }
    // Has to stay outside the block above, since Mutes() locks the same non-recursive mutex.
    UpdateControllers();
}

bool InputMutesState::StoreFromDevice(std::uint64_t mutes)
{
    std::lock_guard lock(m_locker);
    // The exchange returns the old mask, so storing and comparing are one step under the lock.
    return std::exchange(m_mutes, mutes) != mutes;
}

void InputMutesState::UpdateControllers()
{
    const std::uint64_t mutes = Mutes();
    // Mask 0b101 turns lamps 0 and 2 off and lights lamp 1. The modulo keeps the shift below 64,
    // where it would be undefined.
    const auto single = [&](std::int32_t i)
    { m_controllers[static_cast<std::size_t>(i)]->StoreLedLit(((mutes >> (i % 64)) & 1u) == 0); };
    // The same function serves both cases: for a pair it runs on the left input alone, so the
    // right lamp keeps its last state.
    DirectValues::ForEachInputPair(m_numInputs, m_pairingsState.InputPairs(), single, single);
}

void InputMutesState::UpdateSentMute(std::int32_t position, std::int32_t value)
{
    if (position < 0 || position >= m_numInputs)
        return;
    {
        std::lock_guard lock(m_locker);
        // The 64-bit one matters: shifting a plain int would fail for inputs from 32 up.
        const std::uint64_t bit = std::uint64_t{1} << (position % 64);
        m_mutes = value == 0 ? (m_mutes & ~bit) : (m_mutes | bit);
    }
    m_controllers[static_cast<std::size_t>(position)]->StoreLedLit(value == 0);
}

} // namespace Devices::SolvaneCommon::Models::Impl
