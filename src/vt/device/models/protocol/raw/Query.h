#pragma once
// Payload of a report request: the report type wanted.
#include "vt/device/models/protocol/raw/Le.h"

namespace Vt::Device::Models::Protocol::Raw {

struct Query
{
    static constexpr std::size_t Size = 4;

    std::uint8_t type = 0;
    std::uint8_t reserved1 = 0;
    std::uint16_t reserved2 = 0;

    static Query Read(std::span<const std::uint8_t, Size> b)
    {
        return {Le::Get8<0>(b), Le::Get8<1>(b), Le::Get16<2>(b)};
    }

    void Write(std::span<std::uint8_t, Size> b) const
    {
        Le::Put8<0>(b, type);
        Le::Put8<1>(b, reserved1);
        Le::Put16<2>(b, reserved2);
    }
};

} // namespace Vt::Device::Models::Protocol::Raw
