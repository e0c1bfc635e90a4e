#pragma once
// The local settings container kept in one JSON file. Every change rewrites the file
// atomically (a temporary file beside it, then a rename), so a crash leaves the old or the new
// file, never a half-written one. A damaged or unreadable file starts the container empty
// with one log line; before the first change replaces it, it is copied to
// "<file>.damaged" (one more log line), so what it held can still be recovered by hand. The
// same holds for a file of which any value is dropped (of an unknown kind, out of its kind's
// range, or one the program cannot use): one log line names the file and the keys.
#include "platform/LocalSettings.h"

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

class JsonSettingsFile : public LocalSettings
{
public:
    using LogSink = std::function<void(const std::string& line)>;
    using Values = std::map<std::string, SettingValue, std::less<>>;

    static constexpr std::string_view cDamagedSuffix = ".damaged";
    // A settings file larger than this is not read (it holds a few hundred small values).
    static constexpr std::uintmax_t cMaxFileBytes = 16 * 1024 * 1024;

    // Loads the file if it exists. log receives the line about a damaged file or a failed
    // write; it may be empty.
    explicit JsonSettingsFile(std::filesystem::path file, LogSink log = {});

    // "settings.json" in $XDG_CONFIG_HOME/ToberController/ ($HOME/.config when unset).
    static std::filesystem::path DefaultPath();

    std::optional<SettingValue> Get(std::string_view key) const override;
    void Set(std::string_view key, SettingValue value) override;
    void Remove(std::string_view key) override;
    void Clear() override;
    void ReportDropped(std::string_view key) override;

    const std::filesystem::path& File() const { return m_file; }

    // The values of a settings file's text, or nothing for a damaged one. A value of an unknown
    // kind or out of its kind's range is left out (its key added to dropped when given).
    static std::optional<Values> Parse(std::string_view text, std::vector<std::string>* dropped = nullptr);
    // The settings file's text of the values.
    static std::string Write(const Values& values);

private:
    void Load();
    void Save();                               // with m_mutex held
    std::filesystem::path DamagedCopy() const; // "<file>.damaged"
    void KeepAside() const;
    void Log(const std::string& line) const;

    std::filesystem::path m_file;
    LogSink m_log;
    mutable std::mutex m_mutex;
    Values m_values;
    bool m_keepAside = false; // the file on disk could not be read: copy it before replacing it
    bool m_keptAside = false; // a copy was made in this run: the first one holds what was read
};

} // namespace Platform
