/*
 * Keeps one fixed-size key as the raw bytes of a file. Load separates a key that is not there
 * (Missing) from one that may be there but could not be read (Unavailable), while Store swaps in a
 * whole new file and reports failure as false.
 */
#include "platform/KeyFile.h"

#include "platform/AppFolders.h"
#include "platform/AtomicFile.h"
#include "platform/FileError.h"

#include "platform/SecureWipe.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform
{

std::filesystem::path KeyFile::DefaultPath()
{
    return AppFolders::Config() / "device-passwords.key";
}

KeyFile::KeyFile(std::filesystem::path file) : m_file(std::move(file))
{
}

KeyLookup KeyFile::Load(SecretKey& key)
{
    // A killed replace leaves a copy of the key behind; it goes when the key is next read.
    AtomicFile::RemoveLeftovers(m_file);
    // With O_NOFOLLOW a symbolic link in the file's place fails to open, which counts as
    // Unavailable and not as Missing.
    const int fd = ::open(m_file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return errno == ENOENT ? KeyLookup::Missing : KeyLookup::Unavailable;
    struct stat info
    {
    };
    KeyLookup result = KeyLookup::Unavailable;
    // A folder can be opened for reading too; it fails this test and stays Unavailable.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
    {
        if (info.st_size != static_cast<off_t>(key.size()))
        {
            result = KeyLookup::Missing;
        }
        else
        {
            // The bytes are gathered in a local first, so the caller's key is untouched unless all
            // of them arrive.
            SecretKey read{};
            std::size_t got = 0;
            while (got < read.size())
            {
                const ssize_t n = ::read(fd, read.data() + got, read.size() - got);
                if (n < 0 && errno == EINTR)
                    continue;
                // Zero means the file shrank after fstat; the short key is not used and the result
                // stays Unavailable.
                if (n <= 0)
                    break;
                got += static_cast<std::size_t>(n);
            }
            if (got == read.size())
            {
                key = read;
                result = KeyLookup::Found;
            }
            SecureWipe(read.data(), read.size());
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
        AppFolders::CreatePrivate(folder, ec);
        if (ec)
            return false;
    }
    try
    {
        AtomicFile::Replace(m_file, std::span(key.data(), key.size()), 0600);
    }
    catch (const FileError&)
    {
        return false;
    }
    return true;
}

} // namespace Platform
