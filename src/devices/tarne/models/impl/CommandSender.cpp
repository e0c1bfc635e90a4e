/*
 * Turns input choices, the DAC level and the transmit clock source into four-byte commands, with
 * unused arguments sent as 0. An input choice goes out for its own pair alone or, when that pair
 * is the master, for all pairs in one packet. A restore request has its part mask widened before
 * the base class sends it.
 */
#include "devices/tarne/models/impl/CommandSender.h"

#include "devices/tarne/DeviceDefs.h"
#include "devices/tarne/models/ProtocolDefs.h"
#include "vt/device/models/protocol/SettingsParts.h"
#include "vt/device/models/protocol/raw/Command_1_1_1.h"

namespace Devices::TarnE::Models::Impl
{

namespace Protocol = Vt::Device::Models::Protocol;

void CommandSender::SendInputChoice(std::int32_t pair, Vt::Device::Types::InputChoice choice)
{
    const auto value = static_cast<std::uint8_t>(choice);
    // No master (-1) matches no pair, not even a stray -1.
    if (m_masterChannel >= 0 && pair == m_masterChannel)
    {
        // The packet's entry for i == pair already covers the master itself, so the single command
        // below must not follow.
        SendToAllChannels(Command::InputChoice, value);
        return;
    }
    SendCommand_1_1_1(static_cast<std::uint8_t>(Command::InputChoice), static_cast<std::uint8_t>(pair), value,
                      0);
}

void CommandSender::SendDacLevel(TarnE::DacLevel level)
{
    SendCommand_1_1_1(static_cast<std::uint8_t>(Command::DacLevel), static_cast<std::uint8_t>(level), 0, 0);
}

void CommandSender::SendTxClockSource(Vt::Device::Types::ClockSource source)
{
    SendCommand_1_1_1(static_cast<std::uint8_t>(Command::TxClockSource), static_cast<std::uint8_t>(source), 0,
                      0);
}

void CommandSender::DoSendRestoreDefaults(std::uint32_t parts)
{
    // A mask of 1 becomes 1 | 8 = 9, while 2 goes on unchanged.
    if ((parts & Protocol::SettingsParts::Device) != 0)
        parts |= PresetSelections::Audio;
    Vt::Device::Models::Impl::CommandSender::DoSendRestoreDefaults(parts);
}

void CommandSender::SendToAllChannels(Command command, std::uint8_t value)
{
    // Without a sender the choice is dropped silently.
    auto* sender = Sender();
    if (!sender)
        return;
    // The payload size is declared up front as 4 * 8 = 32 bytes, so the loop must write exactly
    // one entry per pair.
    auto writer = sender->MakePacket(Protocol::EOpcode::SetControl, 4 * DeviceDefs::NumStereoPairs,
                                     Protocol::TransactionType::SinglePacket);
    for (std::uint32_t i = 0; i < DeviceDefs::NumStereoPairs; ++i)
        writer.Write(Protocol::Raw::Command_1_1_1{static_cast<std::uint8_t>(command),
                                                  static_cast<std::uint8_t>(i), value, 0});
    sender->Send(0);
}

} // namespace Devices::TarnE::Models::Impl
