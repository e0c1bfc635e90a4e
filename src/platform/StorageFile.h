#pragma once
// A file of the application's local data folder, as the storage hands it out.
#include <filesystem>
#include <string>
#include <utility>

namespace Platform
{

class StorageFile
{
public:
    explicit StorageFile(std::filesystem::path path) : m_path(std::move(path)) {}

    const std::filesystem::path& Path() const { return m_path; }
    // The file name with its extension ("1234.settings"), as log lines name it.
    std::string Name() const { return m_path.filename().string(); }

private:
    std::filesystem::path m_path;
};

} // namespace Platform
