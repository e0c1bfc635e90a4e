#pragma once
// {type, param, payload length in 32-bit words}: the framing of every report and preset block.
#include "vt/device/models/protocol/raw/Le.h"

namespace Vt::Device::Models::Protocol::Raw {

struct BlockHeader
{
    static constexpr std::size_t Size = 4;

    std::uint8_t type = 0;
    std::uint8_t param = 0;
    std::uint16_t payloadLengthWords = 0;

    std::uint32_t PayloadSize() const { return 4u * payloadLengthWords; }

    static BlockHeader Read(std::span<const std::uint8_t, Size> b)
    {
        return {Le::Get8<0>(b), Le::Get8<1>(b), Le::Get16<2>(b)};
    }

    void Write(std::span<std::uint8_t, Size> b) const
    {
        Le::Put8<0>(b, type);
        Le::Put8<1>(b, param);
        Le::Put16<2>(b, payloadLengthWords);
    }
};

} // namespace Vt::Device::Models::Protocol::Raw
