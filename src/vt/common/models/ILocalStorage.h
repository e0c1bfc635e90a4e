#pragma once
// The versioned local storage of the application: its stamp and version (written at the head of
// exported preset files) and the files of its local data folder.
#include "platform/StorageFile.h"
#include "vt/lib/Task.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Vt::Common::Models
{

class ILocalStorage
{
public:
    virtual ~ILocalStorage() = default;

    virtual std::uint32_t StorageVersion() const = 0;
    virtual const std::string& AppStamp() const = 0;
    // The file named name followed by extension ("Discovery" ".dat"), created empty when missing
    // (an existing file is opened, never replaced). A name that cannot be a file name of the
    // folder, or a failure of the file system, faults the task; a FileError then starts with the
    // file's name ("Discovery.dat: Is a directory").
    virtual Vt::Lib::Task<Platform::StorageFile> GetOrCreateFile(std::string_view name,
                                                                 std::string_view extension) = 0;
};

} // namespace Vt::Common::Models
