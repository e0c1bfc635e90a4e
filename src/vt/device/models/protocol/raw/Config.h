#pragma once
// Payload of a Config answer (8 bytes): the device's multicast group and port, network byte order.
#include "vt/lib/ByteOrder.h"

#include <cstdint>
#include <span>

namespace Vt::Device::Models::Protocol::Raw
{

struct Config
{
    static constexpr std::uint32_t Size = 8;

    std::uint32_t multicastIpBe = 0;   // as it lies on the wire: first octet in the lowest byte
    std::uint16_t multicastPortBe = 0; // as it lies on the wire: swap for the host-order port
    std::uint16_t reserved = 0;

    static Config Read(std::span<const std::uint8_t> b)
    {
        using Vt::Lib::ByteOrder;
        return {ByteOrder::LoadLe<std::uint32_t>(b, 0), ByteOrder::LoadLe<std::uint16_t>(b, 4),
                ByteOrder::LoadLe<std::uint16_t>(b, 6)};
    }

    void Write(std::span<std::uint8_t> b) const
    {
        using Vt::Lib::ByteOrder;
        ByteOrder::StoreLe(b, 0, multicastIpBe);
        ByteOrder::StoreLe(b, 4, multicastPortBe);
        ByteOrder::StoreLe(b, 6, reserved);
    }
};

} // namespace Vt::Device::Models::Protocol::Raw
