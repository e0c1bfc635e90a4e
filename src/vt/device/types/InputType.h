#pragma once
#include <cstdint>

namespace Vt::Device::Types {

enum class InputType : std::uint8_t
{
    Aes3 = 0,
    Mic = 1,
    Line = 2,
    Dante = 3,
    MicRaw = 4,
    Fb = 5,
};

} // namespace Vt::Device::Types
