#pragma once
// Leads the payload of every part of a current multi-packet transaction.
#include "vt/device/models/protocol/raw/Le.h"

namespace Vt::Device::Models::Protocol::Raw {

struct TransactionHeader
{
    static constexpr std::size_t Size = 4;

    std::uint8_t transactionId = 0;
    std::uint8_t part = 0; // 0-based
    std::uint16_t payloadLengthWords = 0; // of the whole block, repeated in every part

    static TransactionHeader Read(std::span<const std::uint8_t, Size> b)
    {
        return {Le::Get8<0>(b), Le::Get8<1>(b), Le::Get16<2>(b)};
    }

    void Write(std::span<std::uint8_t, Size> b) const
    {
        Le::Put8<0>(b, transactionId);
        Le::Put8<1>(b, part);
        Le::Put16<2>(b, payloadLengthWords);
    }
};

} // namespace Vt::Device::Models::Protocol::Raw
