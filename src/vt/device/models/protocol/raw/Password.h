#pragma once
// Payload of SetPassword (16 bytes): the new 64-bit password value and 8 reserved zero bytes.
#include "vt/lib/ByteOrder.h"

#include <cstdint>
#include <span>

namespace Vt::Device::Models::Protocol::Raw
{

struct Password
{
    static constexpr std::uint32_t Size = 16;

    std::uint64_t newPassword = 0;
    std::uint64_t reserved = 0;

    static Password Read(std::span<const std::uint8_t> b)
    {
        using Vt::Lib::ByteOrder;
        return {ByteOrder::LoadLe<std::uint64_t>(b, 0), ByteOrder::LoadLe<std::uint64_t>(b, 8)};
    }

    void Write(std::span<std::uint8_t> b) const
    {
        using Vt::Lib::ByteOrder;
        ByteOrder::StoreLe(b, 0, newPassword);
        ByteOrder::StoreLe(b, 8, reserved);
    }
};

} // namespace Vt::Device::Models::Protocol::Raw
