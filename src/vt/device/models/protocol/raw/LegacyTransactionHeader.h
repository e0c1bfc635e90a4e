/*
 * Converts the eight bytes in front of a legacy block part to fields and back. The first half
 * identifies the transaction and the part, the second half describes the block.
 */
#pragma once
// Leads every part of a legacy multi-packet transaction; bytes 4-7 are the block's BlockHeader.
#include "vt/lib/ByteOrder.h"

#include <cstdint>
#include <span>

namespace Vt::Device::Models::Protocol::Raw
{

struct LegacyTransactionHeader
{
    static constexpr std::uint32_t Size = 8;

    std::uint8_t transactionId = 0;
    std::uint8_t part = 0;
    std::uint16_t reserved = 0;
    // This field and the next two repeat BlockHeader's layout, shifted by 4 bytes.
    std::uint8_t type = 0;
    std::uint8_t param = 0;
    // Counted in 4-byte words, so 300 stands for 1200 bytes; it must not be taken for the length
    // of this part.
    std::uint16_t payloadLengthWords = 0; // of the whole block payload

    static LegacyTransactionHeader Read(std::span<const std::uint8_t> b)
    {
        // The loads follow the member order, which positional initialisation relies on.
        return {
            Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 0),  Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 1),
            Vt::Lib::ByteOrder::LoadLe<std::uint16_t>(b, 2), Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 4),
            Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 5),  Vt::Lib::ByteOrder::LoadLe<std::uint16_t>(b, 6)};
    }

    void Write(std::span<std::uint8_t> b) const
    {
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 0, transactionId);
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 1, part);
        Vt::Lib::ByteOrder::StoreLe<std::uint16_t>(b, 2, reserved);
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 4, type);
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 5, param);
        Vt::Lib::ByteOrder::StoreLe<std::uint16_t>(b, 6, payloadLengthWords);
    }
};

} // namespace Vt::Device::Models::Protocol::Raw
