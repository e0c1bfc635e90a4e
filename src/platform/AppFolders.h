#pragma once
// The application's own folders under the XDG base directories: settings and keys in the config
// folder, stored files in the data folder. A relative or empty XDG variable is ignored, as the
// XDG rules say.
#include <filesystem>

namespace Platform
{

class AppFolders
{
public:
    static constexpr const char* cFolderName = "ToberController";

    AppFolders() = delete;

    // $XDG_CONFIG_HOME/ToberController, else ~/.config/ToberController.
    static std::filesystem::path Config();

    // $XDG_DATA_HOME/ToberController, else ~/.local/share/ToberController.
    static std::filesystem::path Data();
};

} // namespace Platform
