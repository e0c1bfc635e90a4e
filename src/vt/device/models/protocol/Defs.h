#pragma once
// Packet and block sizes of the control protocol, in bytes.
#include <cstdint>

namespace Vt::Device::Models::Protocol
{

struct Defs
{
    static constexpr std::uint32_t cMaxBhipUdpPacketSize = 1448;
    static constexpr std::uint32_t cMaxBhipUniPacketBlockPayloadSize = 1432;
    static constexpr std::uint32_t cMaxBhipMultiPacketBlockPayloadSize = 1428;
    static constexpr std::uint32_t cMaxBhipLegacyUniPacketBlockPayloadSize = 1428;
    static constexpr std::uint32_t cMaxBhipLegacyMultiPacketBlockPayloadSize = 1424;
    static constexpr std::uint32_t cMaxUhipUdpPacketSize = 500;
    static constexpr std::uint32_t cMaxUhipUniPacketBlockPayloadSize = 484;
    static constexpr std::uint32_t cMaxUhipMultiPacketBlockPayloadSize = 480;
    // Largest block moved by one (multi-packet) transaction.
    static constexpr std::uint32_t cMaxDataBlockSize = 16384;
    // A part mask is 32 bits wide.
    static constexpr std::uint32_t cMaxBlockParts = 32;
};

} // namespace Vt::Device::Models::Protocol
