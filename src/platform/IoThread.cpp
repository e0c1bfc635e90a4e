/*
 * Runs an asio context on one thread of its own, so handlers run one after another. Work is either
 * queued with Post or handed over with RunAndWait, which blocks the caller until it has run.
 */
#include "platform/IoThread.h"

#include "platform/AsioConfig.h"

#include <atomic>
#include <future>

namespace Platform
{

struct IoThread::Impl
{
    asio::io_context context{1};
    // Keeps run() from returning while no work is queued.
    asio::executor_work_guard<asio::io_context::executor_type> work{context.get_executor()};
    std::atomic<bool> stopped{false};
    std::thread thread;

    void Run()
    {
        // A handler that throws must not end the thread: every socket would go deaf.
        for (;;)
        {
            try
            {
                context.run();
                return;
            }
            catch (...)
            {
            }
        }
    }
};

IoThread::IoThread() : m_impl(std::make_unique<Impl>())
{
    m_impl->thread = std::thread([impl = m_impl.get()] { impl->Run(); });
}

IoThread::~IoThread()
{
    // Set before the context stops, so that a RunAndWait that sees it runs its work directly
    // instead of waiting on a queue no longer served.
    m_impl->stopped = true;
    m_impl->work.reset();
    m_impl->context.stop();
    if (m_impl->thread.joinable())
    {
        m_impl->thread.join();
    }
}

IoThread& IoThread::Shared()
{
    static IoThread s_shared;
    return s_shared;
}

void IoThread::Post(std::function<void()> work)
{
    asio::post(m_impl->context, std::move(work));
}

void IoThread::RunAndWait(const std::function<void()>& work)
{
    // Waiting on the I/O thread for its own queue would deadlock.
    if (IsCurrentThread() || m_impl->stopped)
    {
        work();
        return;
    }
    std::promise<void> done;
    auto finished = done.get_future();
    asio::post(m_impl->context,
               [&]
               {
                   try
                   {
                       work();
                       done.set_value();
                   }
                   catch (...)
                   {
                       done.set_exception(std::current_exception());
                   }
               });
    // Blocks until the work ran, which keeps the captured references valid, and rethrows its
    // exception to the caller.
    finished.get();
}

bool IoThread::IsCurrentThread() const
{
    return std::this_thread::get_id() == m_impl->thread.get_id();
}

bool IoThread::IsRunning() const
{
    return !m_impl->stopped;
}

asio::io_context& IoThread::Context()
{
    return m_impl->context;
}

} // namespace Platform
