#pragma once
// A log view model for tests that keeps every line as it is logged, from any thread, with no
// time stamp. Attach it with Vt::Lib::Logger::Attach and reset the logger after the test.
#include "vt/lib/ILogViewerVm.h"

#include <mutex>
#include <string>
#include <vector>

namespace TestSupport {

class RecordingLog : public Vt::Lib::ILogViewerVm
{
public:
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
        std::lock_guard lock(m_mutex);
        m_lines.push_back(std::move(message));
    }

    std::vector<std::string> Lines() const
    {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    Vt::Lib::ObservableCollection<std::string> m_unused;
};

} // namespace TestSupport
