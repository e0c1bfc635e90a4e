#pragma once
// Sends a button's press or release (command 10 with its control-cluster index). Nothing changes
// here: the button's lamp follows the device's status. The "None" entry (position -1) is no
// button: nothing is sent for it.
#include "devices/solvanecommon/models/ICommandSender.h"
#include "devices/solvanecommon/models/IMuteSender.h"

namespace Devices::SolvaneCommon::Models::Impl
{

class ButtonSender : public IMuteSender
{
public:
    explicit ButtonSender(Models::ICommandSender& commandSender) : m_commandSender(commandSender) {}

    void SendButtonState(MuteController& button, std::int32_t state) override;

private:
    Models::ICommandSender& m_commandSender;
};

} // namespace Devices::SolvaneCommon::Models::Impl
