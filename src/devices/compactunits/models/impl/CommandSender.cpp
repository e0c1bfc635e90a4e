/*
 * Both helpers test the id before calling the framework's sender, so callers need not know which
 * commands a model has.
 */
#include "devices/compactunits/models/impl/CommandSender.h"

namespace Devices::CompactUnits::Models::Impl
{

void CommandSender::Send(std::uint8_t id, std::uint8_t byte1, std::uint8_t byte2)
{
    if (id != 0)
        SendCommand_1_1_1(id, byte1, byte2, 0);
}

void CommandSender::SendMic(std::uint8_t id, std::uint8_t value)
{
    if (id == 0)
        return;
    // Gain +4 dB is index 12: either branch sends {id, 12, 0, 0}.
    if (m_ids.micCommandsAsByteAndWord)
        SendCommand_1_2(id, value, 0);
    else
        SendCommand_1_1_1(id, value, 0, 0);
}

} // namespace Devices::CompactUnits::Models::Impl
