#pragma once
// The TarnD's commands. While a master channel is set, a command for that channel (or for its
// pair) goes to every channel (or pair) at once, in one datagram.
#include <cstdint>

namespace Devices::TarnD::Models
{

class ICommandSender
{
public:
    virtual ~ICommandSender() = default;

    // -1: none (the default); 0: channel 1 (and pair 1) lead all.
    virtual std::int32_t MasterChannel() const = 0;
    virtual void SetMasterChannel(std::int32_t channel) = 0;
    virtual void SendAnalogueInputMode(std::int32_t channel, std::int32_t mode) = 0;
    virtual void SendInputGainIndex(std::int32_t channel, std::int32_t gainIndex) = 0;
    virtual void SendChannelPairing(std::int32_t pair, std::int32_t pairing) = 0;
    virtual void SendInputChoice(std::int32_t pair, std::int32_t choice) = 0;
    virtual void SendRestoreDefaults(std::uint32_t parts) = 0;
};

} // namespace Devices::TarnD::Models
