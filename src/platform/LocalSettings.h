#pragma once
// The per-user key/value container that keeps typed settings across runs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Platform
{

// The kinds of value a setting can hold. The kind is part of the value: an unsigned 32-bit
// value is not a signed one.
using SettingValue = std::variant<std::int32_t, std::uint32_t, std::uint16_t, bool, double, std::string>;

class LocalSettings
{
public:
    virtual ~LocalSettings() = default;

    // The stored value, or nothing when the key is absent.
    virtual std::optional<SettingValue> Get(std::string_view key) const = 0;
    // Stores the value under the key (replacing any value of any kind) and keeps it.
    virtual void Set(std::string_view key, SettingValue value) = 0;
    virtual void Remove(std::string_view key) = 0;
    // Removes every key.
    virtual void Clear() = 0;
    // The program is about to replace the stored value of key, which it cannot use (of another
    // kind or out of its range), with its default; a container kept in a file says so.
    virtual void ReportDropped(std::string_view /*key*/) {}
};

} // namespace Platform
