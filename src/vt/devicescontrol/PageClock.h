#pragma once
// Where a page's timers and its time come from: the Qt timers and the system tick count in the
// program, a manual clock in tests.
#include "platform/UiTimer.h"

#include <cstdint>
#include <functional>

namespace Vt::DevicesControl
{

struct PageClock
{
    Platform::UiTimerFactory* timers = nullptr;
    // The 32-bit millisecond tick count.
    std::function<std::uint32_t()> tickSource;
};

} // namespace Vt::DevicesControl
