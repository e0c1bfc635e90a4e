/*
 * Picks the config and data folders from the environment and creates private folders one path part
 * at a time.
 */
#include "platform/AppFolders.h"

#include <cerrno>
#include <cstdlib>

#include <sys/stat.h>

namespace Platform
{

namespace
{

std::filesystem::path Base(const char* variable, const char* underHome)
{
    // Testing for a leading slash rejects empty and relative values alike. HOME has to pass the
    // same test, else the temporary folder is the base.
    if (const char* xdg = std::getenv(variable); xdg && *xdg == '/')
        return xdg;
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::filesystem::path(home) / underHome;
    return std::filesystem::temp_directory_path();
}

} // namespace

std::filesystem::path AppFolders::Config()
{
    return Base("XDG_CONFIG_HOME", ".config") / cFolderName;
}

std::filesystem::path AppFolders::Data()
{
    return Base("XDG_DATA_HOME", ".local/share") / cFolderName;
}

void AppFolders::CreatePrivate(const std::filesystem::path& folder, std::error_code& ec)
{
    ec.clear();
    std::filesystem::path at;
    for (const auto& part : folder)
    {
        at /= part;
        // Goes from the root down, so "/" and folders already there give EEXIST and are passed
        // over.
        if (::mkdir(at.c_str(), 0700) != 0 && errno != EEXIST)
        {
            ec.assign(errno, std::generic_category());
            return;
        }
    }
    // EEXIST also comes for a plain file, so the final path is checked to be a folder.
    if (!std::filesystem::is_directory(folder, ec) && !ec)
        ec = std::make_error_code(std::errc::not_a_directory);
}

} // namespace Platform
