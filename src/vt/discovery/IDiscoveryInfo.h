#pragma once
// What the device detector knows of one address: the device's identity from its Info answer.
#include "vt/common/Endpoint.h"

#include <cstdint>
#include <string>

namespace Vt::Discovery
{

class IDiscoveryInfo
{
public:
    virtual ~IDiscoveryInfo() = default;

    virtual std::uint64_t DanteId() const = 0;
    // The address the device answered from, with the control port.
    virtual Common::Endpoint Endpoint() const = 0;
    virtual const std::string& FriendlyName() const = 0;
    virtual const std::string& HostName() const = 0;
    // 0 until the device has answered.
    virtual std::uint32_t ProductId() const = 0;
    virtual std::uint32_t VariantId() const = 0;
    // Short versions (major 4 bits, minor 4 bits, patch 8 bits).
    virtual std::uint16_t DntVersion() const = 0;
    virtual std::uint16_t DfuVersion() const = 0;
    virtual std::uint16_t Dfu2Version() const = 0;
    virtual std::uint8_t ProtocolVersion() const = 0;
    // A demo device: it exists only in the application.
    virtual bool IsFake() const = 0;
    virtual bool IsDntUpdateable() const = 0;
    virtual bool IsDfuUpdateable() const = 0;
    virtual bool IsDfu2Updateable() const = 0;
};

} // namespace Vt::Discovery
