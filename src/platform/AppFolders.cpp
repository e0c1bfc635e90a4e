#include "platform/AppFolders.h"

#include <cstdlib>

namespace Platform
{

namespace
{

std::filesystem::path Base(const char* variable, const char* underHome)
{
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

} // namespace Platform
