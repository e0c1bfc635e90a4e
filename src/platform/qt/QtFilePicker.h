#pragma once
// The file pickers over QFileDialog: modal dialogs over the application's active window.
#include "platform/IFilePicker.h"

#include <QString>

namespace Platform::QtUi
{

class QtFilePicker : public Platform::IFilePicker
{
public:
    std::optional<StorageFile> PickSaveFile(const std::string& defaultExtension,
                                            const std::vector<FileTypeChoice>& choices) override;
    std::optional<StorageFile> PickOpenFile(const std::vector<std::string>& extensions) override;

    // The dialog's name filter of a type list: "Presets (*.tcpreset)".
    static QString NameFilter(const std::string& name, const std::vector<std::string>& extensions);
};

} // namespace Platform::QtUi
