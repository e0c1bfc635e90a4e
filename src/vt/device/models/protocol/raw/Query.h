/*
 * Builds and parses the four-byte request that names one report type; the remaining bytes are
 * reserved.
 */
#pragma once
// Payload of a report request: the report type wanted.
#include "vt/lib/ByteOrder.h"

#include <cstdint>
#include <span>

namespace Vt::Device::Models::Protocol::Raw
{

struct Query
{
    static constexpr std::uint32_t Size = 4;

    std::uint8_t type = 0;
    // Both reserved fields default to 0, but Read keeps what arrived and Write sends it on
    // unchanged.
    std::uint8_t reserved1 = 0;
    std::uint16_t reserved2 = 0;

    static Query Read(std::span<const std::uint8_t> b)
    {
        // Filled by position, so the members must stay in wire order.
        return {Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 0),
                Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 1),
                Vt::Lib::ByteOrder::LoadLe<std::uint16_t>(b, 2)};
    }

    void Write(std::span<std::uint8_t> b) const
    {
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 0, type);
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 1, reserved1);
        Vt::Lib::ByteOrder::StoreLe<std::uint16_t>(b, 2, reserved2);
    }
};

} // namespace Vt::Device::Models::Protocol::Raw
