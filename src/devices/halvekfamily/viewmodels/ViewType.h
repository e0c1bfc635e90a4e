#pragma once
// The Halvek stations' own view ids, after the framework's (ViewType::DeviceSpecific): the
// operation page's panels, the mix channel strip and the pages.
#include <cstdint>

namespace Devices::HalvekFamily::ViewModels
{

enum class ViewType : std::int32_t
{
    MicInput = 1000,
    GameSource = 1001,
    GameMix = 1002,
    MixChannel = 1003,
    TeamInput = 1004,
    TeamMix = 1005,
    TalkOutput = 1006,
    TalkSettings = 1007,
    HpOutput = 1008,
    HpSettings = 1009,
    RoleSettings = 1010,
    DeviceSettings = 1011, // HalvekMx only
};

} // namespace Devices::HalvekFamily::ViewModels
