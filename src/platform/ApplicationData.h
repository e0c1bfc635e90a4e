#pragma once
// The application's data: its local folder ($XDG_DATA_HOME/ToberController), the data version
// stamped in that folder, and the clearing of all of it together with the settings container.
#include "platform/LocalSettings.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Platform
{

class ApplicationData
{
public:
    static constexpr std::string_view cFolderName = "ToberController";
    // A name no file of the storage can have: those are made of [A-Za-z0-9._%-] only.
    static constexpr std::string_view cVersionFileName = "~DataVersion";

    // $XDG_DATA_HOME/ToberController ($HOME/.local/share/ToberController when it is unset or
    // not absolute).
    static std::filesystem::path DefaultLocalFolder();

    // localFolder must be an absolute path whose last part is "ToberController"; settings is
    // the container that ClearAll empties with the folder (may be null).
    ApplicationData(std::filesystem::path localFolder, std::shared_ptr<LocalSettings> settings);

    const std::filesystem::path& LocalFolder() const { return m_localFolder; }

    // What the stamp file says: nothing there, a version, or a stamp that cannot be read (the
    // reason says why: the system's text, or the start of what the file holds).
    struct Stamp
    {
        enum class State
        {
            Missing,
            Unreadable,
            Read
        };
        State state = State::Missing;
        std::uint32_t version = 0; // when Read
        std::string reason;        // when Unreadable
    };
    Stamp ReadStamp() const;

    // The stamped data version; 0 when none was ever set (or the stamp is unreadable).
    std::uint32_t Version() const;

    // Whether the folder holds anything besides the stamp (true when it cannot be listed).
    bool HoldsData() const;
    // Creates the folder when needed and stamps the version (atomically). Throws FileError.
    void SetVersion(std::uint32_t version);

    // Empties the settings container and removes everything inside the local folder. Symbolic
    // links in it are removed themselves, never followed; a folder that is itself a symbolic
    // link, or that is not the application's own, is refused (std::logic_error) and nothing is
    // removed. Throws FileError when something cannot be removed.
    void ClearAll();

private:
    std::filesystem::path m_localFolder;
    std::shared_ptr<LocalSettings> m_settings;
};

} // namespace Platform
