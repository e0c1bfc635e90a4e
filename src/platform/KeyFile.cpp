#include "platform/KeyFile.h"

#include <openssl/crypto.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform
{

namespace
{

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size)
{
    while (size > 0)
    {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::filesystem::path KeyFile::DefaultPath()
{
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".config";
    else
        base = std::filesystem::temp_directory_path();
    return base / "ToberController" / "device-passwords.key";
}

KeyFile::KeyFile(std::filesystem::path file) : m_file(std::move(file)) {}

KeyLookup KeyFile::Load(SecretKey& key)
{
    const int fd = ::open(m_file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return errno == ENOENT ? KeyLookup::Missing : KeyLookup::Unavailable;
    struct stat info{};
    KeyLookup result = KeyLookup::Unavailable;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
    {
        if (info.st_size != static_cast<off_t>(key.size()))
        {
            result = KeyLookup::Missing;
        }
        else
        {
            SecretKey read{};
            std::size_t got = 0;
            while (got < read.size())
            {
                const ssize_t n = ::read(fd, read.data() + got, read.size() - got);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break;
                got += static_cast<std::size_t>(n);
            }
            if (got == read.size())
            {
                key = read;
                result = KeyLookup::Found;
            }
            OPENSSL_cleanse(read.data(), read.size());
        }
    }
    ::close(fd);
    return result;
}

bool KeyFile::Store(const SecretKey& key)
{
    std::error_code ec;
    const auto folder = m_file.parent_path();
    if (!folder.empty() && !std::filesystem::exists(folder, ec))
    {
        std::filesystem::create_directories(folder, ec);
        if (ec)
            return false;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, ec);
    }
    const std::filesystem::path temp = m_file.string() + ".tmp";
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    // The mode asked for at creation is cut by the umask; make sure it is exactly 0600.
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, key.data(), key.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), m_file.c_str()) != 0)
    {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

} // namespace Platform
