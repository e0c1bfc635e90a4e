#pragma once
// Sends a direct level's volume or pan to its location (first location + the controller's
// position; commands 21 and 22) and then lets the state keep it at once (the local echo).
#include "devices/solvanecommon/models/ICommandSender.h"
#include "devices/solvanecommon/models/IGainSender.h"

namespace Devices::SolvaneCommon::Models::Impl
{

class DirectGainSender : public IGainSender
{
public:
    DirectGainSender(Models::ICommandSender& commandSender, std::int32_t firstLocation)
        : m_commandSender(commandSender), m_firstLocation(firstLocation)
    {
    }

    void SendVolume(GainController& controller, std::int32_t volume) override;
    void SendPan(GainController& controller, std::int32_t pan) override;

protected:
    virtual void UpdateSentVolume(std::int32_t position, std::int32_t value) = 0;
    virtual void UpdateSentPan(std::int32_t position, std::int32_t value) = 0;

    Models::ICommandSender& m_commandSender;
    std::int32_t m_firstLocation; // UI thread
};

} // namespace Devices::SolvaneCommon::Models::Impl
