#pragma once
#include <cstdint>

namespace Vt::Device::Types {

enum class OutputType : std::uint8_t
{
    Aes3 = 0,
    Headphone = 1,
    Line = 2,
    Dante = 3,
};

} // namespace Vt::Device::Types
