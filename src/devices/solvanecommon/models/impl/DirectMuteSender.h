#pragma once
// Turns a press of a direct mute into its command: a press mutes a location whose lamp is lit
// and unmutes one whose lamp is off (command 20 at first location + position); a release sends
// nothing. The state then keeps the new mute at once.
#include "devices/solvanecommon/models/ICommandSender.h"
#include "devices/solvanecommon/models/IMuteSender.h"

namespace Devices::SolvaneCommon::Models::Impl
{

class DirectMuteSender : public IMuteSender
{
public:
    DirectMuteSender(Models::ICommandSender& commandSender, std::int32_t firstLocation)
        : m_commandSender(commandSender), m_firstLocation(firstLocation)
    {
    }

    void SendButtonState(MuteController& controller, std::int32_t state) override;

protected:
    // value 0: unmuted, anything else muted.
    virtual void UpdateSentMute(std::int32_t position, std::int32_t value) = 0;

    Models::ICommandSender& m_commandSender;
    std::int32_t m_firstLocation; // UI thread
};

} // namespace Devices::SolvaneCommon::Models::Impl
