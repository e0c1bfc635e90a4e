#include "platform/Md5.h"

#include "platform/EvpDigest.h"

#include <openssl/crypto.h>

namespace Platform
{

Md5::Digest Md5::Compute(std::span<const std::uint8_t> data)
{
    return EvpDigest<std::tuple_size_v<Digest>>(EVP_md5(), data, "MD5");
}

bool Md5::ConstantTimeEquals(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace Platform
