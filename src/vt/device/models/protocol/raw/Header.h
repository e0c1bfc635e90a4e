#pragma once
// The 16-byte header of every control datagram, both directions (little-endian):
//   0 u64 magic   MAGIC ("VT Ctrl" and a zero byte) XOR the password value on send; plain on receive
//   8 u16 size    bits 0-14 datagram length including the header, bit 15 multi-packet part
//  10 u8  opcode  an EOpcode
//  11 u8  flags   Exclusive 1, NoMeter 2, PasswordValid 4, AccessGranted 8
//  12 u32 id      the controller id on send; on receive byte 12 is the device's sequence number
#include "vt/device/models/protocol/EOpcode.h"
#include "vt/device/models/protocol/TransactionType.h"
#include "vt/lib/ByteOrder.h"

#include <cstdint>
#include <span>

namespace Vt::Device::Models::Protocol::Raw
{

struct Header
{
    static constexpr std::uint32_t Size = 16;
    static constexpr std::uint64_t MAGIC = 0x006C727443205456; // "VT Ctrl\0" read little-endian
    static constexpr std::uint16_t PacketSizeMask = 0x7FFF;
    static constexpr std::uint16_t TransactionTypeMask = 0x8000;

    // Bits of `flags`; the others are 0 on send and ignored on receive.
    static constexpr std::uint8_t Exclusive = 1;
    static constexpr std::uint8_t NoMeter = 2;
    static constexpr std::uint8_t PasswordValid = 4;
    static constexpr std::uint8_t AccessGranted = 8;

    std::uint64_t magic = 0;
    std::uint16_t size = 0;
    std::uint8_t opcode = 0;
    std::uint8_t flags = 0;
    std::uint32_t id = 0;

    std::uint32_t ControllerId() const { return id; }
    std::uint8_t Sequence() const { return static_cast<std::uint8_t>(id & 0xFF); }
    EOpcode Opcode() const { return static_cast<EOpcode>(opcode); }

    std::uint32_t PacketSize() const { return size & PacketSizeMask; }
    // Plain magic and a size that matches the payload.
    bool IsValid(std::uint32_t payloadSize) const
    {
        return magic == MAGIC &&
               static_cast<std::uint64_t>(PacketSize()) == std::uint64_t{payloadSize} + Size;
    }
    bool IsMultipacket() const { return (size & TransactionTypeMask) != 0; }
    TransactionType GetTransactionType() const
    {
        return static_cast<TransactionType>(size & TransactionTypeMask);
    }
    bool IsExclusive() const { return (flags & Exclusive) != 0; }
    bool IsNoMeter() const { return (flags & NoMeter) != 0; }
    bool IsPasswordValid() const { return (flags & PasswordValid) != 0; }
    bool IsAccessGranted() const { return (flags & AccessGranted) != 0; }

    static Header Read(std::span<const std::uint8_t> b)
    {
        using Vt::Lib::ByteOrder;
        return {ByteOrder::LoadLe<std::uint64_t>(b, 0), ByteOrder::LoadLe<std::uint16_t>(b, 8),
                ByteOrder::LoadLe<std::uint8_t>(b, 10), ByteOrder::LoadLe<std::uint8_t>(b, 11),
                ByteOrder::LoadLe<std::uint32_t>(b, 12)};
    }

    void Write(std::span<std::uint8_t> b) const
    {
        using Vt::Lib::ByteOrder;
        ByteOrder::StoreLe(b, 0, magic);
        ByteOrder::StoreLe(b, 8, size);
        ByteOrder::StoreLe(b, 10, opcode);
        ByteOrder::StoreLe(b, 11, flags);
        ByteOrder::StoreLe(b, 12, id);
    }
};

} // namespace Vt::Device::Models::Protocol::Raw
