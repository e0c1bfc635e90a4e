#include "vt/lib/Logger.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace Vt::Lib
{

namespace
{

// The log lines go to. Constant-initialised and trivially destroyed, so it can still be read by
// objects of static lifetime made before the log (a view model kept for the whole run) that log
// while the program ends, after the log itself went: they find no log then.
constinit std::atomic<ILogViewerVm*> s_current{nullptr};

struct Globals
{
    ~Globals() { s_current.store(nullptr, std::memory_order_release); }

    std::mutex mutex;
    std::shared_ptr<ILogViewerVm> owner;
};

Globals& TheGlobals()
{
    static Globals s_globals;
    return s_globals;
}

} // namespace

void Logger::Log(std::string message)
{
    if (ILogViewerVm* vm = s_current.load(std::memory_order_acquire))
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
        s_current.store(g.owner.get(), std::memory_order_release);
    }
    return *g.owner;
}

ILogViewerVm* Logger::LogViewerVm()
{
    return s_current.load(std::memory_order_acquire);
}

void Logger::ResetForTesting()
{
    Globals& g = TheGlobals();
    std::lock_guard lock(g.mutex);
    s_current.store(nullptr, std::memory_order_release);
    g.owner.reset();
}

} // namespace Vt::Lib
