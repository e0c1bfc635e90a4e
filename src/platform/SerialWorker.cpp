#include "platform/SerialWorker.h"

#include <utility>

namespace Platform
{

SerialWorker::~SerialWorker()
{
    std::thread finishing;
    {
        std::lock_guard lock(m_mutex);
        finishing = std::move(m_thread);
    }
    if (finishing.joinable())
        finishing.join();
}

void SerialWorker::Post(std::function<void()> job)
{
    std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    if (m_running)
        return;
    // The previous thread has left its loop (it cleared m_running under the lock): joining it
    // takes no time.
    if (m_thread.joinable())
        m_thread.join();
    m_running = true;
    m_thread = std::thread([this] { Run(); });
}

void SerialWorker::Run()
{
    while (true)
    {
        std::function<void()> job;
        {
            std::lock_guard lock(m_mutex);
            if (m_jobs.empty())
            {
                m_running = false;
                return;
            }
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        job();
    }
}

} // namespace Platform
