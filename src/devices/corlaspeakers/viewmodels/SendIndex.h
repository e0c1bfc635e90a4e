#pragma once
// A control's list index (or percent) handed to a sender as the byte the speaker takes. A
// negative one (a list with nothing selected) or one beyond a byte sends nothing.
#include <cstdint>

namespace Devices::CorlaSpeakers::ViewModels
{

template <typename TSend> void SendIndex(std::int32_t value, TSend&& send)
{
    if (value >= 0 && value <= 0xFF)
        send(static_cast<std::uint8_t>(value));
}

} // namespace Devices::CorlaSpeakers::ViewModels
