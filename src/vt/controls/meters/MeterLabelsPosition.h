#pragma once
// Where a bar meter draws its scale labels (for horizontal meters Left is above, Right below).
#include <cstdint>

namespace Vt::Controls
{

enum class MeterLabelsPosition : std::int32_t
{
    None = 0,
    Left = 1,
    Center = 2,
    Right = 3,
};

} // namespace Vt::Controls
