#pragma once
// How commands, report queries and presets reach a device: the device's transport, which adds
// the packet header, throttles and sends on both networks. Packets are built and sent one after
// the other on one thread (MakePacket, write the payload, Send).
#include "vt/device/models/protocol/EOpcode.h"
#include "vt/device/models/protocol/TransactionType.h"
#include "vt/lib/NativeWriter.h"

#include <cstdint>
#include <span>

namespace Vt::Device::Models
{

class ISender
{
public:
    virtual ~ISender() = default;

    // A writer behind a fresh header in the transmit buffer; write exactly payloadSize bytes.
    virtual Vt::Lib::NativeWriter MakePacket(Protocol::EOpcode opcode, std::uint32_t payloadSize,
                                             Protocol::TransactionType transactionType) = 0;
    // Sends what was written since MakePacket to the device's end points, throttled by the gap.
    virtual void Send(std::uint32_t interpacketGapMs) = 0;
    // A block with the type and param the legacy framing carries (the current framing sends
    // the data alone).
    virtual void SendBlock(Protocol::EOpcode opcode, std::span<const std::uint8_t> data, std::uint8_t type,
                           std::uint8_t param) = 0;
    // The first lengthWords words of data as one block (current framing only).
    virtual void SendBlock(Protocol::EOpcode opcode, std::span<const std::uint8_t> data,
                           std::uint32_t lengthWords) = 0;
    // The last block again, with the longer gap.
    virtual void ResendLastBlock() = 0;
};

} // namespace Vt::Device::Models
