#pragma once
// Runs jobs one after the other, in the order they were posted, on a thread of its own that
// exists only while there is work. The destructor waits for every job already posted.
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Platform
{

class SerialWorker
{
public:
    SerialWorker() = default;
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;
    ~SerialWorker();

    // Callable from any thread. A job must not throw or destroy this worker.
    void Post(std::function<void()> job);

private:
    void Run();

    std::mutex m_mutex;
    std::deque<std::function<void()>> m_jobs;
    bool m_running = false;
    std::thread m_thread;
};

} // namespace Platform
