/*
 * Turns each typed call into one command: the opcode comes from the Command enum, enums and flags
 * become integers, and a shared helper narrows the arguments to the fields of its record. Labels
 * go out as text instead. No state is kept here, and arguments must already fit their fields,
 * since narrowing keeps just the low bits.
 */
#include "devices/solvanecommon/models/impl/CommandSender.h"

#include "devices/solvanecommon/models/Command.h"

namespace Devices::SolvaneCommon::Models::Impl
{

namespace
{

// The enumerator's number is itself the opcode that is sent, so renumbering Command changes the
// protocol.
constexpr std::uint8_t Id(Command c)
{
    return static_cast<std::uint8_t>(c);
}

// Widens an enum to the helpers' argument type; they cut it to one byte again, so its values must
// fit in 8 bits.
template <typename E> constexpr std::int32_t Value(E e)
{
    return static_cast<std::int32_t>(e);
}

} // namespace

// Arguments left out by a caller go as 0, so the record keeps its form. A negative one goes as its
// two's complement byte: -1 becomes 0xFF.
void CommandSender::SendShort(std::uint8_t command, std::int32_t a, std::int32_t b, std::int32_t c)
{
    SendCommand_1_1_1(command, static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                      static_cast<std::uint8_t>(c));
}

// The location has 16 bits where the short form has 8 for each argument: location 0x0123 follows
// the value as the bytes 0x23, 0x01.
void CommandSender::SendAtLocation(std::uint8_t command, std::int32_t value, std::int32_t location)
{
    SendCommand_1_2(command, static_cast<std::uint8_t>(value), static_cast<std::uint16_t>(location));
}

void CommandSender::SendInputGainIndex(std::int32_t voiceNum, std::int32_t gainIndex)
{
    SendShort(Id(Command::InputGainIndex), voiceNum, gainIndex);
}

void CommandSender::SendAnalogueInputMode(std::int32_t voiceNum, Vt::Device::Types::AnalogueInputMode mode)
{
    SendShort(Id(Command::InputMode), voiceNum, Value(mode));
}

void CommandSender::SendCompressorEnableInLineMode(std::int32_t voiceNum, bool enabled)
{
    SendShort(Id(Command::CompressorEnableInLineMode), voiceNum, enabled ? 1 : 0);
}

void CommandSender::SendPotVolume(std::int32_t potNum, std::int32_t volume)
{
    SendShort(Id(Command::Volume), potNum, volume);
}

void CommandSender::SendPotPan(std::int32_t potNum, std::int32_t pan)
{
    SendShort(Id(Command::Pan), potNum, pan);
}

void CommandSender::SendButtonState(std::int32_t buttonNum, Vt::Device::Types::ButtonState state)
{
    SendShort(Id(Command::Button), buttonNum, Value(state));
}

void CommandSender::SendButtonMode(std::int32_t buttonNum, Vt::Device::Types::ButtonMode mode)
{
    SendShort(Id(Command::ButtonMode), buttonNum, Value(mode));
}

void CommandSender::SendPotRange(std::int32_t potNum, Vt::Device::Types::RangeType range)
{
    SendShort(Id(Command::PotRange), potNum, Value(range));
}

// Uses all three argument bytes, and their order carries the roles: master first, then slave, then
// the kind of link.
void CommandSender::SendButtonLink(std::int32_t buttonNumMaster, std::int32_t buttonNumSlave,
                                   Vt::Device::Types::ButtonLinkEx link)
{
    SendShort(Id(Command::ButtonLink), buttonNumMaster, buttonNumSlave, Value(link));
}

void CommandSender::SendDcInputMode(std::int32_t dcInputNum, std::int32_t mode)
{
    SendShort(Id(Command::DcInputMode), dcInputNum, mode);
}

void CommandSender::SendDcInputOperation(std::int32_t dcInputNum, std::int32_t buttonNum,
                                         DcInputOperation operation)
{
    SendShort(Id(Command::DcInputOperation), dcInputNum, buttonNum, Value(operation));
}

// Carries a single source with its own flag, so changing several sources takes one call for each.
void CommandSender::SendDcOutputSource(std::int32_t dcOutputNum, std::int32_t sourceIndex, bool enabled)
{
    SendShort(Id(Command::DcOutputSource), dcOutputNum, sourceIndex, enabled ? 1 : 0);
}

void CommandSender::SendDcPinDirection(std::int32_t dcPinNum, Vt::Device::Types::IoDirection direction)
{
    SendShort(Id(Command::DcPinDirection), dcPinNum, Value(direction));
}

// Takes a pair, not a channel: channels 4 and 5 are both pair 2.
void CommandSender::SendInputPairing(std::int32_t pairNum, Vt::Device::Types::ChannelPairing pairing)
{
    SendShort(Id(Command::MixerInputPairing), pairNum, Value(pairing));
}

void CommandSender::SendBusPairing(std::int32_t pairNum, Vt::Device::Types::ChannelPairing pairing)
{
    SendShort(Id(Command::MixerOutputPairing), pairNum, Value(pairing));
}

// The location comes first in the call but last in the record, after the value; the direct volume
// and pan below swap the same way.
void CommandSender::SendDirectMute(std::int32_t location, Vt::Device::Types::Mute mute)
{
    SendAtLocation(Id(Command::FixedMute), Value(mute), location);
}

void CommandSender::SendDirectVolume(std::int32_t location, std::int32_t volume)
{
    SendAtLocation(Id(Command::FixedVolume), volume, location);
}

void CommandSender::SendDirectPan(std::int32_t location, std::int32_t pan)
{
    SendAtLocation(Id(Command::FixedPan), pan, location);
}

// The value byte holds the number of the pot here, and the location says what that pot is assigned
// to.
void CommandSender::SendPotAssignment(std::int32_t potNum, std::int32_t location)
{
    SendAtLocation(Id(Command::PotAssignment), potNum, location);
}

void CommandSender::SendButtonAssignment(std::int32_t buttonNum, std::int32_t location)
{
    SendAtLocation(Id(Command::ButtonAssignment), buttonNum, location);
}

void CommandSender::SendCompressorSlow(std::int32_t voiceNum, bool isSlow)
{
    SendShort(Id(Command::CompressorType), voiceNum, isSlow ? 1 : 0);
}

// Indexed by voice, not by pot, like the two locks that follow.
void CommandSender::SendPotPanLock(std::int32_t voiceNum, Vt::Device::Types::LockState lockState)
{
    SendShort(Id(Command::PanLock), voiceNum, Value(lockState));
}

void CommandSender::SendInputGainLock(std::int32_t voiceNum, Vt::Device::Types::LockState lockState)
{
    SendShort(Id(Command::InputGainLock), voiceNum, Value(lockState));
}

void CommandSender::SendInputModeLock(std::int32_t voiceNum, Vt::Device::Types::LockState lockState)
{
    SendShort(Id(Command::InputModeLock), voiceNum, Value(lockState));
}

// The text varies in length and fits neither fixed form, so it goes through the framework's text
// command; the index still has to fit in one byte.
void CommandSender::SendLabel(std::int32_t mixControlIndex, std::string_view text)
{
    SendText(Id(Command::Label), static_cast<std::uint8_t>(mixControlIndex), text);
}

} // namespace Devices::SolvaneCommon::Models::Impl
