#pragma once
// Label reports framed by hand, for two voices of three clusters: each label a length byte and
// its text.
#include <cstdint>
#include <string>
#include <vector>

namespace LabelBytes
{

using Bytes = std::vector<std::uint8_t>;

inline const std::vector<std::string> cDefaults{"Comm A", "Aux", "TB 1", "Comm B", "", "TB 2"};

inline Bytes Body(const std::vector<std::string>& labels)
{
    Bytes b;
    for (const auto& l : labels)
    {
        b.push_back(static_cast<std::uint8_t>(l.size()));
        b.insert(b.end(), l.begin(), l.end());
    }
    return b;
}

} // namespace LabelBytes
