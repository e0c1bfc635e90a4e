#pragma once
// The periodic work of a page that shows devices (the devices page, the group control page): a
// 100 ms UI timer whose every tick updates the shown panels, and which refreshes discovery and
// polls every open device once more than 984 ms have passed since the last poll; the first
// tick polls at once. The difference is taken in 32 bits, unsigned, so it keeps working when
// the tick count wraps. A poll still running when the next one falls due is not waited for:
// that one queues behind it (in the devices page's device manager).
#include "platform/UiTimer.h"
#include "vt/lib/Task.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Vt::DevicesControl
{

class MainLoop
{
public:
    static constexpr std::uint32_t cTickIntervalMs = 100;
    static constexpr std::uint32_t cPollPeriodMs = 984;

    using TickSource = std::function<std::uint32_t()>;
    using Update = std::function<void()>;
    using Refresh = std::function<Vt::Lib::Task<>(std::uint32_t now)>;

    // tickSource: the 32-bit millisecond tick count. A failed poll goes to the application's
    // handling of unhandled errors.
    MainLoop(Platform::UiTimerFactory& timers, TickSource tickSource, Update update, Refresh refresh);
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    void Start();
    void Stop();
    bool IsRunning() const { return m_timer->IsRunning(); }

    // One tick; the timer calls it.
    void OnTimer();

    std::uint32_t LastPollMs() const { return m_lastPollMs; }

private:
    std::unique_ptr<Platform::UiTimer> m_timer;
    TickSource m_tickSource;
    Update m_update;
    Refresh m_refresh;
    std::uint32_t m_lastPollMs = 0;
    bool m_hasPolled = false;
};

} // namespace Vt::DevicesControl
