#pragma once
#include <cstdint>

namespace Vt::Common
{

// The pages of the main window, one shown at a time.
enum class AppPageType : std::int32_t
{
    Devices = 0,
    GroupControl = 1,
    Maintenance = 2,
    NumItems = 3, // the count, not a page
};

} // namespace Vt::Common
