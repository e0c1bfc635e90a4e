/*
 * Collects log lines in a bounded list, each stamped with the time since construction. Add hands
 * the message to the UI thread through UiContext, and Append does the counting, stamping and
 * escaping there, so a queued line bears the time it was appended.
 */
#include "vt/common/viewmodels/impl/LogViewerVm.h"

#include "platform/Clock.h"
#include "vt/common/UiContext.h"
#include "vt/lib/Logger.h"
#include "vt/lib/TextEscape.h"

#include <cstdio>
#include <utility>

namespace Vt::Common::ViewModels::Impl
{

Vt::Lib::ILogViewerVm& LogViewerVm::CreateLogViewerVm(std::uint32_t maxMessages)
{
    if (Vt::Lib::ILogViewerVm* existing = Vt::Lib::Logger::LogViewerVm())
        return *existing;
    return Vt::Lib::Logger::Attach(std::make_shared<LogViewerVm>(maxMessages));
}

LogViewerVm::LogViewerVm(std::uint32_t maxMessages, TickSource tickSource)
    : m_tickSource(tickSource ? std::move(tickSource) : TickSource(&Platform::Clock::TickCount)),
      m_startTick(m_tickSource()), m_maxMessages(maxMessages)
{
}

void LogViewerVm::Clear()
{
    m_messages.Clear();
}

void LogViewerVm::Add(std::string message)
{
    if (!IsEnabled())
        return;
    // A queued line must not reach a view model that is gone (only tests destroy one).
    std::weak_ptr<LogViewerVm> weak = weak_from_this();
    // No shared_ptr owns this object, so the lambda captures this, and the owner must keep it
    // alive until the line is appended.
    if (weak.expired())
    {
        UiContext::Invoke([this, message = std::move(message)] { Append(message); });
        return;
    }
    UiContext::Invoke(
        [weak = std::move(weak), message = std::move(message)]
        {
            if (auto self = weak.lock())
                self->Append(message);
        });
}

std::string LogViewerVm::FormatLine(std::uint32_t elapsedMs, const std::string& message)
{
    char stamp[24];
    // 12345 ms gives "0012.345 "; the largest value, 4294967295, still fits the buffer.
    std::snprintf(stamp, sizeof stamp, "%04u.%03u ", static_cast<unsigned>(elapsedMs / 1000),
                  static_cast<unsigned>(elapsedMs % 1000));
    return stamp + message;
}

void LogViewerVm::Append(const std::string& message)
{
    const std::size_t count = m_messages.Count();
    if (count < m_maxMessages)
    {
        // The difference wraps modulo 2^32: start 4294967290 and now 10 give 16 ms.
        const std::uint32_t elapsed = m_tickSource() - m_startTick;
        // Names and texts from devices and files must not reorder or hide the line.
        m_messages.Add(FormatLine(elapsed, Vt::Lib::TextEscape::Inert(message)));
    }
    else if (count == m_maxMessages)
    {
        // This notice raises the count past the limit, so later messages match neither branch and
        // are dropped until Clear.
        m_messages.Add("Log is full (" + std::to_string(m_maxMessages) + " messages)");
    }
}

} // namespace Vt::Common::ViewModels::Impl
