#pragma once
// Packet and block part sizes of a device's transport, chosen by the product's interface kind
// and the legacy flag.
#include "vt/products/HipType.h"

#include <cstdint>

namespace Vt::Device::Models::Protocol
{

class TransportParams
{
public:
    TransportParams(Vt::Products::HipType hipType, bool isLegacy);

    std::uint32_t MaxPacketSize() const { return m_maxPacketSize; }
    // The largest block sent in one packet.
    std::uint32_t MaxUniPacketBlockPayloadSize() const { return m_maxUniPacketBlockPayloadSize; }
    // The block bytes carried by one part of a multi-packet transaction.
    std::uint32_t MaxMultiPacketBlockPayloadSize() const { return m_maxMultiPacketBlockPayloadSize; }
    bool IsLegacy() const { return m_isLegacy; }

private:
    std::uint32_t m_maxPacketSize = 0;
    std::uint32_t m_maxUniPacketBlockPayloadSize = 0;
    std::uint32_t m_maxMultiPacketBlockPayloadSize = 0;
    bool m_isLegacy;
};

} // namespace Vt::Device::Models::Protocol
