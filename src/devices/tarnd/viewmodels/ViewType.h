#pragma once
// The TarnD's own view ids, beside the framework's: the pair settings, and the four views of a
// channel pair (analogue or AES3, two mono channels or one stereo channel).
#include <cstdint>

namespace Devices::TarnD::ViewModels
{

struct ViewType
{
    static constexpr std::int32_t None = 0;
    static constexpr std::int32_t Settings = 4;
    static constexpr std::int32_t AnalogueDual = 1000;
    static constexpr std::int32_t AnalogueStereo = 1001;
    static constexpr std::int32_t DigitalDual = 1002;
    static constexpr std::int32_t DigitalStereo = 1003;
};

} // namespace Devices::TarnD::ViewModels
