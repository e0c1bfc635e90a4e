#pragma once
// What a strip tells its page: shown, tapped, settings button, close button, hidden.
#include <cstdint>

namespace Devices::SolvaneCommon::ViewModels::Mixer
{

enum class StripEvent : std::int32_t
{
    Opened = 0,
    Tapped = 1,
    ToggleSettings = 2,
    RequestClose = 3,
    Closed = 4,
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer
