#pragma once
// The platform's file pickers: the user chooses a file to write or to read. Views hold this
// interface so that they can be driven without dialogs.
#include "platform/StorageFile.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform
{

// One entry of a save picker's type list: "Presets" with {".tcpreset"}.
struct FileTypeChoice
{
    std::string name;
    std::vector<std::string> extensions;
};

class IFilePicker
{
public:
    virtual ~IFilePicker() = default;

    // A file to write; a name typed without an extension gets defaultExtension (".tcpreset").
    // None when the user cancelled.
    virtual std::optional<StorageFile> PickSaveFile(const std::string& defaultExtension,
                                                    const std::vector<FileTypeChoice>& choices) = 0;
    // An existing file with one of the extensions; none when the user cancelled.
    virtual std::optional<StorageFile> PickOpenFile(const std::vector<std::string>& extensions) = 0;
};

} // namespace Platform
