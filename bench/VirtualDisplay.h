#pragma once
// An X server of the benchmark's own (Xvfb, on the first free display, no TCP), for the rounds
// that measure what a user's screen costs: while it lives, Qt programs started from this
// process draw through the xcb platform onto it. Throws std::runtime_error when Xvfb cannot
// be started.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

extern char** environ;

namespace Bench
{

class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        int ready[2];
        if (::pipe(ready) != 0)
            throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        std::string fd = std::to_string(ready[1]);
        std::string program = "Xvfb";
        std::string displayFd = "-displayfd";
        std::string screen = "-screen";
        std::string zero = "0";
        std::string size = "1920x1200x24";
        std::string noTcp = "-nolisten";
        std::string tcp = "tcp";
        char* argv[] = {program.data(), displayFd.data(), fd.data(),  screen.data(), zero.data(),
                        size.data(),    noTcp.data(),     tcp.data(), nullptr};
        const int spawned = ::posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ready[1]);
        std::string number;
        char c = 0;
        while (spawned == 0 && ::read(ready[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(ready[0]);
        if (spawned != 0 || number.empty())
        {
            Stop();
            throw std::runtime_error("Xvfb cannot be started (is it installed?)");
        }
        ::setenv("DISPLAY", (":" + number).c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() { Stop(); }

private:
    void Stop()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

    pid_t m_pid = -1;
};

} // namespace Bench
