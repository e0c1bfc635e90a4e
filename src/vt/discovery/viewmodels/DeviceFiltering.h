#pragma once
#include <cstdint>

namespace Vt::Discovery::ViewModels
{

// Which discovered devices the list shows.
enum class DeviceFiltering : std::int32_t
{
    All = 0,
    ByName = 1, // friendly names that contain the name filter, regardless of case
    ByType = 2, // devices of the type filter's product
};

} // namespace Vt::Discovery::ViewModels
