#pragma once
// The two UTF-8 rules of the channel names: a name from a device must be well-formed UTF-8,
// and a name sent to a device is cut to its byte budget between characters, never inside one.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Vt::Device::Models::Impl
{

struct Utf8
{
    // Strict: no overlong forms, no surrogates, nothing above U+10FFFF.
    static bool IsValid(std::span<const std::uint8_t> bytes);

    // The longest prefix of `text` of at most `maxBytes` bytes that ends at a character boundary.
    static std::size_t PrefixLength(std::string_view text, std::size_t maxBytes);
};

} // namespace Vt::Device::Models::Impl
