/*
 * Hands hashing and comparison to the crypto library; sizes are compared first because memcmp
 * reads a.size() bytes from both spans.
 */
#include "platform/Md5.h"

#include "platform/EvpDigest.h"

namespace Platform
{

Md5::Digest Md5::Compute(std::span<const std::uint8_t> data)
{
    return EvpDigest<std::tuple_size_v<Digest>>(&CryptoLibrary::md5, data, "MD5");
}

bool Md5::ConstantTimeEquals(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b)
{
    return a.size() == b.size() && CryptoLibrary::Get().memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace Platform
