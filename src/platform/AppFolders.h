#pragma once
// The application's own folders under the XDG base directories: settings and keys in the config
// folder, stored files in the data folder. A relative or empty XDG variable is ignored, as the
// XDG rules say.
#include <filesystem>
#include <system_error>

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

    // Makes the folder and any missing folder above it readable by the user alone (0700), as the
    // config folder holds the settings and the key; folders already there are left as they are.
    static void CreatePrivate(const std::filesystem::path& folder, std::error_code& ec);
};

} // namespace Platform
