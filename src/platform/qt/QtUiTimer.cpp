/*
 * Wraps a QTimer whose timeout calls the stored tick; the factory hands such timers out stopped.
 */
#include "platform/qt/QtUiTimer.h"

#include <limits>

namespace Platform::QtUi
{

QtUiTimer::QtUiTimer()
{
    // Qt's default coarse timer may stray by about 5 % of the interval.
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout,
                     [this]
                     {
                         // Timeouts before SetTick, or after an empty one, do nothing.
                         if (m_tick)
                             m_tick();
                     });
}

void QtUiTimer::SetInterval(std::uint32_t milliseconds)
{
    // QTimer takes an int; a larger value would turn negative in the cast, so 3000000000 is held
    // at 2147483647.
    const auto max = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    m_timer.setInterval(static_cast<int>(milliseconds > max ? max : milliseconds));
}

std::uint32_t QtUiTimer::Interval() const
{
    return static_cast<std::uint32_t>(m_timer.interval());
}

std::unique_ptr<Platform::UiTimer> QtUiTimerFactory::CreateTimer()
{
    return std::make_unique<QtUiTimer>();
}

} // namespace Platform::QtUi
