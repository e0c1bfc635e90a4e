#pragma once
// Sends a pot's volume or pan (commands 8 and 9 with the pot's control-cluster index) and keeps
// the value on the pot at once; the device's status confirms it. The "None" entry (position -1)
// is no pot: nothing is sent for it.
#include "devices/solvanecommon/models/ICommandSender.h"
#include "devices/solvanecommon/models/IGainSender.h"

namespace Devices::SolvaneCommon::Models::Impl
{

class PotSender : public IGainSender
{
public:
    explicit PotSender(Models::ICommandSender& commandSender) : m_commandSender(commandSender) {}

    void SendVolume(GainController& pot, std::int32_t volume) override;
    void SendPan(GainController& pot, std::int32_t pan) override;

private:
    Models::ICommandSender& m_commandSender;
};

} // namespace Devices::SolvaneCommon::Models::Impl
