#include "platform/Sha256.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace Platform
{

Sha256::Digest Sha256::Compute(std::span<const std::uint8_t> data)
{
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    Digest digest{};
    unsigned int length = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest.data(), &length) != 1 || length != digest.size())
        throw std::runtime_error("SHA-256 is not available");
    return digest;
}

} // namespace Platform
