/*
 * Drives two rhythms from one timer: an update on every tick and a poll on the ticks where it is
 * due.
 */
#include "vt/devicescontrol/MainLoop.h"

#include "platform/UnhandledException.h"

#include <utility>

namespace Vt::DevicesControl
{

MainLoop::MainLoop(Platform::UiTimerFactory& timers, TickSource tickSource, Update update, Refresh refresh)
    : m_timer(timers.CreateTimer()), m_tickSource(std::move(tickSource)), m_update(std::move(update)),
      m_refresh(std::move(refresh))
{
    m_timer->SetInterval(cTickIntervalMs);
    // The callback holds this, so the loop must stay at its address.
    m_timer->SetTick([this] { OnTimer(); });
}

void MainLoop::Start()
{
    m_timer->Start();
}

void MainLoop::Stop()
{
    m_timer->Stop();
}

void MainLoop::OnTimer()
{
    const std::uint32_t now = m_tickSource();
    if (m_update)
        m_update();
    // The first tick polls whatever the tick count reads.
    if (!m_hasPolled || static_cast<std::uint32_t>(now - m_lastPollMs) > cPollPeriodMs)
    {
        // Stamped before the poll starts, so the period runs from start to start. On exact 100 ms
        // ticks, 900 is not yet due and 1000 is.
        m_hasPolled = true;
        m_lastPollMs = now;
        if (m_refresh)
            Platform::UnhandledException::Observe(m_refresh(now));
    }
}

} // namespace Vt::DevicesControl
