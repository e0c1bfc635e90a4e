#pragma once
// The transport kind of a product; the device framework chooses its packet sizes by it.
#include <cstdint>

namespace Vt::Products
{

enum class HipType : std::int32_t
{
    Bhip = 0,
    Uhip = 1,
};

} // namespace Vt::Products
