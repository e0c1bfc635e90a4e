/*
 * Sends the Solvane's own commands, each as a command id with two integers through the inherited
 * SendShort: first the mix control or voice addressed, then the value or channel.
 */
#include "devices/solvane/models/impl/CommandSender.h"

#include "devices/solvane/models/Command.h"

namespace Devices::Solvane::Models::Impl
{

namespace
{

constexpr std::uint8_t Id(Command c)
{
    // The id travels as one byte, so a Command value above 255 would lose its upper bits here.
    return static_cast<std::uint8_t>(c);
}

} // namespace

void CommandSender::SendAlertSender(std::int32_t mixControlIndex, std::int32_t danteOutChannel)
{
    SendShort(Id(Command::AlertSender), mixControlIndex, danteOutChannel);
}

void CommandSender::SendAlertReceiver(std::int32_t mixControlIndex, std::int32_t danteInChannel)
{
    SendShort(Id(Command::AlertReceiver), mixControlIndex, danteInChannel);
}

void CommandSender::SendChimeVolume(std::int32_t voiceNum, std::int32_t volume)
{
    SendShort(Id(Command::ChimeVolume), voiceNum, volume);
}

void CommandSender::SendCompressorDisabledOnSwitchedOut(std::int32_t voiceNum, bool disabled)
{
    // 1 stands for disabled, so the flag goes out uninverted.
    SendShort(Id(Command::SwitchedMicOutType), voiceNum, disabled ? 1 : 0);
}

void CommandSender::SendCompressorType(std::int32_t voiceNum, std::int32_t value)
{
    SendShort(Id(Command::CompressorType), voiceNum, value);
}

} // namespace Devices::Solvane::Models::Impl
