#pragma once
// Constants of the network transport.
#include <cstdint>

namespace Vt::Network
{

struct Defs
{
    static constexpr std::uint32_t cMaxUdpPacketSize = 1500;
};

} // namespace Vt::Network
