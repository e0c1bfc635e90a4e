#pragma once
// A digest of OpenSSL's EVP interface over a whole buffer, the one piece of code behind Md5
// and Sha256. For their sources only: it brings OpenSSL's header with it.
#include <openssl/evp.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace Platform
{

// Throws std::runtime_error ("<name> is not available") when OpenSSL cannot give the digest
// or gives one of another size.
template <std::size_t Size>
std::array<std::uint8_t, Size> EvpDigest(const EVP_MD* type, std::span<const std::uint8_t> data,
                                         const char* name)
{
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::array<std::uint8_t, Size> digest{};
    unsigned int length = 0;
    if (!ctx || type == nullptr || EVP_DigestInit_ex(ctx.get(), type, nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest.data(), &length) != 1 || length != digest.size())
        throw std::runtime_error(std::string(name) + " is not available");
    return digest;
}

} // namespace Platform
