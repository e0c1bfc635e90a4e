#pragma once
// The input units' commands. While a master channel is set, a command for that channel goes to
// every channel at once, in one packet.
#include "vt/device/types/AnalogueInputMode.h"

#include <cstdint>

namespace Devices::TarnInputs::Models
{

class ICommandSender
{
public:
    virtual ~ICommandSender() = default;

    // -1: none (the default); 0: channel 1 leads all.
    virtual std::int32_t MasterChannel() const = 0;
    virtual void SetMasterChannel(std::int32_t channel) = 0;
    virtual void SendAnalogueInputMode(std::uint32_t channel, Vt::Device::Types::AnalogueInputMode mode) = 0;
    virtual void SendInputGainIndex(std::uint32_t channel, std::uint32_t gainIndex) = 0;
};

} // namespace Devices::TarnInputs::Models
