/*
 * Fills a table of libcrypto function pointers, so that callers reach digests, ciphers and random
 * bytes without linking to the library. Load resolves the names into a local table and returns it
 * only when complete; Get keeps that one table for the rest of the process.
 */
#include "platform/CryptoLibrary.h"

#include "platform/SharedLibrary.h"

namespace Platform
{

namespace
{

CryptoLibrary Load()
{
    const SharedLibrary loader("libcrypto.so.3");
    CryptoLibrary crypto{};
    loader.Resolve(crypto.md_ctx_new, "EVP_MD_CTX_new");
    loader.Resolve(crypto.md_ctx_free, "EVP_MD_CTX_free");
    loader.Resolve(crypto.digest_init_ex, "EVP_DigestInit_ex");
    loader.Resolve(crypto.digest_update, "EVP_DigestUpdate");
    loader.Resolve(crypto.digest_final_ex, "EVP_DigestFinal_ex");
    loader.Resolve(crypto.md5, "EVP_md5");
    loader.Resolve(crypto.sha256, "EVP_sha256");
    loader.Resolve(crypto.cipher_ctx_new, "EVP_CIPHER_CTX_new");
    loader.Resolve(crypto.cipher_ctx_free, "EVP_CIPHER_CTX_free");
    loader.Resolve(crypto.cipher_ctx_ctrl, "EVP_CIPHER_CTX_ctrl");
    loader.Resolve(crypto.encrypt_init_ex, "EVP_EncryptInit_ex");
    loader.Resolve(crypto.encrypt_update, "EVP_EncryptUpdate");
    loader.Resolve(crypto.encrypt_final_ex, "EVP_EncryptFinal_ex");
    loader.Resolve(crypto.decrypt_init_ex, "EVP_DecryptInit_ex");
    loader.Resolve(crypto.decrypt_update, "EVP_DecryptUpdate");
    loader.Resolve(crypto.decrypt_final_ex, "EVP_DecryptFinal_ex");
    loader.Resolve(crypto.aes_256_gcm, "EVP_aes_256_gcm");
    loader.Resolve(crypto.rand_bytes, "RAND_bytes");
    // This comparison takes the same time wherever the bytes differ; its result says equal or not,
    // never which is greater.
    loader.Resolve(crypto.memcmp, "CRYPTO_memcmp");
    return crypto;
}

} // namespace

const CryptoLibrary& CryptoLibrary::Get()
{
    // A failed Load leaves the static unset, so a later call starts over.
    static const CryptoLibrary s_library = Load();
    return s_library;
}

} // namespace Platform
