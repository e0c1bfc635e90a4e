/*
 * Holds one process-wide dispatcher behind a mutex and routes handlers to it. Enqueue and Invoke
 * take their own shared copy through Dispatcher(), so the lock is already released when a handler
 * is posted or run, and a handler may itself call back into UiContext.
 */
#include "vt/common/UiContext.h"

#include <exception>
#include <mutex>
#include <utility>

namespace Vt::Common
{

namespace
{

struct Globals
{
    std::mutex mutex;
    std::shared_ptr<Platform::Dispatcher> dispatcher;
};

Globals& TheGlobals()
{
    static Globals s_globals;
    return s_globals;
}

} // namespace

void UiContext::Initialise(std::shared_ptr<Platform::Dispatcher> dispatcher)
{
    Globals& g = TheGlobals();
    std::lock_guard lock(g.mutex);
    g.dispatcher = std::move(dispatcher);
}

std::shared_ptr<Platform::Dispatcher> UiContext::Dispatcher()
{
    Globals& g = TheGlobals();
    std::lock_guard lock(g.mutex);
    return g.dispatcher;
}

bool UiContext::HasThreadAccess()
{
    const auto dispatcher = Dispatcher();
    return !dispatcher || dispatcher->HasThreadAccess();
}

void UiContext::Enqueue(std::function<void()> handler)
{
    if (const auto dispatcher = Dispatcher())
        dispatcher->Post(std::move(handler));
    else
        handler();
}

Vt::Lib::Task<> UiContext::EnqueueAsync(std::function<void()> handler)
{
    Vt::Lib::TaskCompletionSource<> done;
    // Without a dispatcher Enqueue runs this inline, so the returned task has already completed.
    Enqueue(
        [handler = std::move(handler), done]() mutable
        {
            try
            {
                handler();
                done.SetResult();
            }
            catch (...)
            {
                done.SetException(std::current_exception());
            }
        });
    return done.GetTask();
}

void UiContext::Invoke(std::function<void()> handler)
{
    // One copy serves both the test and the Post, so a concurrent Initialise cannot change the
    // dispatcher between them.
    const auto dispatcher = Dispatcher();
    if (!dispatcher || dispatcher->HasThreadAccess())
        handler();
    else
        dispatcher->Post(std::move(handler));
}

} // namespace Vt::Common
