/*
 * Extends the family's output mute refresh with the lamps of the current monitor's headphone and
 * line outputs. The monitor is stored before UpdateControllers runs, because that method picks the
 * outputs from it.
 */
#include "devices/orvik/models/impl/OutputMutesState.h"

#include "devices/orvik/DeviceDefs.h"

namespace Devices::Orvik::Models::Impl
{

OutputMutesState::OutputMutesState(SolvaneCommon::Models::IPairingsState& pairingsState,
                                   SolvaneCommon::Models::ICommandSender& commandSender)
    : SolvaneCommon::Models::Impl::OutputMutesState(pairingsState, commandSender, DeviceDefs::NumMixerBuses,
                                                    DeviceDefs::FirstOutputLocation)
{
}

void OutputMutesState::SetCurrentMonitor(std::int32_t monitor)
{
    m_currentMonitor = monitor;
    UpdateControllers();
}

void OutputMutesState::UpdateControllers()
{
    SolvaneCommon::Models::Impl::OutputMutesState::UpdateControllers();
    if (m_currentMonitor < 0 || static_cast<std::uint32_t>(m_currentMonitor) >= DeviceDefs::NumMonitors)
        return;
    const auto m = static_cast<std::uint32_t>(m_currentMonitor);
    const std::uint64_t mutes = Mutes();
    // Monitor 2 gives outputs 36 and 42. Only the even bit of each output pair is read, and the
    // lamp is lit when that bit is 0.
    for (const std::uint32_t output : {DeviceDefs::HpOutOffset + 2 * m, DeviceDefs::LineOutOffset + 2 * m})
        m_controllers[output]->StoreLedLit(((mutes >> output) & 1u) == 0);
}

} // namespace Devices::Orvik::Models::Impl
