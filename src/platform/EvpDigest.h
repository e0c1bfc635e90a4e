#pragma once
// A digest of OpenSSL's EVP interface over a whole buffer, the one piece of code behind Md5
// and Sha256. For their sources only: it brings OpenSSL's header with it.
#include "platform/CryptoLibrary.h"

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
// or gives one of another size, and when the library cannot be loaded.
template <std::size_t Size>
std::array<std::uint8_t, Size> EvpDigest(decltype(CryptoLibrary::md5) CryptoLibrary::*type,
                                         std::span<const std::uint8_t> data, const char* name)
{
    const CryptoLibrary& crypto = CryptoLibrary::Get();
    const std::unique_ptr<EVP_MD_CTX, decltype(crypto.md_ctx_free)> ctx(crypto.md_ctx_new(),
                                                                        crypto.md_ctx_free);
    const EVP_MD* md = (crypto.*type)();
    std::array<std::uint8_t, Size> digest{};
    unsigned int length = 0;
    if (!ctx || md == nullptr || crypto.digest_init_ex(ctx.get(), md, nullptr) != 1 ||
        crypto.digest_update(ctx.get(), data.data(), data.size()) != 1 ||
        crypto.digest_final_ex(ctx.get(), digest.data(), &length) != 1 || length != digest.size())
        throw std::runtime_error(std::string(name) + " is not available");
    return digest;
}

} // namespace Platform
