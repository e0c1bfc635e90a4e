#pragma once
// A fresh directory under the system's temporary folder, removed with everything in it when
// the object goes.
#include <filesystem>
#include <string>

namespace Platform
{

class TempDir
{
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

} // namespace Platform
