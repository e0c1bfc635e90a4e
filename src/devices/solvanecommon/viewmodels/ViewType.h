#pragma once
// The family's view ids, above the framework's DeviceSpecific (1000). What a gain or mute view
// model reports as its view follows from the controller assigned to its mixer node; _next is
// the first id free for a model's own views.
#include <cstdint>

namespace Devices::SolvaneCommon::ViewModels
{

enum class ViewType : std::int32_t
{
    None = 1000,
    Operation = 1001,
    Settings = 1002,
    PotMono = 1003,
    PotStereo = 1004,
    GainMono = 1005,
    GainStereo = 1006,
    GainFixed = 1007,
    Button = 1008,
    Muter = 1009,
    MuterFixed = 1010,
    _next = 1011,
};

} // namespace Devices::SolvaneCommon::ViewModels
