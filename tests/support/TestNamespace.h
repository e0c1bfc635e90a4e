#pragma once
// Network namespaces of a test's own, for tests of several networks and of interface changes.
// A test first moves its own thread into a fresh namespace (EnterOwnNetworkNamespace), so
// the interfaces it makes are seen by nobody else; a NamespaceThread is a second namespace,
// the far end of the test's veth pairs. Both vanish with the test process: nothing is left
// behind even when a test fails half-way.
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <queue>
#include <string>
#include <thread>

namespace TestSupport
{

// Runs a shell command in the calling thread's network namespace; true when it succeeded.
inline bool Shell(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs a shell command and returns what it printed.
inline std::string Capture(const std::string& command)
{
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen((command + " 2>&1").c_str(), "r"), ::pclose);
    if (!pipe)
    {
        return output;
    }
    std::array<char, 512> chunk{};
    while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), pipe.get()) != nullptr)
    {
        output += chunk.data();
    }
    return output;
}

// Moves the calling thread into a new network namespace with only loopback, up. False when
// the process may not (it needs root, or root of a user namespace); nothing changes then.
inline bool EnterOwnNetworkNamespace()
{
    if (::unshare(CLONE_NEWNET) != 0)
    {
        return false;
    }
    return Shell("ip link set lo up");
}

// A thread living in a network namespace of its own; Run executes work inside it.
class NamespaceThread
{
public:
    NamespaceThread() : m_thread([this] { Serve(); }) { m_ready.get_future().wait(); }

    ~NamespaceThread()
    {
        Post(nullptr);
        m_thread.join();
    }

    NamespaceThread(const NamespaceThread&) = delete;
    NamespaceThread& operator=(const NamespaceThread&) = delete;

    bool IsValid() const { return m_valid; }

    // The thread id, which `ip link set DEV netns ID` accepts as the namespace's owner.
    pid_t Tid() const { return m_tid; }

    // Runs a shell command inside the namespace.
    bool Shell(const std::string& command) const { return TestSupport::Shell(Prefix() + command); }

    std::string Capture(const std::string& command) const { return TestSupport::Capture(Prefix() + command); }

    // Runs work on the namespace's thread (sockets made there belong to the namespace).
    template <typename Work> auto Run(Work work) -> decltype(work())
    {
        std::packaged_task<decltype(work())()> task(std::move(work));
        auto result = task.get_future();
        Post([&task] { task(); });
        return result.get();
    }

private:
    std::string Prefix() const
    {
        return "nsenter --net=/proc/" + std::to_string(::getpid()) + "/task/" + std::to_string(m_tid) +
               "/ns/net ";
    }

    void Post(std::function<void()> work)
    {
        {
            std::lock_guard lock(m_mutex);
            m_queue.push(std::move(work));
        }
        m_wake.notify_one();
    }

    void Serve()
    {
        m_tid = static_cast<pid_t>(::syscall(SYS_gettid));
        m_valid = ::unshare(CLONE_NEWNET) == 0;
        if (m_valid)
        {
            m_valid = TestSupport::Shell(Prefix() + "ip link set lo up");
        }
        m_ready.set_value();
        for (;;)
        {
            std::function<void()> work;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return !m_queue.empty(); });
                work = std::move(m_queue.front());
                m_queue.pop();
            }
            if (!work)
            {
                return;
            }
            work();
        }
    }

    std::promise<void> m_ready;
    bool m_valid = false;
    pid_t m_tid = 0;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::queue<std::function<void()>> m_queue;
    std::thread m_thread;
};

} // namespace TestSupport
