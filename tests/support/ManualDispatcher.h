#pragma once
// A UI dispatcher for tests: posted work waits in a queue until the test drains it. The thread
// that creates it is the UI thread.
#include "platform/Dispatcher.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Platform
{

class ManualDispatcher : public Dispatcher
{
public:
    ManualDispatcher();

    void Post(std::function<void()> work) override;
    bool HasThreadAccess() const override;

    // Runs the oldest queued item; false when the queue was empty.
    bool RunOne();
    // Runs queued items, including those queued meanwhile, until the queue is empty; returns
    // how many ran.
    std::size_t RunAll();
    std::size_t PendingCount() const;

    // Waits until at least count items are queued (posted from other threads); false on
    // time-out.
    bool WaitForPending(std::size_t count, std::chrono::milliseconds timeout);
    // Runs queued items until the condition holds, looking at it after each round and at least
    // every 10 ms (it may follow other threads too); false when the time is up first.
    bool RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

    // Makes another thread the UI thread (or back).
    void SetUiThread(std::thread::id id);

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_queue;
    std::thread::id m_uiThread;
};

} // namespace Platform
