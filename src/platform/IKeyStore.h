#pragma once
// Where the per-user key that protects secrets at rest (device passwords) is kept.
#include <array>
#include <cstdint>

namespace Platform
{

using SecretKey = std::array<std::uint8_t, 32>;

enum class KeyLookup
{
    Found,
    Missing,     // the store answers and holds no key yet
    Unavailable, // the store cannot be reached or read
};

class IKeyStore
{
public:
    virtual ~IKeyStore() = default;

    // Fills key only when it answers Found.
    virtual KeyLookup Load(SecretKey& key) = 0;
    // Replaces any key held before; false when it could not be kept.
    virtual bool Store(const SecretKey& key) = 0;
};

} // namespace Platform
