#pragma once
// The MD5 digest of the preset export files, and the constant-time comparison their digest is
// checked with (OpenSSL).
#include <array>
#include <cstdint>
#include <span>

namespace Platform
{

class Md5
{
public:
    using Digest = std::array<std::uint8_t, 16>;

    Md5() = delete;

    static Digest Compute(std::span<const std::uint8_t> data);
    // False for spans of different sizes; otherwise the time does not depend on the contents.
    static bool ConstantTimeEquals(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);
};

} // namespace Platform
