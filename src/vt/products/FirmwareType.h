#pragma once
// The firmware kinds of a product.
#include <cstdint>

namespace Vt::Products
{

enum class FirmwareType : std::int32_t
{
    Dnt = 0,
    Dfu = 1,
    Dfu2 = 2,
};

} // namespace Vt::Products
