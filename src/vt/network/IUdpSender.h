#pragma once
#include "vt/common/Endpoint.h"

#include <cstdint>
#include <span>

namespace Vt::Network
{

class IUdpSender
{
public:
    virtual ~IUdpSender() = default;
    // The bytes may be reused as soon as this returns.
    virtual void Send(std::span<const std::uint8_t> data, const Common::Endpoint& endpoint) = 0;
};

} // namespace Vt::Network
