#pragma once
// libcrypto, loaded on first use: the program starts without it, since only digests and the
// protection of stored secrets need it. Throws std::runtime_error when the library cannot be
// loaded.
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Platform
{

struct CryptoLibrary
{
    static const CryptoLibrary& Get();

    decltype(&::EVP_MD_CTX_new) md_ctx_new;
    decltype(&::EVP_MD_CTX_free) md_ctx_free;
    decltype(&::EVP_DigestInit_ex) digest_init_ex;
    decltype(&::EVP_DigestUpdate) digest_update;
    decltype(&::EVP_DigestFinal_ex) digest_final_ex;
    decltype(&::EVP_md5) md5;
    decltype(&::EVP_sha256) sha256;
    decltype(&::EVP_CIPHER_CTX_new) cipher_ctx_new;
    decltype(&::EVP_CIPHER_CTX_free) cipher_ctx_free;
    decltype(&::EVP_CIPHER_CTX_ctrl) cipher_ctx_ctrl;
    decltype(&::EVP_EncryptInit_ex) encrypt_init_ex;
    decltype(&::EVP_EncryptUpdate) encrypt_update;
    decltype(&::EVP_EncryptFinal_ex) encrypt_final_ex;
    decltype(&::EVP_DecryptInit_ex) decrypt_init_ex;
    decltype(&::EVP_DecryptUpdate) decrypt_update;
    decltype(&::EVP_DecryptFinal_ex) decrypt_final_ex;
    decltype(&::EVP_aes_256_gcm) aes_256_gcm;
    decltype(&::RAND_bytes) rand_bytes;
    decltype(&::CRYPTO_memcmp) memcmp;
};

} // namespace Platform
