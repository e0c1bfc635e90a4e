#pragma once
// A log view model for tests: keeps every line as it is logged, from any thread, with no time
// stamp, so a test can look for the lines users would see. Install() makes it the process's
// log; reset the logger after the test.
#include "vt/lib/ILogViewerVm.h"
#include "vt/lib/Logger.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace TestSupport
{

class RecordingLog : public Vt::Lib::ILogViewerVm
{
public:
    static std::shared_ptr<RecordingLog> Install()
    {
        Vt::Lib::Logger::ResetForTesting();
        auto log = std::make_shared<RecordingLog>();
        Vt::Lib::Logger::Attach(log);
        return log;
    }

    const Vt::Lib::ObservableCollection<std::string>& Messages() const override { return m_unused; }
    bool IsEnabled() const override { return true; }
    void SetIsEnabled(bool) override {}
    void Clear() override
    {
        std::lock_guard lock(m_mutex);
        m_lines.clear();
    }
    void Add(std::string message) override
    {
        {
            std::lock_guard lock(m_mutex);
            m_lines.push_back(std::move(message));
        }
        m_added.notify_all();
    }

    std::vector<std::string> Lines() const
    {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }

    bool Contains(const std::string& line) const { return Count(line) > 0; }

    std::size_t Count(const std::string& line) const
    {
        const auto lines = Lines();
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
    }

    // Lines that start with prefix, in order.
    std::vector<std::string> StartingWith(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const auto& line : Lines())
        {
            if (line.rfind(prefix, 0) == 0)
            {
                found.push_back(line);
            }
        }
        return found;
    }

    // Waits (bounded) until the line has been logged.
    bool WaitFor(const std::string& line, std::chrono::milliseconds timeout = std::chrono::seconds(5))
    {
        std::unique_lock lock(m_mutex);
        return m_added.wait_for(
            lock, timeout, [&] { return std::find(m_lines.begin(), m_lines.end(), line) != m_lines.end(); });
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_added;
    std::vector<std::string> m_lines;
    Vt::Lib::ObservableCollection<std::string> m_unused;
};

} // namespace TestSupport
