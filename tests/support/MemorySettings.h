#pragma once
// A local settings container in memory, for tests that need no file.
#include "platform/LocalSettings.h"

#include <map>
#include <string>

namespace Platform
{

class MemorySettings : public LocalSettings
{
public:
    std::optional<SettingValue> Get(std::string_view key) const override
    {
        const auto it = m_values.find(key);
        if (it == m_values.end())
            return std::nullopt;
        return it->second;
    }
    void Set(std::string_view key, SettingValue value) override
    {
        ++m_writes;
        m_values.insert_or_assign(std::string(key), std::move(value));
    }
    void Remove(std::string_view key) override
    {
        const auto it = m_values.find(key);
        if (it != m_values.end())
            m_values.erase(it);
    }
    void Clear() override { m_values.clear(); }

    // How many times Set was called.
    int Writes() const { return m_writes; }

private:
    std::map<std::string, SettingValue, std::less<>> m_values;
    int m_writes = 0;
};

} // namespace Platform
