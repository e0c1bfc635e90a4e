/*
 * Adds the current monitor's headphone and line outputs to the family's output gain refresh.
 * Setting the monitor stores it and then runs UpdateControllers, which reads it back to choose the
 * two extra controllers.
 */
#include "devices/orvik/models/impl/OutputGainsState.h"

#include "devices/orvik/DeviceDefs.h"
#include "devices/solvanecommon/models/impl/DirectValues.h"

namespace Devices::Orvik::Models::Impl
{

namespace DirectValues = SolvaneCommon::Models::Impl::DirectValues;

OutputGainsState::OutputGainsState(SolvaneCommon::Models::IPairingsState& pairingsState,
                                   SolvaneCommon::Models::ICommandSender& commandSender)
    : SolvaneCommon::Models::Impl::OutputGainsState(pairingsState, commandSender, DeviceDefs::NumMixerBuses,
                                                    DeviceDefs::FirstOutputLocation, 0, DeviceDefs::MaxVolume)
{
}

void OutputGainsState::SetCurrentMonitor(std::int32_t monitor)
{
    m_currentMonitor = monitor;
    UpdateControllers();
}

void OutputGainsState::UpdateControllers()
{
    SolvaneCommon::Models::Impl::OutputGainsState::UpdateControllers();
    // An out-of-range monitor leaves the headphone and line controllers at their last values; the
    // family's outputs are already refreshed by then.
    if (m_currentMonitor < 0 || static_cast<std::uint32_t>(m_currentMonitor) >= DeviceDefs::NumMonitors)
        return;
    const auto m = static_cast<std::size_t>(m_currentMonitor);
    const std::vector<std::uint8_t> gains = Gains();
    // Monitor 1 gives outputs 34 and 40: bytes 34 and 40 are the volumes, 35 and 41 the pans, both
    // stored in the even output's controller.
    for (const std::size_t output : {DeviceDefs::HpOutOffset + 2 * m, DeviceDefs::LineOutOffset + 2 * m})
    {
        auto& c = *m_controllers[output];
        c.StoreVolume(DirectValues::ToVolume(gains[output], m_maxVolume));
        c.StorePan(DirectValues::ToPan(gains[output + 1]));
    }
}

} // namespace Devices::Orvik::Models::Impl
