/*
 * Turns each operation into a fixed record, a text record or a preset block and passes it to the
 * attached sender. The fixed commands go through the SendCommand functions to SendControl, which
 * makes the packet, fills it and sends it, in that order. Without a sender each path returns
 * quietly, so callers get no sign that a command was dropped.
 */
#include "vt/device/models/impl/CommandSender.h"

#include "vt/device/models/impl/Utf8.h"
#include "vt/device/models/protocol/Command.h"
#include "vt/device/models/protocol/raw/Command_1_1_1.h"
#include "vt/device/models/protocol/raw/Command_1_2.h"
#include "vt/device/models/protocol/raw/Command_1_2_4.h"
#include "vt/device/models/protocol/raw/Query.h"

#include <cstring>

namespace Vt::Device::Models::Impl
{

using Protocol::Command;
using Protocol::EOpcode;
using Protocol::TransactionType;
namespace Raw = Protocol::Raw;

namespace
{

constexpr std::uint8_t Id(Command c)
{
    return static_cast<std::uint8_t>(c);
}

template <typename E> constexpr std::uint8_t Byte(E e)
{
    return static_cast<std::uint8_t>(e);
}

} // namespace

// This template is private and defined here, so device modules reach it through the SendCommand
// functions, whose instantiations are in this file.
template <typename Record> void CommandSender::SendControl(const Record& record)
{
    if (!m_sender)
        return;
    auto writer = m_sender->MakePacket(EOpcode::SetControl, Record::Size, TransactionType::SinglePacket);
    writer.Write(record);
    m_sender->Send(0);
}

void CommandSender::SendReportQuery(std::uint8_t reportType)
{
    if (!m_sender)
        return;
    auto writer = m_sender->MakePacket(EOpcode::GetReport, Raw::Query::Size, TransactionType::SinglePacket);
    writer.Write(Raw::Query{reportType, 0, 0});
    m_sender->Send(0);
}

void CommandSender::SendSrateChoice(Types::Srate srate)
{
    SendCommand_1_1_1(Id(Command::Srate), Byte(srate), 0, 0);
}

void CommandSender::SendClockSourceChoice(Types::ClockSource clockSource, std::uint8_t argument)
{
    SendCommand_1_1_1(Id(Command::ClockSource), Byte(clockSource), argument, 0);
}

void CommandSender::SendAdcFiltering(Types::AdcFilter filter)
{
    SendCommand_1_1_1(Id(Command::AdcSettings), Byte(filter), 0, 0);
}

void CommandSender::SendDacFiltering(Types::DacFilter filter)
{
    SendCommand_1_1_1(Id(Command::DacSettings), Byte(filter), 0, 0);
}

void CommandSender::SendChannelName(Types::IoDirection direction, std::uint8_t channel, std::string_view name)
{
    // The top bit holds the direction and the lower seven the channel: direction value 1 with
    // channel 5 gives 0x85. Channels above 127 would wrap, as the mask drops their higher bits.
    const auto param = static_cast<std::uint8_t>((Byte(direction) << 7) | (channel & 0x7F));
    SendText(Id(Command::ChannelName), param, name);
}

void CommandSender::SendPreset(std::span<const std::uint8_t> data, std::uint8_t generation)
{
    if (!m_sender)
        return;
    // Block type Preset (0); only the legacy framing carries type and param.
    m_sender->SendBlock(EOpcode::SetPreset, data, 0, generation);
}

void CommandSender::DoSendRestoreDefaults(std::uint32_t parts)
{
    SendCommand_1_2_4(Id(Command::RestoreDefaults), 0, 0, parts);
}

void CommandSender::SendCommand_1_1_1(std::uint8_t id, std::uint8_t p1, std::uint8_t p2, std::uint8_t p3)
{
    SendControl(Raw::Command_1_1_1{id, p1, p2, p3});
}

void CommandSender::SendCommand_1_2(std::uint8_t id, std::uint8_t p1, std::uint16_t p2)
{
    SendControl(Raw::Command_1_2{id, p1, p2});
}

// The digits in the name are the byte widths of the parameters after the id: one, two and four.
void CommandSender::SendCommand_1_2_4(std::uint8_t id, std::uint8_t p1, std::uint16_t p2, std::uint32_t p3)
{
    SendControl(Raw::Command_1_2_4{id, p1, p2, p3});
}

void CommandSender::SendText(std::uint8_t id, std::uint8_t param, std::string_view text)
{
    if (!m_sender)
        return;
    const std::size_t n = Utf8::PrefixLength(text, cMaxTextBytes);
    // The field is rounded up to whole words and is never empty. A 5-byte text takes 8 bytes, a
    // 31-byte text takes 32, and an empty text still takes one zero word.
    const std::size_t field = n == 0 ? 4 : (n + 3) / 4 * 4;
    // The 4 extra bytes are the id, the parameter and the 16-bit field length in words, written
    // below in that order.
    auto writer = m_sender->MakePacket(EOpcode::SetControl, static_cast<std::uint32_t>(4 + field),
                                       TransactionType::SinglePacket);
    writer.Write(id);
    writer.Write(param);
    writer.Write(static_cast<std::uint16_t>(field / 4));
    const auto bytes = writer.Allocate(static_cast<std::uint32_t>(field));
    // The field is cleared so the bytes behind the terminator are defined too.
    std::memset(bytes.data(), 0, bytes.size());
    if (n > 0)
        std::memcpy(bytes.data(), text.data(), n);
    m_sender->Send(0);
}

} // namespace Vt::Device::Models::Impl
