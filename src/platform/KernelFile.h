#pragma once
// Short files of the kernel's (sysfs, procfs) read whole with plain calls: no stream set-up,
// and a file that refuses reading (a virtual link's "speed" gives EINVAL) gives nothing rather
// than an exception thrown and caught inside the library.
#include <optional>
#include <string>

namespace Platform
{

// The file's text, up to 1 kB; nothing when it cannot be opened or read, or is empty.
std::optional<std::string> ReadKernelFile(const char* path);

} // namespace Platform
