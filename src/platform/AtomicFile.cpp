#include "platform/AtomicFile.h"

#include "platform/FileError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform
{

namespace
{

[[noreturn]] void ThrowErrno()
{
    const int error = errno;
    throw FileError(std::strerror(error), error);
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

constexpr std::string_view cTempInfix = ".tmp.";
constexpr std::size_t cTempRandomLength = 6; // mkostemp's XXXXXX
constexpr int cCreateAttempts = 16;

// "<file>.tmp.XXXXXX" as Replace names its temporary file; an empty file matches any name.
bool IsTempNameOf(std::string_view entry, std::string_view file)
{
    const std::size_t suffix = cTempInfix.size() + cTempRandomLength;
    if (entry.size() <= suffix || (!file.empty() && entry.size() != file.size() + suffix) ||
        !entry.starts_with(file))
        return false;
    const std::string_view tail = entry.substr(entry.size() - suffix);
    if (!tail.starts_with(cTempInfix))
        return false;
    return std::all_of(
        tail.begin() + cTempInfix.size(), tail.end(),
        [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

// Whether path still names the file open on fd (and not another one, or none).
bool StillNames(const char* path, int fd)
{
    struct stat opened
    {
    };
    struct stat named
    {
    };
    return ::fstat(fd, &opened) == 0 && ::lstat(path, &named) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

// Removes a temporary file whose writer is gone: a live writer holds its lock until the
// rename. The path must still name the file that was locked (a rename may have moved it on).
void RemoveIfAbandoned(const std::filesystem::path& temp)
{
    Descriptor fd(::open(temp.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (fd.Get() < 0)
        return;
    struct stat locked
    {
    };
    if (::fstat(fd.Get(), &locked) != 0 || !S_ISREG(locked.st_mode) ||
        ::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
        return;
    if (StillNames(temp.c_str(), fd.Get()))
        ::unlink(temp.c_str());
}

// name empty: the leftovers of every file of the folder.
void RemoveLeftoversOf(const std::filesystem::path& folder, const std::string& name)
{
    try
    {
        std::vector<std::filesystem::path> leftovers;
        std::error_code ec;
        for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
             it.increment(ec))
        {
            if (IsTempNameOf(it->path().filename().string(), name))
                leftovers.push_back(it->path());
        }
        for (const auto& temp : leftovers)
            RemoveIfAbandoned(temp);
    }
    catch (const std::exception&)
    {
        // Left for the next open: removing leftovers never fails what opens the file.
    }
}

// Fills the locked temporary file and renames it over file; on failure it is removed.
void WriteLocked(const std::filesystem::path& file, const std::string& temp, Descriptor& fd,
                 std::span<const std::uint8_t> bytes, mode_t mode)
{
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

// Six characters as mkostemp would choose them.
std::string RandomSuffix()
{
    static constexpr std::string_view cLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, cLetters.size() - 1);
    std::string suffix(cTempRandomLength, ' ');
    for (auto& c : suffix)
        c = cLetters[pick(random)];
    return suffix;
}

// The temporary file is made unnamed, locked, and only then given its name, so no remover ever
// sees it unlocked. False where the file system or a missing /proc offers no unnamed files.
bool TryReplaceUnnamed(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, mode_t mode)
{
    const auto folder = file.parent_path();
    Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (fd.Get() < 0)
        return false;
    // Held through the rename on a second descriptor of the same open file.
    Descriptor lock(::dup(fd.Get()));
    if (lock.Get() < 0 || ::flock(lock.Get(), LOCK_EX) != 0)
        ThrowErrno();
    const std::string opened = "/proc/self/fd/" + std::to_string(fd.Get());
    for (int attempt = 1; attempt <= cCreateAttempts; ++attempt)
    {
        const std::string temp = file.string() + std::string(cTempInfix) + RandomSuffix();
        if (::linkat(AT_FDCWD, opened.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0)
        {
            WriteLocked(file, temp, fd, bytes, mode);
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

} // namespace

std::vector<std::uint8_t> AtomicFile::ReadAll(const std::filesystem::path& file, std::size_t maxBytes)
{
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (fd.Get() < 0)
        ThrowErrno();
    struct stat info
    {
    };
    if (::fstat(fd.Get(), &info) != 0)
        ThrowErrno();
    if (S_ISDIR(info.st_mode))
    {
        errno = EISDIR;
        ThrowErrno();
    }
    // The size is checked before any buffer is made; a file that grows while it is read is
    // stopped at the cap too.
    const auto tooLarge = [maxBytes]
    { return FileError("larger than " + std::to_string(maxBytes) + " bytes", EFBIG); };
    if (info.st_size > 0 && static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        throw tooLarge();
    std::vector<std::uint8_t> bytes;
    if (info.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(info.st_size));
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
        if (static_cast<std::size_t>(got) > maxBytes - bytes.size())
            throw tooLarge();
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
}

void AtomicFile::Replace(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, mode_t mode)
{
    if (TryReplaceUnnamed(file, bytes, mode))
        return;
    for (int attempt = 1;; ++attempt)
    {
        std::string pattern = file.string() + std::string(cTempInfix) + std::string(cTempRandomLength, 'X');
        Descriptor fd(::mkostemp(pattern.data(), O_CLOEXEC));
        if (fd.Get() < 0)
            ThrowErrno();
        const std::string temp = pattern;
        // Held through the rename on a second descriptor of the same open file, so RemoveLeftovers
        // tells this live write from one that was killed.
        Descriptor lock(::dup(fd.Get()));
        if (lock.Get() < 0 || ::flock(lock.Get(), LOCK_EX) != 0)
        {
            const int error = errno;
            ::unlink(temp.c_str());
            errno = error;
            ThrowErrno();
        }
        // Until the lock was held, a RemoveLeftovers (in this process or another) could take the
        // new file for a killed writer's and remove it: then a new one is made.
        if (StillNames(temp.c_str(), fd.Get()))
        {
            WriteLocked(file, temp, fd, bytes, mode);
            return;
        }
        if (attempt == cCreateAttempts)
            throw FileError("The temporary file of " + file.string() + " was removed while it was made");
    }
}

void AtomicFile::RemoveLeftovers(const std::filesystem::path& file)
{
    RemoveLeftoversOf(file.parent_path(), file.filename().string());
}

void AtomicFile::RemoveLeftoversIn(const std::filesystem::path& folder)
{
    RemoveLeftoversOf(folder, {});
}

void AtomicFile::CreateIfMissing(const std::filesystem::path& file)
{
    // An existing file is only looked at, so one in a read-only folder can still be read.
    Descriptor existing(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (existing.Get() >= 0)
    {
        struct stat info
        {
        };
        if (::fstat(existing.Get(), &info) != 0)
            ThrowErrno();
        if (!S_ISREG(info.st_mode))
        {
            errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
            ThrowErrno();
        }
        return;
    }
    if (errno != ENOENT)
        ThrowErrno();
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644));
    if (fd.Get() < 0)
        ThrowErrno();
    fd.Close();
}

} // namespace Platform
