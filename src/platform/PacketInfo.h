#pragma once
// The receive packet information of a datagram: where it was sent to and on which interface
// it arrived (IP_PKTINFO).
#include <cstdint>

namespace Platform
{

struct PacketInfo
{
    std::uint32_t destinationIpBe = 0; // the datagram's destination address, network order
    std::int32_t interfaceIndex = 0;   // the interface it arrived on; 0 when unknown
};

} // namespace Platform
