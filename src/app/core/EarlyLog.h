#pragma once
// Lines said before the program's log exists (the settings file is read first): they wait here
// and open the log once it is made (CompositionOptions::earlyLog). Later lines go to the log.
#include "vt/lib/Logger.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace ToberController
{

class EarlyLog
{
public:
    // What a container takes for its log lines; it may outlive this object.
    std::function<void(const std::string&)> Sink() const
    {
        return [held = m_held](const std::string& line)
        {
            std::lock_guard lock(held->mutex);
            if (held->taken || Vt::Lib::Logger::LogViewerVm() != nullptr)
                Vt::Lib::Logger::Log(line);
            else
                held->lines.push_back(line);
        };
    }

    // The lines held so far; later ones go straight to the log.
    std::vector<std::string> Take()
    {
        std::lock_guard lock(m_held->mutex);
        m_held->taken = true;
        return std::exchange(m_held->lines, {});
    }

private:
    struct Held
    {
        std::mutex mutex;
        std::vector<std::string> lines;
        bool taken = false;
    };
    std::shared_ptr<Held> m_held = std::make_shared<Held>();
};

} // namespace ToberController
