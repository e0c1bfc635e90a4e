#pragma once
// The platform's I/O thread: one thread that runs the completions of every socket and of the
// interface watch. One thread keeps the completions of all sockets in sequence, so a receiver
// never sees two datagrams at once.
#include <functional>
#include <memory>
#include <thread>

namespace asio
{
class io_context;
}

namespace Platform
{

class IoThread
{
public:
    IoThread();
    ~IoThread();
    IoThread(const IoThread&) = delete;
    IoThread& operator=(const IoThread&) = delete;

    // The process-wide I/O thread, started on first use.
    static IoThread& Shared();

    // Queues work on the I/O thread and returns at once.
    void Post(std::function<void()> work);

    // Runs work on the I/O thread and waits until it has run; inline when called on the I/O
    // thread itself or once the thread has stopped.
    void RunAndWait(const std::function<void()>& work);

    bool IsCurrentThread() const;
    // False once the thread is being stopped: work then runs inline on its caller.
    bool IsRunning() const;

    asio::io_context& Context();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Platform
