#pragma once
// A writer killed with SIGKILL in the middle of AtomicFile::Replace, as a crash would: a child
// process starts replacing file with bytes and dies after the first 4 KiB reached its
// temporary file, before the rename.
#include <cstdint>
#include <filesystem>
#include <span>

namespace TestSupport
{

// True when the child died by SIGKILL (bytes must be longer than 4 KiB).
bool KillWriterMidReplace(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

} // namespace TestSupport
