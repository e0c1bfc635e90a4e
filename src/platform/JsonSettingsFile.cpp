/*
 * Mirrors a map of typed settings, held in memory, to one JSON file. The constructor fills the map
 * through Load and Parse; after that Get answers from memory alone, and a change made under
 * m_mutex ends in Save, which rewrites the whole file. Two flags carry what was learnt about the
 * file on disk over to Save: m_keepAside asks for a copy before the next replacement, and
 * m_keptAside limits that to one copy per object.
 */
#include "platform/JsonSettingsFile.h"

#include "platform/AppFolders.h"
#include "platform/AtomicFile.h"
#include "platform/FileError.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace Platform
{

namespace
{

using Json = nlohmann::json;

// Each value is an object with one member named after its kind: {"u32": 4009636475}.
constexpr const char* cKindNames[] = {"i32", "u32", "u16", "bool", "f64", "text"};

// The variant's index picks the name, so cKindNames must keep the order of SettingValue's
// alternatives. A uint16_t of 7 has index 2 and becomes {"u16": 7}.
Json ToJson(const SettingValue& value)
{
    Json out = Json::object();
    std::visit([&](const auto& v) { out[cKindNames[value.index()]] = v; }, value);
    return out;
}

// The parser holds non-negative integers as unsigned and negative ones as signed, so each is
// compared in its own 64-bit type before it is narrowed. The unsigned test comes first because
// is_number_integer is true for both. For u16, 65535 passes, while 65536 and -1 give nothing.
template <typename T> std::optional<SettingValue> IntegerFrom(const Json& v)
{
    if (v.is_number_unsigned())
    {
        const auto n = v.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
            return SettingValue(static_cast<T>(n));
    }
    else if (v.is_number_integer())
    {
        const auto n = v.get<std::int64_t>();
        if (n >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
            n <= static_cast<std::int64_t>(std::numeric_limits<T>::max()))
            return SettingValue(static_cast<T>(n));
    }
    // Numbers with a fraction or exponent end here too: {"i32": 1.0} is not read as 1.
    return std::nullopt;
}

// A value of an unknown kind or out of its kind's range reads as absent.
std::optional<SettingValue> FromJson(const Json& entry)
{
    if (!entry.is_object() || entry.size() != 1)
        return std::nullopt;
    const auto it = entry.begin();
    const std::string& kind = it.key();
    const Json& v = it.value();
    if (kind == "i32")
        return IntegerFrom<std::int32_t>(v);
    if (kind == "u32")
        return IntegerFrom<std::uint32_t>(v);
    if (kind == "u16")
        return IntegerFrom<std::uint16_t>(v);
    if (kind == "bool" && v.is_boolean())
        return SettingValue(v.get<bool>());
    // is_number accepts integers as well, so {"f64": 3} reads as 3.0.
    if (kind == "f64" && v.is_number())
        return SettingValue(v.get<double>());
    if (kind == "text" && v.is_string())
        return SettingValue(v.get<std::string>());
    return std::nullopt;
}

// A key as a log line shows it: quoted, at most 64 bytes, control bytes escaped.
std::string Quoted(std::string_view key)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < key.size() && i < 64; ++i)
    {
        // Where char is signed, a byte from 0x80 up would be negative and pass for a control byte;
        // the cast prevents that. A line feed comes out as \x0A, and UTF-8 bytes pass unchanged.
        const auto byte = static_cast<unsigned char>(key[i]);
        if (byte < 0x20 || byte == 0x7F)
        {
            static constexpr char cHex[] = "0123456789ABCDEF";
            out += "\\x";
            out += cHex[byte >> 4];
            out += cHex[byte & 0xF];
        }
        else
        {
            out += key[i];
        }
    }
    return out + (key.size() > 64 ? "...\"" : "\"");
}

// At most the first eight keys; the count says how many there were.
std::string JoinKeys(const std::vector<std::string>& keys)
{
    std::string out;
    for (std::size_t i = 0; i < keys.size() && i < 8; ++i)
        out += (i == 0 ? "" : ", ") + Quoted(keys[i]);
    return keys.size() > 8 ? out + ", ..." : out;
}

std::string ErrnoText()
{
    return std::strerror(errno);
}

} // namespace

// Load runs without the lock, since no other thread can hold the object yet. Both flags already
// have their initial false, so what Load sets stays set.
JsonSettingsFile::JsonSettingsFile(std::filesystem::path file, LogSink log)
    : m_file(std::move(file)), m_log(std::move(log))
{
    Load();
}

std::filesystem::path JsonSettingsFile::DefaultPath()
{
    return AppFolders::Config() / "settings.json";
}

void JsonSettingsFile::Load()
{
    AtomicFile::RemoveLeftovers(m_file);
    // The copy of a damaged file is written the same way and may have been cut short too.
    AtomicFile::RemoveLeftovers(DamagedCopy());
    std::error_code ec;
    // No file is the normal first start: nothing is logged and nothing needs keeping aside.
    if (!std::filesystem::exists(m_file, ec))
        return;
    // Its size is checked before anything is read into memory.
    if (const auto size = std::filesystem::file_size(m_file, ec); !ec && size > cMaxFileBytes)
    {
        Log("Failed to read from " + m_file.string() + ": larger than " + std::to_string(cMaxFileBytes) +
            " bytes; settings start empty");
        m_keepAside = true;
        return;
    }
    std::ifstream in(m_file, std::ios::binary);
    std::stringstream text;
    if (in)
        text << in.rdbuf();
    // An empty file sets the fail bit of text, not of in, so it gets past this test and Parse then
    // turns it down as damaged.
    if (!in || in.bad())
    {
        Log("Failed to read from " + m_file.string() + ": " + ErrnoText() + "; settings start empty");
        m_keepAside = true;
        return;
    }
    std::vector<std::string> dropped;
    auto values = Parse(text.str(), &dropped);
    if (!values)
    {
        Log("Settings file " + m_file.string() + " is damaged; settings start empty");
        m_keepAside = true;
        return;
    }
    m_values = std::move(*values);
    if (!dropped.empty())
    {
        Log("Settings file " + m_file.string() + ": dropped " + std::to_string(dropped.size()) +
            " value(s) of an unknown kind or out of range (" + JoinKeys(dropped) + ")");
        // The good values are in use by now, but the next Save writes only those; the copy is what
        // preserves the dropped ones.
        m_keepAside = true;
    }
}

std::optional<JsonSettingsFile::Values> JsonSettingsFile::Parse(std::string_view text,
                                                                std::vector<std::string>* dropped)
{
    // The false turns exceptions off: a syntax error gives a discarded value, tested next.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return std::nullopt;
    Values values;
    for (const auto& [key, entry] : doc.items())
    {
        if (auto value = FromJson(entry))
            values.emplace(key, std::move(*value));
        else if (dropped)
            dropped->push_back(key);
    }
    return values;
}

std::string JsonSettingsFile::Write(const Values& values)
{
    // Starting from an object makes an empty map come out as {}; a default Json would be written
    // as null, which Parse rejects.
    Json doc = Json::object();
    for (const auto& [key, value] : values)
        doc[key] = ToJson(value);
    return doc.dump(2) + "\n";
}

std::optional<SettingValue> JsonSettingsFile::Get(std::string_view key) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_values.find(key);
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

void JsonSettingsFile::Set(std::string_view key, SettingValue value)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_values.find(key);
    if (it != m_values.end())
        it->second = std::move(value);
    else
        m_values.emplace(std::string(key), std::move(value));
    // Saving before the lock is released keeps the file writes in the order of the changes, so an
    // older state cannot replace a newer one.
    Save();
}

void JsonSettingsFile::Remove(std::string_view key)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_values.find(key);
    // Removing an absent key changes nothing, so the file is not rewritten.
    if (it == m_values.end())
        return;
    m_values.erase(it);
    Save();
}

void JsonSettingsFile::Clear()
{
    std::lock_guard lock(m_mutex);
    m_values.clear();
    Save();
}

// Only logs and sets the flag; the value stays in m_values until the caller's own Set replaces it,
// and that Set's Save makes the copy first.
void JsonSettingsFile::ReportDropped(std::string_view key)
{
    std::lock_guard lock(m_mutex);
    Log("Settings file " + m_file.string() + ": dropped the value of " + Quoted(key) +
        " (of another kind or out of range); its default is used");
    m_keepAside = true;
}

void JsonSettingsFile::Save()
{
    const std::string bytes = Write(m_values);

    std::error_code ec;
    if (m_file.has_parent_path())
        AppFolders::CreatePrivate(m_file.parent_path(), ec);
    // This must come before the replacement, as KeepAside reads the old file from disk. The second
    // exchange is evaluated only when a copy is asked for and lets just the first request through:
    // a later one would overwrite the copy with a file this object has already rewritten.
    if (std::exchange(m_keepAside, false) && !std::exchange(m_keptAside, true))
        KeepAside();
    try
    {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        AtomicFile::Replace(m_file, std::span(data, bytes.size()), 0600);
    }
    catch (const FileError& e)
    {
        // The change stays in memory after a failed write, and the next Save tries again with the
        // full map.
        Log("Failed to write to " + m_file.string() + ": " + e.what());
    }
}

std::filesystem::path JsonSettingsFile::DamagedCopy() const
{
    return m_file.string() + std::string(cDamagedSuffix);
}

// Copies the raw bytes from disk instead of writing m_values, because the map lacks just what the
// copy is meant to preserve.
void JsonSettingsFile::KeepAside() const
{
    const std::filesystem::path copy = DamagedCopy();
    try
    {
        AtomicFile::Replace(copy, AtomicFile::ReadAll(m_file), 0600);
        Log("Kept the damaged settings file as " + copy.string());
    }
    catch (const FileError& e)
    {
        Log("Failed to keep a copy of the damaged settings file " + m_file.string() + ": " + e.what());
    }
}

// Set, Remove, Clear and ReportDropped can get here with m_mutex held, and that mutex is not
// recursive, so the sink must not call back into this object's locking methods. An empty sink is
// skipped, as calling it would throw.
void JsonSettingsFile::Log(const std::string& line) const
{
    if (m_log)
        m_log(line);
}

} // namespace Platform
