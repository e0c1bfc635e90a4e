#pragma once
// A helper program a test runs for the length of a test (a responder, a daemon), in the calling
// thread's network namespace. Its output is read through a pipe, so a test waits for a line
// instead of sleeping; it is ended by its process id when the object goes.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace DiscoveryTests
{

class ChildProcess
{
public:
    // Runs `sh -c command` with standard output and error into one pipe.
    explicit ChildProcess(const std::string& command)
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
        {
            return;
        }
        m_pid = ::fork();
        if (m_pid == 0)
        {
            ::dup2(fds[1], 1);
            ::dup2(fds[1], 2);
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        m_out = fds[0];
    }

    ~ChildProcess()
    {
        Stop();
        if (m_out >= 0)
        {
            ::close(m_out);
        }
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool IsRunning() const { return m_pid > 0; }

    // Waits until the output holds text; false when the program ended or time ran out first.
    bool WaitForOutput(const std::string& text, std::chrono::milliseconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (m_output.find(text) == std::string::npos)
        {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || m_out < 0)
            {
                return false;
            }
            pollfd p{m_out, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            {
                return false;
            }
            char chunk[1024];
            const auto n = ::read(m_out, chunk, sizeof(chunk));
            if (n <= 0)
            {
                return false; // ended
            }
            m_output.append(chunk, static_cast<std::size_t>(n));
        }
        return true;
    }

    const std::string& Output() const { return m_output; }

    // Asks the program to end, then makes it.
    void Stop()
    {
        if (m_pid <= 0)
        {
            return;
        }
        ::kill(m_pid, SIGTERM);
        for (int i = 0; i < 200; ++i)
        {
            if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid)
            {
                m_pid = -1;
                return;
            }
            pollfd none{-1, 0, 0};
            ::poll(&none, 0, 10);
        }
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_output;
};

} // namespace DiscoveryTests
