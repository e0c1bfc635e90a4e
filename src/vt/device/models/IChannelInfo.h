#pragma once
// One input, bus or output of a mixer module as its views show it.
#include "vt/device/types/ChannelPairing.h"

#include <cstdint>
#include <string>

namespace Vt::Device::Models
{

class IChannelInfo
{
public:
    virtual ~IChannelInfo() = default;

    virtual Types::ChannelPairing Pairing() const = 0;
    // Such as a socket type.
    virtual const std::string& TypeName() const = 0;
    // Such as a channel number or range.
    virtual const std::string& Id() const = 0;
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    // The meter that shows this channel.
    virtual std::int32_t MeterIndex() const = 0;
};

} // namespace Vt::Device::Models
