#pragma once
// The TarnE's own view ids, beside the framework's: a pair's settings panel, the strip of a
// pair, a channel, and the box placed into the framework's audio settings page.
#include <cstdint>

namespace Devices::TarnE::ViewModels
{

struct ViewType
{
    static constexpr std::int32_t None = 0;
    static constexpr std::int32_t Settings = 4;
    static constexpr std::int32_t ChannelPair = 1000;
    static constexpr std::int32_t Channel = 1001;
    static constexpr std::int32_t AudioSettings = 1002;
};

} // namespace Devices::TarnE::ViewModels
