#pragma once
// A semaphore of one for operations of the UI thread that span awaits: each waiter is let in
// after the one before it released, in the order they asked. Disposing lets every waiter in at
// once; they find the owner disposed and return.
#include "vt/lib/Task.h"

#include <deque>

namespace Vt::DevicesControl::ViewModels::Impl
{

class AsyncSemaphore
{
public:
    AsyncSemaphore() = default;
    AsyncSemaphore(const AsyncSemaphore&) = delete;
    AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;

    Vt::Lib::Task<> WaitAsync();
    // Lets the next waiter in (it runs before Release returns), or frees the semaphore.
    void Release();
    void Dispose();

    bool IsHeld() const { return m_held; }
    std::size_t WaitingCount() const { return m_waiters.size(); }

private:
    bool m_held = false;
    std::deque<Vt::Lib::TaskCompletionSource<>> m_waiters;
};

} // namespace Vt::DevicesControl::ViewModels::Impl
