/*
 * One handler turns a press into a toggle, taking the new mute from the lamp rather than from a
 * stored mask.
 */
#include "devices/solvanecommon/models/impl/DirectMuteSender.h"

#include "devices/solvanecommon/models/impl/MuteController.h"

namespace Devices::SolvaneCommon::Models::Impl
{

void DirectMuteSender::SendButtonState(MuteController& controller, std::int32_t state)
{
    if (state != 1)
        return;
    // Read before UpdateSentMute moves the lamp: lit gives 1, and a second press then finds it off
    // and gives 0.
    const std::int32_t value = controller.IsLedLit() ? 1 : 0;
    m_commandSender.SendDirectMute(m_firstLocation + controller.Position(),
                                   static_cast<Vt::Device::Types::Mute>(value));
    UpdateSentMute(controller.Position(), value);
}

} // namespace Devices::SolvaneCommon::Models::Impl
