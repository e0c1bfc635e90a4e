#include "platform/ApplicationData.h"

#include "platform/AppFolders.h"

#include "platform/AtomicFile.h"
#include "platform/FileError.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace Platform
{

namespace fs = std::filesystem;

namespace
{

// Refuses to work on anything but the application's own folder: an empty or relative path, or
// one named otherwise, could make the wipe remove the user's files.
void CheckOwnFolder(const fs::path& folder)
{
    if (folder.empty() || !folder.is_absolute() || folder.filename() != ApplicationData::cFolderName)
        throw std::logic_error("Refused the application data folder \"" + folder.string() + "\"");
}

} // namespace

fs::path ApplicationData::DefaultLocalFolder()
{
    return AppFolders::Data();
}

ApplicationData::ApplicationData(fs::path localFolder, std::shared_ptr<LocalSettings> settings)
    : m_localFolder(std::move(localFolder)), m_settings(std::move(settings))
{
    // A trailing separator would leave an empty last part.
    if (!m_localFolder.has_filename())
        m_localFolder = m_localFolder.parent_path();
    CheckOwnFolder(m_localFolder);
}

std::uint32_t ApplicationData::Version() const
{
    try
    {
        const auto bytes = AtomicFile::ReadAll(m_localFolder / cVersionFileName);
        const char* first = reinterpret_cast<const char*>(bytes.data());
        const char* last = first + bytes.size();
        while (last > first && (last[-1] == '\n' || last[-1] == ' '))
            --last;
        std::uint32_t version = 0;
        const auto result = std::from_chars(first, last, version);
        if (result.ec != std::errc{} || result.ptr != last)
            return 0;
        return version;
    }
    catch (const FileError&)
    {
        return 0;
    }
}

void ApplicationData::SetVersion(std::uint32_t version)
{
    std::error_code ec;
    fs::create_directories(m_localFolder, ec);
    if (ec)
        throw FileError(ec.message());
    const std::string text = std::to_string(version) + "\n";
    AtomicFile::Replace(m_localFolder / cVersionFileName,
                        {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void ApplicationData::ClearAll()
{
    CheckOwnFolder(m_localFolder);
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(m_localFolder, ec);
    if (fs::is_symlink(status))
        throw std::logic_error("Refused the application data folder \"" + m_localFolder.string() +
                               "\": it is a symbolic link");
    if (m_settings)
        m_settings->Clear();
    if (!fs::exists(status))
        return;
    if (!fs::is_directory(status))
        throw std::logic_error("Refused the application data folder \"" + m_localFolder.string() +
                               "\": it is not a folder");
    std::vector<fs::path> entries;
    for (fs::directory_iterator entry(m_localFolder, ec), end; !ec && entry != end; entry.increment(ec))
        entries.push_back(entry->path());
    if (ec)
        throw FileError(ec.message());
    for (const fs::path& entry : entries)
    {
        // remove_all removes a symbolic link itself and does not descend through it.
        fs::remove_all(entry, ec);
        if (ec)
            throw FileError(ec.message());
    }
}

} // namespace Platform
