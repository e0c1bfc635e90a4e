/*
 * Turns one channel or pair setting into a single command entry or a broadcast. The public methods
 * for modes, gains, pairings and choices pick the command, the master to compare with and the
 * channels per entry; Send then broadcasts if the target is the master and otherwise sends one
 * entry. Pair commands halve the stored master channel, so one field serves both kinds.
 */
#include "devices/tarnd/models/impl/CommandSender.h"

#include "devices/tarnd/DeviceDefs.h"
#include "vt/device/models/protocol/raw/Command_1_1_1.h"

namespace Devices::TarnD::Models::Impl
{

namespace Protocol = Vt::Device::Models::Protocol;

void CommandSender::SendAnalogueInputMode(std::int32_t channel, std::int32_t mode)
{
    // With master channel 3, a mode for channel 3 goes to all sixteen channels, while one for
    // channel 4 goes to channel 4 alone.
    Send(Command::InputMode, channel, m_masterChannel, mode, cMono);
}

void CommandSender::SendInputGainIndex(std::int32_t channel, std::int32_t gainIndex)
{
    Send(Command::GainIndex, channel, m_masterChannel, gainIndex, cMono);
}

void CommandSender::SendChannelPairing(std::int32_t pair, std::int32_t pairing)
{
    // The master's pair: an arithmetic shift keeps "none" (-1) at -1.
    Send(Command::ChannelPairing, pair, m_masterChannel >> 1, pairing, cStereo);
}

void CommandSender::SendInputChoice(std::int32_t pair, std::int32_t choice)
{
    // Master channels 4 and 5 both give pair 2, so a choice for pair 2 then reaches all eight
    // pairs.
    Send(Command::InputChoice, pair, m_masterChannel >> 1, choice, cStereo);
}

void CommandSender::Send(Command command, std::int32_t target, std::int32_t master, std::int32_t value,
                         std::uint32_t channelsPerEntry)
{
    const auto valueByte = static_cast<std::uint8_t>(value);
    // No master (-1) matches no target, not even a stray -1.
    if (master >= 0 && target == master)
    {
        SendToAllChannels(command, valueByte, channelsPerEntry);
        return;
    }
    SendCommand_1_1_1(static_cast<std::uint8_t>(command), static_cast<std::uint8_t>(target), valueByte, 0);
}

void CommandSender::SendToAllChannels(Command command, std::uint8_t value, std::uint32_t channelsPerEntry)
{
    // Without a sender the broadcast is dropped silently and the caller is not told.
    auto* sender = Sender();
    if (!sender)
        return;
    // 16 / 1 gives 16 entries and 16 / 2 gives 8. At four bytes each they fill the size computed
    // below, whose formula fits only one or two channels per entry.
    const std::uint32_t entries = DeviceDefs::NumChannels / channelsPerEntry;
    // 64 bytes for sixteen channel entries, 32 for eight pair entries.
    const std::uint32_t size = (3 - channelsPerEntry) * 32;
    auto writer =
        sender->MakePacket(Protocol::EOpcode::SetControl, size, Protocol::TransactionType::SinglePacket);
    for (std::uint32_t i = 0; i < entries; ++i)
        writer.Write(Protocol::Raw::Command_1_1_1{static_cast<std::uint8_t>(command),
                                                  static_cast<std::uint8_t>(i), value, 0});
    sender->Send(0);
}

} // namespace Devices::TarnD::Models::Impl
