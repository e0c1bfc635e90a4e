#pragma once
// A 4-byte command: id and three argument bytes.
#include "vt/device/models/protocol/raw/Le.h"

namespace Vt::Device::Models::Protocol::Raw {

struct Command_1_1_1
{
    static constexpr std::size_t Size = 4;

    std::uint8_t command = 0;
    std::uint8_t param1 = 0;
    std::uint8_t param2 = 0;
    std::uint8_t param3 = 0;

    void Write(std::span<std::uint8_t, Size> b) const
    {
        Le::Put8<0>(b, command);
        Le::Put8<1>(b, param1);
        Le::Put8<2>(b, param2);
        Le::Put8<3>(b, param3);
    }
};

} // namespace Vt::Device::Models::Protocol::Raw
