#include "vt/lib/Logger.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace Vt::Lib
{

namespace
{

struct Globals
{
    // Objects of static lifetime made before the log (a view model kept for the whole run)
    // may still log while the program ends, after this went: they find no log then.
    ~Globals() { current.store(nullptr, std::memory_order_release); }

    std::mutex mutex;
    std::shared_ptr<ILogViewerVm> owner;
    std::atomic<ILogViewerVm*> current{nullptr};
};

Globals& TheGlobals()
{
    static Globals s_globals;
    return s_globals;
}

} // namespace

void Logger::Log(std::string message)
{
    if (ILogViewerVm* vm = TheGlobals().current.load(std::memory_order_acquire))
        vm->Add(std::move(message));
}

ILogViewerVm& Logger::Attach(std::shared_ptr<ILogViewerVm> logViewerVm)
{
    Globals& g = TheGlobals();
    std::lock_guard lock(g.mutex);
    if (!g.owner)
    {
        if (!logViewerVm)
            throw std::invalid_argument("logViewerVm");
        g.owner = std::move(logViewerVm);
        g.current.store(g.owner.get(), std::memory_order_release);
    }
    return *g.owner;
}

ILogViewerVm* Logger::LogViewerVm()
{
    return TheGlobals().current.load(std::memory_order_acquire);
}

void Logger::ResetForTesting()
{
    Globals& g = TheGlobals();
    std::lock_guard lock(g.mutex);
    g.current.store(nullptr, std::memory_order_release);
    g.owner.reset();
}

} // namespace Vt::Lib
