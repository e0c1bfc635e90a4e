#pragma once
// The compact units' commands, each one 4-byte SetControl command sent at once. Pot and button
// are the model's zero-based indices. A command the model has not (Vennic's PGM mute enable,
// Ostrel's button link, Brennic's dim amount are each one model's) sends nothing elsewhere.
#include <cstdint>

namespace Devices::CompactUnits::Models
{

class ICommandSender
{
public:
    virtual ~ICommandSender() = default;

    virtual void SendMicGain(std::uint8_t gainIndex) = 0;
    virtual void SendPhantom(bool on) = 0;
    virtual void SendCompressor(bool slow) = 0;
    // Value first: {id, volume, pot, 0}.
    virtual void SendPotVolume(std::uint8_t pot, std::uint8_t volume) = 0;
    // Value first: {id, pan as a signed byte, pot, 0}.
    virtual void SendPotPan(std::uint8_t pot, std::int8_t pan) = 0;
    // Value first: {id, 1 pressed or 0 released, button, 0}.
    virtual void SendButton(std::uint8_t button, bool pressed) = 0;
    // Index first: {id, button, mode, 0}.
    virtual void SendButtonMode(std::uint8_t button, std::uint8_t mode) = 0;
    virtual void SendPgmMuteEnable(std::uint8_t button, bool enabled) = 0;
    virtual void SendButtonLink(std::uint8_t button, bool linked) = 0;
    // Index first: {id, pot, mode, 0}.
    virtual void SendPotMode(std::uint8_t pot, std::uint8_t mode) = 0;
    virtual void SendMicGainLock(bool locked) = 0;
    virtual void SendPhantomLock(bool locked) = 0;
    virtual void SendDim(std::uint8_t amount) = 0;
};

} // namespace Devices::CompactUnits::Models
