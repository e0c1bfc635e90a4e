/*
 * Reduces typed arguments to an opcode and up to three bytes, then leaves it to Send to pick the
 * packet form for that opcode. Nothing is remembered between calls, so a repeated value is sent
 * again.
 */
#include "devices/halvekfamily/models/impl/CommandSender.h"

namespace Devices::HalvekFamily::Models::Impl
{

namespace
{

// Keeps the low eight bits of an enum or number: a pan of -5 becomes 251 (0xFB), which is -5 again
// when read as a signed byte.
std::uint8_t Byte(auto value)
{
    return static_cast<std::uint8_t>(value);
}

} // namespace

void CommandSender::SendMicPower(Types::MicInput mic, bool on)
{
    Send(Command::MicPower, Byte(mic), on ? 1 : 0);
}

void CommandSender::SendCompressorMode(Types::CompressorMode mode)
{
    Send(Command::Compressor, Byte(mode));
}

void CommandSender::SendMicSelect(Types::MicInput mic)
{
    Send(Command::MicSelect, Byte(mic));
}

void CommandSender::SendHpVolume(Types::HpOutput output, std::uint8_t volume)
{
    Send(Command::HpVolume, Byte(output), volume);
}

void CommandSender::SendPotVolume(Types::EncoderId encoder, std::uint8_t volume)
{
    Send(Command::PotVolume, Byte(encoder), volume);
}

void CommandSender::SendPotPan(Types::EncoderId encoder, std::int8_t pan)
{
    Send(Command::PotPan, Byte(encoder), Byte(pan));
}

void CommandSender::SendMixerVolume(std::uint8_t bus, std::uint8_t input, std::uint8_t volume)
{
    Send(Command::MixerVolume, bus, input, volume);
}

void CommandSender::SendMixerPan(std::uint8_t bus, std::uint8_t input, std::int8_t pan)
{
    Send(Command::MixerPan, bus, input, Byte(pan));
}

void CommandSender::SendButton(Types::TalkButtonId button, bool pressed)
{
    Send(Command::Button, Byte(button), pressed ? 1 : 0);
}

void CommandSender::SendButtonMode(Types::TalkButtonId button, std::uint8_t mode, bool isSolo)
{
    Send(Command::ButtonMode, Byte(button), mode, isSolo ? 1 : 0);
}

// The opcode alone decides the form. A command with something to say in b or c must not be one
// that IsSentWithValue accepts, because that branch drops both.
void CommandSender::Send(Command command, std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    if (IsSentWithValue(command))
        SendCommand_1_2(Byte(command), a, 0); // b and c are 0 for these
    else
        SendCommand_1_1_1(Byte(command), a, b, c);
}

} // namespace Devices::HalvekFamily::Models::Impl
