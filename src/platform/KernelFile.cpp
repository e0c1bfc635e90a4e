/*
 * Fetches a short file with a single read into a 1024-byte stack buffer; the descriptor is closed
 * before the count is tested, so both outcomes release it.
 */
#include "platform/KernelFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstddef>

namespace Platform
{

std::optional<std::string> ReadKernelFile(const char* path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::array<char, 1024> buffer{};
    const ssize_t count = ::read(fd, buffer.data(), buffer.size());
    ::close(fd);
    if (count <= 0)
        return std::nullopt;
    return std::string(buffer.data(), static_cast<std::size_t>(count));
}

} // namespace Platform
