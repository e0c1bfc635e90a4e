#include "support/KilledWriter.h"

#include "platform/AtomicFile.h"

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport
{

namespace
{

// The file size limit stops the write at a known point; the kill is what a crash looks like.
void KillSelf(int)
{
    ::kill(::getpid(), SIGKILL);
}

} // namespace

bool KillWriterMidReplace(const std::filesystem::path& file, std::span<const std::uint8_t> bytes)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0)
    {
        std::signal(SIGXFSZ, &KillSelf);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try
        {
            Platform::AtomicFile::Replace(file, bytes);
        }
        catch (...)
        {
        }
        ::_exit(0);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace TestSupport
