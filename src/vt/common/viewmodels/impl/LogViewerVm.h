#pragma once
// The log view model behind the log pane: at most maxMessages time-stamped lines
// ("SSSS.mmm text", from the moment it was created), then one "Log is full (N messages)" line
// and nothing more until Clear. Add is callable from any thread; lines are appended on the UI
// thread through UiContext::Invoke.
#include "vt/lib/ILogViewerVm.h"
#include "vt/lib/ObservableCollection.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vt::Common::ViewModels::Impl
{

class LogViewerVm : public Vt::Lib::ILogViewerVm, public std::enable_shared_from_this<LogViewerVm>
{
public:
    using TickSource = std::function<std::uint32_t()>;

    // Creates the process's log view model and makes it the Logger's, once; later calls
    // return the first one unchanged, whatever their capacity.
    static Vt::Lib::ILogViewerVm& CreateLogViewerVm(std::uint32_t maxMessages);

    // tickSource gives the 32-bit millisecond tick count (the system's when empty).
    explicit LogViewerVm(std::uint32_t maxMessages, TickSource tickSource = {});

    const Vt::Lib::ObservableCollection<std::string>& Messages() const override { return m_messages; }
    bool IsEnabled() const override { return m_isEnabled.load(std::memory_order_relaxed); }
    void SetIsEnabled(bool enabled) override { m_isEnabled.store(enabled, std::memory_order_relaxed); }
    void Clear() override;
    void Add(std::string message) override;

    std::uint32_t MaxMessages() const { return m_maxMessages; }

    // "{0:D4}.{1:D3} {2}": seconds (at least four digits), milliseconds, text.
    static std::string FormatLine(std::uint32_t elapsedMs, const std::string& message);

private:
    void Append(const std::string& message);

    TickSource m_tickSource;
    std::uint32_t m_startTick;
    std::uint32_t m_maxMessages;
    Vt::Lib::ObservableCollection<std::string> m_messages;
    std::atomic<bool> m_isEnabled{true};
};

} // namespace Vt::Common::ViewModels::Impl
