#pragma once
// An 8-byte command: id, one argument byte, a 16-bit and a 32-bit value.
#include "vt/device/models/protocol/raw/Le.h"

namespace Vt::Device::Models::Protocol::Raw {

struct Command_1_2_4
{
    static constexpr std::size_t Size = 8;

    std::uint8_t command = 0;
    std::uint8_t param1 = 0;
    std::uint16_t param2 = 0;
    std::uint32_t param3 = 0;

    void Write(std::span<std::uint8_t, Size> b) const
    {
        Le::Put8<0>(b, command);
        Le::Put8<1>(b, param1);
        Le::Put16<2>(b, param2);
        Le::Put32<4>(b, param3);
    }
};

} // namespace Vt::Device::Models::Protocol::Raw
