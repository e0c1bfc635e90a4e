#include "platform/AtomicFile.h"

#include "platform/FileError.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform
{

namespace
{

[[noreturn]] void ThrowErrno()
{
    throw FileError(std::strerror(errno));
}

// Closes the descriptor when it goes; Release hands it over.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int Get() const { return m_fd; }
    // Closes now and reports a failure of the close (where a deferred write error shows).
    void Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            ThrowErrno();
    }

private:
    int m_fd;
};

void WriteAll(int fd, std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty())
    {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            ThrowErrno();
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

// Makes a finished rename survive a crash as well.
void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::vector<std::uint8_t> AtomicFile::ReadAll(const std::filesystem::path& file)
{
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (fd.Get() < 0)
        ThrowErrno();
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[8192];
    while (true)
    {
        const ssize_t got = ::read(fd.Get(), chunk, sizeof chunk);
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            ThrowErrno();
        }
        if (got == 0)
            return bytes;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
}

void AtomicFile::Replace(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, mode_t mode)
{
    std::string pattern = file.string() + ".tmp.XXXXXX";
    Descriptor fd(::mkostemp(pattern.data(), O_CLOEXEC));
    if (fd.Get() < 0)
        ThrowErrno();
    const std::string temp = pattern;
    try
    {
        if (::fchmod(fd.Get(), mode) != 0)
            ThrowErrno();
        WriteAll(fd.Get(), bytes);
        if (::fsync(fd.Get()) != 0)
            ThrowErrno();
        fd.Close();
        // rename replaces a symbolic link at the destination instead of writing through it.
        if (::rename(temp.c_str(), file.c_str()) != 0)
            ThrowErrno();
    }
    catch (...)
    {
        ::unlink(temp.c_str());
        throw;
    }
    SyncFolder(file.parent_path());
}

void AtomicFile::CreateIfMissing(const std::filesystem::path& file)
{
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644));
    if (fd.Get() < 0)
        ThrowErrno();
    fd.Close();
}

} // namespace Platform
