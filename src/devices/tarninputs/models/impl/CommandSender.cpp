/*
 * Sends gain and input-mode changes. Both public send methods go through SendChannelCommand, which
 * picks between a command for the one channel and, when that channel is the master, a single
 * packet with an entry for every channel.
 */
#include "devices/tarninputs/models/impl/CommandSender.h"

#include "vt/device/models/protocol/raw/Command_1_1_1.h"

namespace Devices::TarnInputs::Models::Impl
{

namespace Protocol = Vt::Device::Models::Protocol;

void CommandSender::SendAnalogueInputMode(std::uint32_t channel, Vt::Device::Types::AnalogueInputMode mode)
{
    SendChannelCommand(Command::InputMode, channel, static_cast<std::uint32_t>(mode));
}

void CommandSender::SendInputGainIndex(std::uint32_t channel, std::uint32_t gainIndex)
{
    SendChannelCommand(Command::GainIndex, channel, gainIndex);
}

void CommandSender::SendChannelCommand(Command command, std::uint32_t channel, std::uint32_t value)
{
    // The sign test comes first because -1 cast to unsigned would match channel 0xFFFFFFFF. With
    // master 0, a command for channel 0 goes to all, while one for channel 2 still goes out alone.
    if (m_masterChannel >= 0 && channel == static_cast<std::uint32_t>(m_masterChannel))
    {
        SendToAllChannels(command, value);
        return;
    }
    SendCommand_1_1_1(static_cast<std::uint8_t>(command), static_cast<std::uint8_t>(channel),
                      static_cast<std::uint8_t>(value), 0);
}

void CommandSender::SendToAllChannels(Command command, std::uint32_t value)
{
    // With no sender the command is dropped silently.
    auto* sender = Sender();
    if (!sender)
        return;
    const std::uint32_t size = Protocol::Raw::Command_1_1_1::Size * m_numChannels;
    auto writer =
        sender->MakePacket(Protocol::EOpcode::SetControl, size, Protocol::TransactionType::SinglePacket);
    // One entry per channel fills the size asked for above: with 4 channels and gain index 5,
    // {5,0,5,0} to {5,3,5,0}.
    for (std::uint32_t c = 0; c < m_numChannels; ++c)
    {
        writer.Write(Protocol::Raw::Command_1_1_1{static_cast<std::uint8_t>(command),
                                                  static_cast<std::uint8_t>(c),
                                                  static_cast<std::uint8_t>(value), 0});
    }
    sender->Send(0);
}

} // namespace Devices::TarnInputs::Models::Impl
