#pragma once
// An enumeration value to the key at its position in the converter's own key list, for a
// resource of the view's own dictionary (the view holds the dictionary).
#include "vt/lib/ConverterParameter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vt::Lib
{

class EnumToLocalResourceConverter
{
public:
    // Colon-separated keys, one per enumeration value from 0.
    void SetKeys(std::string_view keys)
    {
        m_keys.clear();
        for (const auto key : ConverterParameter::SplitList(keys))
            m_keys.emplace_back(key);
    }
    const std::vector<std::string>& Keys() const { return m_keys; }

    // None at or beyond the end of the list.
    std::optional<std::string> Convert(std::int64_t value) const
    {
        if (value < 0 || static_cast<std::uint64_t>(value) >= m_keys.size())
            return std::nullopt;
        return m_keys[static_cast<std::size_t>(value)];
    }

private:
    std::vector<std::string> m_keys;
};

} // namespace Vt::Lib
