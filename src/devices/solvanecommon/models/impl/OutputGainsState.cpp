/*
 * Holds one raw byte per output and brings the current bus's bytes to its controller. A value sent
 * from the page goes into the table and onto the controller in one call, while device data only
 * changes the table until UpdateControllers runs. The lock covers table access alone: controllers
 * are stored to after it is released, so their event handlers may come back here without blocking
 * on the mutex.
 */
#include "devices/solvanecommon/models/impl/OutputGainsState.h"

#include "devices/solvanecommon/models/impl/DirectValues.h"

#include <algorithm>

namespace Devices::SolvaneCommon::Models::Impl
{

// The table is rounded up to a multiple of four: 6 outputs give (6 + 3) / 4 * 4 = 8 bytes. The
// subscription is the last member, so it is destroyed first and no bus change reaches a
// half-destroyed object.
OutputGainsState::OutputGainsState(Models::IPairingsState& pairingsState,
                                   Models::ICommandSender& commandSender, std::int32_t numOutputs,
                                   std::int32_t firstLocation, std::int32_t fixedVolume,
                                   std::int32_t maxVolume)
    : DirectGainSender(commandSender, firstLocation), m_busPair(pairingsState), m_maxVolume(maxVolume),
      m_gains((static_cast<std::size_t>(numOutputs) + 3) / 4 * 4, 0),
      m_busChanged(m_busPair.OnChanged().Subscribe([this] { UpdateControllers(); }))
{
    for (std::int32_t i = 0; i < numOutputs; ++i)
        m_controllers.push_back(std::make_unique<DirectGain>(*this, i, fixedVolume));
}

Models::IGainController* OutputGainsState::GetController(Vt::Device::Types::StripType, std::int32_t index)
{
    return index >= 0 && static_cast<std::size_t>(index) < m_controllers.size()
               ? m_controllers[static_cast<std::size_t>(index)].get()
               : nullptr;
}

void OutputGainsState::UpdateControllers()
{
    const auto [bus, isStereo] = m_busPair.Get();
    if (bus < 0 || static_cast<std::size_t>(bus) >= m_controllers.size())
        return;
    std::uint8_t volume = 0;
    std::uint8_t pan = 0;
    {
        std::lock_guard lock(m_locker);
        volume = m_gains[static_cast<std::size_t>(bus)];
        // Bus 2 takes its pan from byte 3. With 8 outputs, bus 7 has no next byte and the pan
        // stays 0.
        if (static_cast<std::size_t>(bus) + 1 < m_gains.size())
            pan = m_gains[static_cast<std::size_t>(bus) + 1];
    }
    auto& c = *m_controllers[static_cast<std::size_t>(bus)];
    c.StoreVolume(DirectValues::ToVolume(volume, m_maxVolume));
    // On a mono bus the next byte is another bus's own level, so the pan is left alone.
    if (isStereo)
        c.StorePan(DirectValues::ToPan(pan));
}

void OutputGainsState::UpdateSentVolume(std::int32_t position, std::int32_t value)
{
    if (position < 0 || static_cast<std::size_t>(position) >= m_controllers.size())
        return;
    {
        std::lock_guard lock(m_locker);
        m_gains[static_cast<std::size_t>(position)] = static_cast<std::uint8_t>(value);
    }
    m_controllers[static_cast<std::size_t>(position)]->StoreVolume(value);
}

void OutputGainsState::UpdateSentPan(std::int32_t position, std::int32_t value)
{
    if (position < 0 || static_cast<std::size_t>(position) >= m_controllers.size())
        return;
    {
        std::lock_guard lock(m_locker);
        // The pan shares the byte that is the next output's level; without a next byte only the
        // controller keeps it.
        if (static_cast<std::size_t>(position) + 1 < m_gains.size())
            m_gains[static_cast<std::size_t>(position) + 1] = static_cast<std::uint8_t>(value);
    }
    m_controllers[static_cast<std::size_t>(position)]->StorePan(value);
}

bool OutputGainsState::StoreFromDevice(std::span<const std::uint8_t> data)
{
    std::lock_guard lock(m_locker);
    // Only the table changes here, as this may run off the UI thread.
    return DirectValues::StoreLastFirst(m_gains, data);
}

std::vector<std::uint8_t> OutputGainsState::Gains() const
{
    std::lock_guard lock(m_locker);
    return m_gains;
}

} // namespace Devices::SolvaneCommon::Models::Impl
