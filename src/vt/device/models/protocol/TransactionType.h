#pragma once
// Bit 15 of the header's size field: one whole packet, or one part of a multi-packet block.
#include <cstdint>

namespace Vt::Device::Models::Protocol
{

enum class TransactionType : std::uint16_t
{
    SinglePacket = 0,
    MultiplePackets = 0x8000
};

} // namespace Vt::Device::Models::Protocol
