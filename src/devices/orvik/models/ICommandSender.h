#pragma once
// The Orvik's commands: the family's and its own five, each a short command {opcode, a, b, 0}.
#include "devices/solvanecommon/models/ICommandSender.h"

namespace Devices::Orvik::Models
{

class ICommandSender : public virtual SolvaneCommon::Models::ICommandSender
{
public:
    virtual void SendMonitorSourceBusNum(std::int32_t monitor, std::int32_t bus) = 0;
    virtual void SendMonitorLineOutEnabled(std::int32_t monitor, bool enabled) = 0;
    virtual void SendTestToneEnable(bool enabled) = 0;
    // The two argument bytes as given: no caller fixes their meaning yet.
    virtual void SendVolumeLock(std::int32_t first, std::int32_t second) = 0;
    virtual void SendMainMeterIndex(std::int32_t index) = 0;
};

} // namespace Devices::Orvik::Models
