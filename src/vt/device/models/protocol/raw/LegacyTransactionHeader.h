#pragma once
// Leads every part of a legacy multi-packet transaction; bytes 4-7 are the block's BlockHeader.
#include "vt/device/models/protocol/raw/Le.h"

namespace Vt::Device::Models::Protocol::Raw {

struct LegacyTransactionHeader
{
    static constexpr std::size_t Size = 8;

    std::uint8_t transactionId = 0;
    std::uint8_t part = 0;
    std::uint16_t reserved = 0;
    std::uint8_t type = 0;
    std::uint8_t param = 0;
    std::uint16_t payloadLengthWords = 0; // of the whole block payload

    static LegacyTransactionHeader Read(std::span<const std::uint8_t, Size> b)
    {
        return {Le::Get8<0>(b), Le::Get8<1>(b), Le::Get16<2>(b),
                Le::Get8<4>(b), Le::Get8<5>(b), Le::Get16<6>(b)};
    }

    void Write(std::span<std::uint8_t, Size> b) const
    {
        Le::Put8<0>(b, transactionId);
        Le::Put8<1>(b, part);
        Le::Put16<2>(b, reserved);
        Le::Put8<4>(b, type);
        Le::Put8<5>(b, param);
        Le::Put16<6>(b, payloadLengthWords);
    }
};

} // namespace Vt::Device::Models::Protocol::Raw
