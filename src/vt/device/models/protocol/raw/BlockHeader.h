/*
 * Converts a block's leading four bytes to fields and back, and turns the word count into a byte
 * count.
 */
#pragma once
// {type, param, payload length in 32-bit words}: the framing of every report and preset block.
#include "vt/lib/ByteOrder.h"

#include <cstdint>
#include <span>

namespace Vt::Device::Models::Protocol::Raw
{

struct BlockHeader
{
    static constexpr std::uint32_t Size = 4;

    std::uint8_t type = 0;
    std::uint8_t param = 0;
    std::uint16_t payloadLengthWords = 0;

    // Counts the payload only, without the 4 header bytes: 3 words give 12. The largest count,
    // 65535, gives 262140, which fits the result.
    std::uint32_t PayloadSize() const { return 4u * payloadLengthWords; }

    static BlockHeader Read(std::span<const std::uint8_t> b)
    {
        // The values fill the fields in declaration order, so reordering the members would
        // misplace them.
        return {Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 0),
                Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 1),
                Vt::Lib::ByteOrder::LoadLe<std::uint16_t>(b, 2)};
    }

    void Write(std::span<std::uint8_t> b) const
    {
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 0, type);
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 1, param);
        Vt::Lib::ByteOrder::StoreLe<std::uint16_t>(b, 2, payloadLengthWords);
    }
};

} // namespace Vt::Device::Models::Protocol::Raw
