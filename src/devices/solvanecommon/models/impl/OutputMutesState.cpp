/*
 * Keeps the outputs' mutes as one mask in which a set bit means muted, while a lit lamp means not
 * muted, so each path to a lamp inverts the value. A mute sent from the page updates its bit and
 * its lamp together; a device mask is only stored, and the lamp follows with UpdateControllers.
 */
#include "devices/solvanecommon/models/impl/OutputMutesState.h"

#include <utility>

namespace Devices::SolvaneCommon::Models::Impl
{

OutputMutesState::OutputMutesState(Models::IPairingsState& pairingsState,
                                   Models::ICommandSender& commandSender, std::int32_t numOutputs,
                                   std::int32_t firstLocation)
    : DirectMuteSender(commandSender, firstLocation), m_busPair(pairingsState),
      m_busChanged(m_busPair.OnChanged().Subscribe([this] { UpdateControllers(); }))
{
    for (std::int32_t i = 0; i < numOutputs; ++i)
    {
        m_controllers.push_back(std::make_unique<DirectMute>(*this, i));
        // Matches the initial mask of 0, where no output is muted.
        m_controllers.back()->StoreLedLit(true);
    }
}

Models::IMuteController* OutputMutesState::GetController(Vt::Device::Types::StripType, std::int32_t index)
{
    return index >= 0 && static_cast<std::size_t>(index) < m_controllers.size()
               ? m_controllers[static_cast<std::size_t>(index)].get()
               : nullptr;
}

std::uint64_t OutputMutesState::Mutes() const
{
    std::lock_guard lock(m_locker);
    return m_mutes;
}

void OutputMutesState::SetMutes(std::uint64_t mutes)
{
    {
        std::lock_guard lock(m_locker);
        m_mutes = mutes;
    }
    // Must follow the end of the locked block: UpdateControllers reads through Mutes(), which
    // takes the same non-recursive mutex.
    UpdateControllers();
}

bool OutputMutesState::StoreFromDevice(std::uint64_t mutes)
{
    std::lock_guard lock(m_locker);
    // The exchange hands back the old mask, so storing and comparing are one step under the lock.
    return std::exchange(m_mutes, mutes) != mutes;
}

void OutputMutesState::UpdateControllers()
{
    const std::int32_t bus = m_busPair.CurrentBus();
    if (bus < 0 || static_cast<std::size_t>(bus) >= m_controllers.size())
        return;
    // With mask 8, bus 3 reads bit 1 and goes dark, while bus 2 reads 0 and is lit. The remainder
    // keeps the shift below the mask's 64 bits.
    m_controllers[static_cast<std::size_t>(bus)]->StoreLedLit(((Mutes() >> (bus % 64)) & 1u) == 0);
}

void OutputMutesState::UpdateSentMute(std::int32_t position, std::int32_t value)
{
    if (position < 0 || static_cast<std::size_t>(position) >= m_controllers.size())
        return;
    {
        std::lock_guard lock(m_locker);
        // The one is 64 bits wide so that positions from 32 up can be shifted. For position 2 the
        // bit is 4: value 0 turns mask 5 into 1, and any other value leaves it 5.
        const std::uint64_t bit = std::uint64_t{1} << (position % 64);
        m_mutes = value == 0 ? (m_mutes & ~bit) : (m_mutes | bit);
    }
    m_controllers[static_cast<std::size_t>(position)]->StoreLedLit(value == 0);
}

} // namespace Devices::SolvaneCommon::Models::Impl
