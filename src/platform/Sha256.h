#pragma once
// The SHA-256 digest (OpenSSL): names that must stay short stand for a long text by it.
#include <array>
#include <cstdint>
#include <span>

namespace Platform
{

class Sha256
{
public:
    using Digest = std::array<std::uint8_t, 32>;

    Sha256() = delete;

    static Digest Compute(std::span<const std::uint8_t> data);
};

} // namespace Platform
