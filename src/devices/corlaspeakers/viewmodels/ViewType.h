#pragma once
// The speakers' own view ids, after the framework's (ViewType::DeviceSpecific): the settings
// views of the strips and the speaker settings page.
#include <cstdint>

namespace Devices::CorlaSpeakers::ViewModels
{

struct ViewType
{
    static constexpr std::int32_t InputSettings = 1000;
    static constexpr std::int32_t MixSettings = 1001;
    static constexpr std::int32_t OutputSettings = 1002;
    static constexpr std::int32_t SpeakerSettings = 1003;
};

} // namespace Devices::CorlaSpeakers::ViewModels
