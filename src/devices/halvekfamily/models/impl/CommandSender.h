/*
 * Maps the station's command interface onto the framework's sender. A call picks its opcode and
 * argument places, and the private Send chooses between the two packet forms and hands the bytes
 * to the framework base. Restoring defaults is the exception: it goes straight to the framework's
 * own command.
 */
#pragma once
// Sends the Halvek commands, each one SetControl packet of four bytes: [opcode, a, b, c], or
// [opcode, a, u16 value] with value 0 for the opcodes the device reads that way.
#include "devices/halvekfamily/models/Command.h"
#include "devices/halvekfamily/models/ICommandSender.h"
#include "vt/device/models/impl/CommandSender.h"

namespace Devices::HalvekFamily::Models::Impl
{

// Both bases are needed: the framework one does the sending, the interface is what the state and
// view models are written against.
class CommandSender : public Vt::Device::Models::Impl::CommandSender, public Models::ICommandSender
{
public:
    void SendMicGain(std::uint8_t gain) override { Send(Command::MicGain, gain); }
    void SendNominalMicGain(std::uint8_t gain) override { Send(Command::NominalMicGain, gain); }
    void SendMicPower(Types::MicInput mic, bool on) override;
    void SendCompressorMode(Types::CompressorMode mode) override;
    void SendGameSource(std::uint8_t source) override { Send(Command::GameSource, source); }
    void SendMicSelect(Types::MicInput mic) override;
    // The two source selections share an opcode and differ in the first argument, 0 for the
    // headphones and 1 for the headset. The source itself goes in b.
    void SendHpSourceSelect(std::uint8_t source) override { Send(Command::HpSourceSelect, 0, source); }
    void SendHsSourceSelect(std::uint8_t source) override { Send(Command::HpSourceSelect, 1, source); }
    void SendHpVolume(Types::HpOutput output, std::uint8_t volume) override;
    void SendPotVolume(Types::EncoderId encoder, std::uint8_t volume) override;
    void SendPotPan(Types::EncoderId encoder, std::int8_t pan) override;
    void SendMixerVolume(std::uint8_t bus, std::uint8_t input, std::uint8_t volume) override;
    void SendMixerPan(std::uint8_t bus, std::uint8_t input, std::int8_t pan) override;
    void SendButton(Types::TalkButtonId button, bool pressed) override;
    void SendButtonMode(Types::TalkButtonId button, std::uint8_t mode, bool isSolo) override;
    void SendRole(std::uint8_t role) override { Send(Command::Role, role); }
    void SendPlayerId(std::uint8_t id) override { Send(Command::PlayerId, id); }
    void SendTeamId(std::uint8_t id) override { Send(Command::TeamId, id); }
    void SendLogicUiLock(std::uint8_t locks) override { Send(Command::LogicUiLock, locks); }
    void SendSystemUiLock(std::uint8_t locks) override { Send(Command::SystemUiLock, locks); }
    void SendNoiseReductionDb(std::uint8_t level) override { Send(Command::NoiseReduction, level); }
    // The switch value sits in b behind a first argument of 0, as it does for the swap and
    // USB-Ethernet commands: enabling gives the arguments 0, 1, 0. Passing it as a would put it in
    // the wrong byte.
    void SendMicHpfEnable(bool enable) override { Send(Command::MicHpf, 0, enable ? 1 : 0); }
    void SendHpSwap(bool swap) override { Send(Command::HpSwap, 0, swap ? 1 : 0); }
    void SendUsbEtherEnable(bool enable) override { Send(Command::UsbEther, 0, enable ? 1 : 0); }
    // The qualified name matters: an unqualified call would find this override and recurse without
    // end. The mask has bit 1 << type per part, so Mixer and Logic together are 8 + 16 = 24.
    void SendRestoreDefaults(std::uint32_t parts) override
    {
        Vt::Device::Models::Impl::CommandSender::SendRestoreDefaults(parts);
    }

private:
    // One command in the form its opcode is read in.
    void Send(Command command, std::uint8_t a, std::uint8_t b = 0, std::uint8_t c = 0);
};

} // namespace Devices::HalvekFamily::Models::Impl
