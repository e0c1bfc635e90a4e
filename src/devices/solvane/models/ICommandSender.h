#pragma once
// The Solvane's commands: the family's and its own five, each a short command {opcode, a, b, 0}.
#include "devices/solvanecommon/models/ICommandSender.h"

namespace Devices::Solvane::Models
{

class ICommandSender : public virtual SolvaneCommon::Models::ICommandSender
{
public:
    virtual void SendAlertSender(std::int32_t mixControlIndex, std::int32_t danteOutChannel) = 0;
    virtual void SendAlertReceiver(std::int32_t mixControlIndex, std::int32_t danteInChannel) = 0;
    virtual void SendChimeVolume(std::int32_t voiceNum, std::int32_t volume) = 0;
    virtual void SendCompressorDisabledOnSwitchedOut(std::int32_t voiceNum, bool disabled) = 0;
    virtual void SendCompressorType(std::int32_t voiceNum, std::int32_t value) = 0;
};

} // namespace Devices::Solvane::Models
