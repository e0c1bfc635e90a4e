/*
 * Turns a mute controller's integer state into a ButtonState command, addressed by the
 * controller's position rather than its list index.
 */
#include "devices/solvanecommon/models/impl/ButtonSender.h"

#include "devices/solvanecommon/models/impl/MuteController.h"

namespace Devices::SolvaneCommon::Models::Impl
{

void ButtonSender::SendButtonState(MuteController& button, std::int32_t state)
{
    if (button.Position() < 0)
        return;
    m_commandSender.SendButtonState(button.Position(), static_cast<Vt::Device::Types::ButtonState>(state));
}

} // namespace Devices::SolvaneCommon::Models::Impl
