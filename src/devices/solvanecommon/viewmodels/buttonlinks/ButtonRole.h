#pragma once
// A button's part in the "Button Relations" selection.
#include <cstdint>

namespace Devices::SolvaneCommon::ViewModels::ButtonLinks
{

enum class ButtonRole : std::int32_t
{
    Idle = 0,   // no master selected
    Master = 1, // the selected button
    Slave = 2,  // every other button while a master is selected
};

} // namespace Devices::SolvaneCommon::ViewModels::ButtonLinks
