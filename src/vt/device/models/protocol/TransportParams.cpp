/*
 * Settles the packet and block size limits once, at construction, so that the getters only hand
 * back stored values.
 */
#include "vt/device/models/protocol/TransportParams.h"

#include "vt/device/models/protocol/Defs.h"

namespace Vt::Device::Models::Protocol
{

TransportParams::TransportParams(Vt::Products::HipType hipType, bool isLegacy) : m_isLegacy(isLegacy)
{
    switch (hipType)
    {
    case Vt::Products::HipType::Bhip:
        m_maxPacketSize = Defs::cMaxBhipUdpPacketSize;
        // The legacy flag changes the two block limits of this kind but not its packet size.
        m_maxUniPacketBlockPayloadSize = isLegacy ? Defs::cMaxBhipLegacyUniPacketBlockPayloadSize
                                                  : Defs::cMaxBhipUniPacketBlockPayloadSize;
        m_maxMultiPacketBlockPayloadSize = isLegacy ? Defs::cMaxBhipLegacyMultiPacketBlockPayloadSize
                                                    : Defs::cMaxBhipMultiPacketBlockPayloadSize;
        break;
    // These limits are the same for legacy devices; IsLegacy() still reports the flag.
    case Vt::Products::HipType::Uhip:
        m_maxPacketSize = Defs::cMaxUhipUdpPacketSize;
        m_maxUniPacketBlockPayloadSize = Defs::cMaxUhipUniPacketBlockPayloadSize;
        m_maxMultiPacketBlockPayloadSize = Defs::cMaxUhipMultiPacketBlockPayloadSize;
        break;
    // Any other kind keeps the member initialisers, so all three limits read 0.
    default:
        break;
    }
}

} // namespace Vt::Device::Models::Protocol
