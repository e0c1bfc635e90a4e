#pragma once
// The mixer family's labels as a simulated mixer's firmware keeps them, from the documented
// layouts: the label command {193, control, u16 words, text zero-padded} and the labels report
// (a length byte and the text of each label, control after control).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace TestSupport
{

// The command's text up to its first zero byte, at most 14 bytes; false (nothing kept) for a
// control beyond the labels or a text field running past the payload.
inline bool ApplyLabelCommand(const std::vector<std::uint8_t>& p, std::span<std::string> labels)
{
    if (p.size() < 4)
        return false;
    const std::size_t field = 4u * (p[2] | (p[3] << 8));
    if (p[1] >= labels.size() || p.size() < 4 + field)
        return false;
    std::string text;
    for (std::size_t i = 0; i < field && p[4 + i] != 0 && text.size() < 14; ++i)
        text.push_back(static_cast<char>(p[4 + i]));
    labels[p[1]] = text;
    return true;
}

inline std::vector<std::uint8_t> LabelsReport(std::span<const std::string> labels)
{
    std::vector<std::uint8_t> b;
    for (const auto& label : labels)
    {
        b.push_back(static_cast<std::uint8_t>(label.size()));
        b.insert(b.end(), label.begin(), label.end());
    }
    return b;
}

} // namespace TestSupport
