#pragma once
// Leads the payload of every part of a current multi-packet transaction.
#include "vt/lib/ByteOrder.h"

#include <cstdint>
#include <span>

namespace Vt::Device::Models::Protocol::Raw
{

struct TransactionHeader
{
    static constexpr std::uint32_t Size = 4;

    std::uint8_t transactionId = 0;
    std::uint8_t part = 0;                // 0-based
    std::uint16_t payloadLengthWords = 0; // of the whole block, repeated in every part

    static TransactionHeader Read(std::span<const std::uint8_t> b)
    {
        return {Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 0),
                Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 1),
                Vt::Lib::ByteOrder::LoadLe<std::uint16_t>(b, 2)};
    }

    void Write(std::span<std::uint8_t> b) const
    {
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 0, transactionId);
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 1, part);
        Vt::Lib::ByteOrder::StoreLe<std::uint16_t>(b, 2, payloadLengthWords);
    }
};

} // namespace Vt::Device::Models::Protocol::Raw
