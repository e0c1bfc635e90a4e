#pragma once
// Whole-file reads and writes that never leave a half-written file: the new contents go to a
// temporary file in the same folder, are flushed to the disk, and then renamed over the old
// file, so a crash at any moment leaves either the old or the new bytes. Symbolic links are not
// followed. Failures throw FileError. A writer killed before its rename leaves its temporary
// file ("<file>.tmp.XXXXXX") behind; RemoveLeftovers removes those when the file is next opened.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <sys/types.h>
#include <vector>

namespace Platform
{

class AtomicFile
{
public:
    AtomicFile() = delete;

    // The most any stored file of the program may hold.
    static constexpr std::size_t cMaxReadBytes = 256 * 1024 * 1024;

    // The whole file; a file larger than maxBytes is refused (FileError, EFBIG) before any
    // buffer is made for it, and so is a folder (EISDIR).
    static std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file,
                                             std::size_t maxBytes = cMaxReadBytes);

    // Replaces the file's contents with bytes (creating the file when it is missing); the new
    // file gets exactly the given permission bits.
    static void Replace(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                        mode_t mode = 0644);

    // Removes the temporary files of file's interrupted replaces. The temporary file of a replace
    // still running (in any process) is locked by its writer and stays. Never throws.
    static void RemoveLeftovers(const std::filesystem::path& file);
    // The same for every file of the folder.
    static void RemoveLeftoversIn(const std::filesystem::path& folder);

    // Creates the file empty when it does not exist; an existing file is left as it is (and
    // only opened for reading). One that is not a regular file is refused.
    static void CreateIfMissing(const std::filesystem::path& file);
};

} // namespace Platform
