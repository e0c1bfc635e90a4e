/*
 * Each send goes to the device before the derived state stores the value, and that state is handed
 * the bare position, not the location.
 */
#include "devices/solvanecommon/models/impl/DirectGainSender.h"

#include "devices/solvanecommon/models/impl/GainController.h"

namespace Devices::SolvaneCommon::Models::Impl
{

void DirectGainSender::SendVolume(GainController& controller, std::int32_t volume)
{
    // With a first location of 40, position 3 goes out as location 43 but is stored under 3.
    m_commandSender.SendDirectVolume(m_firstLocation + controller.Position(), volume);
    UpdateSentVolume(controller.Position(), volume);
}

void DirectGainSender::SendPan(GainController& controller, std::int32_t pan)
{
    m_commandSender.SendDirectPan(m_firstLocation + controller.Position(), pan);
    UpdateSentPan(controller.Position(), pan);
}

} // namespace Devices::SolvaneCommon::Models::Impl
