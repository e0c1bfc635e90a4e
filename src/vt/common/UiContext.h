#pragma once
// Runs work on the UI thread: Invoke inline when the caller is already there, Enqueue and
// EnqueueAsync always queued. Callable from any thread. Start-up sets the dispatcher before
// anything else runs; until then (tests without a UI) everything runs inline on the caller.
#include "platform/Dispatcher.h"
#include "vt/lib/Task.h"

#include <functional>
#include <memory>

namespace Vt::Common
{

class UiContext
{
public:
    UiContext() = delete;

    static void Initialise(std::shared_ptr<Platform::Dispatcher> dispatcher);
    static std::shared_ptr<Platform::Dispatcher> Dispatcher();

    // Whether the calling thread is the UI thread.
    static bool HasThreadAccess();

    // Queues handler and returns at once; the caller never sees its failure.
    static void Enqueue(std::function<void()> handler);

    // Queues handler; the task completes on the UI thread after it ran (with its error, if any).
    static Vt::Lib::Task<> EnqueueAsync(std::function<void()> handler);

    // On the UI thread: runs handler before returning. Elsewhere: like Enqueue.
    static void Invoke(std::function<void()> handler);
};

} // namespace Vt::Common
