/*
 * Queues work posted from other threads and runs it on whichever thread calls RunOne, RunAll or
 * RunUntil. One mutex guards the queue and the UI thread's id. Post signals the condition variable
 * that WaitForPending sleeps on, and RunUntil alternates between draining the queue and such
 * waits.
 */
#include "support/ManualDispatcher.h"

#include <utility>

namespace Platform
{

ManualDispatcher::ManualDispatcher() : m_uiThread(std::this_thread::get_id())
{
}

void ManualDispatcher::Post(std::function<void()> work)
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(work));
    }
    m_posted.notify_all();
}

bool ManualDispatcher::HasThreadAccess() const
{
    std::lock_guard lock(m_mutex);
    return std::this_thread::get_id() == m_uiThread;
}

bool ManualDispatcher::RunOne()
{
    std::function<void()> work;
    {
        std::lock_guard lock(m_mutex);
        if (m_queue.empty())
            return false;
        work = std::move(m_queue.front());
        m_queue.pop_front();
    }
    // Runs with the mutex released, so the item may itself call Post or HasThreadAccess without a
    // deadlock.
    work();
    return true;
}

std::size_t ManualDispatcher::RunAll()
{
    std::size_t ran = 0;
    while (RunOne())
        ++ran;
    return ran;
}

std::size_t ManualDispatcher::PendingCount() const
{
    std::lock_guard lock(m_mutex);
    return m_queue.size();
}

bool ManualDispatcher::WaitForPending(std::size_t count, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    return m_posted.wait_for(lock, timeout, [&] { return m_queue.size() >= count; });
}

bool ManualDispatcher::RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;)
    {
        RunAll();
        if (condition())
            return true;
        // Tested after a round, so even a zero timeout runs the queue and looks at the condition
        // once.
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        WaitForPending(1, std::chrono::milliseconds(10));
    }
}

void ManualDispatcher::SetUiThread(std::thread::id id)
{
    std::lock_guard lock(m_mutex);
    m_uiThread = id;
}

} // namespace Platform
