/*
 * Joins the family's sending code and the Solvane's own command interface in one object, so the
 * device can hand out a single sender for both sets of commands.
 */
#pragma once
// The Solvane's command sender: the family's, plus the alerter, chime and compressor commands.
#include "devices/solvane/models/ICommandSender.h"
#include "devices/solvanecommon/models/impl/CommandSender.h"

namespace Devices::Solvane::Models::Impl
{

// The first base brings the implementation that the five overrides send through; the second is the
// interface they fill.
class CommandSender final : public SolvaneCommon::Models::Impl::CommandSender, public Models::ICommandSender
{
public:
    void SendAlertSender(std::int32_t mixControlIndex, std::int32_t danteOutChannel) override;
    void SendAlertReceiver(std::int32_t mixControlIndex, std::int32_t danteInChannel) override;
    void SendChimeVolume(std::int32_t voiceNum, std::int32_t volume) override;
    void SendCompressorDisabledOnSwitchedOut(std::int32_t voiceNum, bool disabled) override;
    void SendCompressorType(std::int32_t voiceNum, std::int32_t value) override;
};

} // namespace Devices::Solvane::Models::Impl
