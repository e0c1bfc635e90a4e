/*
 * The command is handed over before the pot stores the value, so the pot's event handlers run
 * after the send call; a negative position skips both steps.
 */
#include "devices/solvanecommon/models/impl/PotSender.h"

#include "devices/solvanecommon/models/impl/GainController.h"

namespace Devices::SolvaneCommon::Models::Impl
{

void PotSender::SendVolume(GainController& pot, std::int32_t volume)
{
    if (pot.Position() < 0)
        return;
    m_commandSender.SendPotVolume(pot.Position(), volume);
    pot.StoreVolume(volume);
}

void PotSender::SendPan(GainController& pot, std::int32_t pan)
{
    if (pot.Position() < 0)
        return;
    m_commandSender.SendPotPan(pot.Position(), pan);
    pot.StorePan(pan);
}

} // namespace Devices::SolvaneCommon::Models::Impl
