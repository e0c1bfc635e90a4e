/*
 * Each request becomes one SendShort call: the command's number, then one or two integer
 * arguments, passed on as given. A switch travels as 1 or 0.
 */
#include "devices/orvik/models/impl/CommandSender.h"

#include "devices/orvik/models/Command.h"

namespace Devices::Orvik::Models::Impl
{

namespace
{

constexpr std::uint8_t Id(Command c)
{
    return static_cast<std::uint8_t>(c);
}

} // namespace

void CommandSender::SendMonitorSourceBusNum(std::int32_t monitor, std::int32_t bus)
{
    SendShort(Id(Command::MonitorBus), monitor, bus);
}

void CommandSender::SendMonitorLineOutEnabled(std::int32_t monitor, bool enabled)
{
    SendShort(Id(Command::MonitorLineOut), monitor, enabled ? 1 : 0);
}

void CommandSender::SendTestToneEnable(bool enabled)
{
    // The tone has no index, so the first argument is a fixed 0 and the state stays second, as in
    // SendMonitorLineOutEnabled.
    SendShort(Id(Command::TestTone), 0, enabled ? 1 : 0);
}

void CommandSender::SendVolumeLock(std::int32_t first, std::int32_t second)
{
    SendShort(Id(Command::VolumeLock), first, second);
}

void CommandSender::SendMainMeterIndex(std::int32_t index)
{
    SendShort(Id(Command::MainMeterIndex), index);
}

} // namespace Devices::Orvik::Models::Impl
