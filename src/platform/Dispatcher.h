#pragma once
// The UI thread's work queue: work posted from any thread runs on the UI thread, in the order
// it was posted.
#include <functional>

namespace Platform
{

class Dispatcher
{
public:
    virtual ~Dispatcher() = default;

    // Queues work to run later on the UI thread; returns at once. Callable from any thread.
    virtual void Post(std::function<void()> work) = 0;

    // Whether the calling thread is the UI thread.
    virtual bool HasThreadAccess() const = 0;
};

} // namespace Platform
