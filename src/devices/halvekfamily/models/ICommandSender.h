#pragma once
// The commands of a Halvek station, one per opcode. Values go out as their low byte (a pan as
// its signed byte); nothing is clamped here. The mixer commands carry no role: the device
// changes the bus mix of the role it has.
#include "devices/halvekfamily/Types.h"

#include <cstdint>

namespace Devices::HalvekFamily::Models
{

class ICommandSender
{
public:
    virtual ~ICommandSender() = default;

    virtual void SendMicGain(std::uint8_t gain) = 0;
    virtual void SendNominalMicGain(std::uint8_t gain) = 0;
    virtual void SendMicPower(Types::MicInput mic, bool on) = 0;
    virtual void SendCompressorMode(Types::CompressorMode mode) = 0;
    virtual void SendGameSource(std::uint8_t source) = 0;
    virtual void SendMicSelect(Types::MicInput mic) = 0;
    virtual void SendHpSourceSelect(std::uint8_t source) = 0;
    virtual void SendHsSourceSelect(std::uint8_t source) = 0;
    virtual void SendHpVolume(Types::HpOutput output, std::uint8_t volume) = 0;
    virtual void SendPotVolume(Types::EncoderId encoder, std::uint8_t volume) = 0;
    virtual void SendPotPan(Types::EncoderId encoder, std::int8_t pan) = 0;
    virtual void SendMixerVolume(std::uint8_t bus, std::uint8_t input, std::uint8_t volume) = 0;
    virtual void SendMixerPan(std::uint8_t bus, std::uint8_t input, std::int8_t pan) = 0;
    virtual void SendButton(Types::TalkButtonId button, bool pressed) = 0;
    // solo: the Halvek's solo flag of the button; HalvekMx sends 0 there.
    virtual void SendButtonMode(Types::TalkButtonId button, std::uint8_t mode, bool isSolo) = 0;
    virtual void SendRole(std::uint8_t role) = 0;
    virtual void SendPlayerId(std::uint8_t id) = 0;
    virtual void SendTeamId(std::uint8_t id) = 0;
    virtual void SendLogicUiLock(std::uint8_t locks) = 0;
    virtual void SendSystemUiLock(std::uint8_t locks) = 0;
    virtual void SendNoiseReductionDb(std::uint8_t level) = 0;
    virtual void SendMicHpfEnable(bool enable) = 0;
    virtual void SendHpSwap(bool swap) = 0;
    virtual void SendUsbEtherEnable(bool enable) = 0;
    virtual void SendRestoreDefaults(std::uint32_t parts) = 0;
};

} // namespace Devices::HalvekFamily::Models
