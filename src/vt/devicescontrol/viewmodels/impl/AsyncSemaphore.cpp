/*
 * Hands a single permit from holder to holder: WaitAsync takes it or queues, and Release passes it
 * straight to the oldest waiter.
 */
#include "vt/devicescontrol/viewmodels/impl/AsyncSemaphore.h"

namespace Vt::DevicesControl::ViewModels::Impl
{

Vt::Lib::Task<> AsyncSemaphore::WaitAsync()
{
    if (!m_held)
    {
        m_held = true;
        return Vt::Lib::Task<>::Completed();
    }
    m_waiters.emplace_back();
    return m_waiters.back().GetTask();
}

void AsyncSemaphore::Release()
{
    if (m_waiters.empty())
    {
        m_held = false;
        return;
    }
    // m_held stays true through the handover, so a WaitAsync called meanwhile queues.
    Vt::Lib::TaskCompletionSource<> next = std::move(m_waiters.front());
    m_waiters.pop_front();
    next.SetResult();
}

void AsyncSemaphore::Dispose()
{
    // Emptied before resuming anyone, as a resumed waiter may call back in.
    std::deque<Vt::Lib::TaskCompletionSource<>> waiters;
    waiters.swap(m_waiters);
    m_held = false;
    for (auto& waiter : waiters)
        waiter.SetResult();
}

} // namespace Vt::DevicesControl::ViewModels::Impl
