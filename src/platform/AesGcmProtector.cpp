/*
 * Encrypts and decrypts byte strings with a key that is loaded once and then kept in memory.
 * Protect and Unprotect take the same path: check the input, lock the mutex, load the library, get
 * the key, then run one cipher context over the data. The mutex guards the cached key and the use
 * of the key store, so these calls run one at a time on an object.
 */
#include "platform/AesGcmProtector.h"

#include "platform/CryptoLibrary.h"
#include "platform/SecureWipe.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Platform
{

namespace
{

// Also fed to the cipher as additional authenticated data, so the tag covers the mark as well as
// the text.
constexpr std::array<std::uint8_t, AesGcmProtector::cMarkSize> cMark = {0x00, 'T', 'C', 0x01};

struct CipherContext
{
    explicit CipherContext(const CryptoLibrary& crypto) : m_crypto(crypto), m_ctx(crypto.cipher_ctx_new())
    {
        if (!m_ctx)
            throw std::bad_alloc();
    }
    ~CipherContext() { m_crypto.cipher_ctx_free(m_ctx); }
    CipherContext(const CipherContext&) = delete;
    CipherContext& operator=(const CipherContext&) = delete;
    EVP_CIPHER_CTX* Get() const { return m_ctx; }

private:
    const CryptoLibrary& m_crypto;
    EVP_CIPHER_CTX* m_ctx;
};

int Int(std::size_t size)
{
    return static_cast<int>(size);
}

// The library, or none with the reason when it cannot be loaded.
const CryptoLibrary* LoadCrypto(std::string& why)
{
    try
    {
        return &CryptoLibrary::Get();
    }
    catch (const std::exception& e)
    {
        why = e.what();
        return nullptr;
    }
}

} // namespace

AesGcmProtector::AesGcmProtector(std::shared_ptr<IKeyStore> keyStore) : m_keyStore(std::move(keyStore))
{
    if (!m_keyStore)
        throw std::invalid_argument("keyStore");
}

AesGcmProtector::~AesGcmProtector()
{
    if (m_key)
        SecureWipe(m_key->data(), m_key->size());
}

bool AesGcmProtector::IsProtected(std::span<const std::uint8_t> data)
{
    return data.size() >= cMarkSize && std::equal(cMark.begin(), cMark.end(), data.begin());
}

// Gives the cached key, or asks the store and caches what it finds. A failure is not cached, so
// the next call asks again. The pointer refers to m_key itself.
const SecretKey* AesGcmProtector::Key(bool create, std::string& why)
{
    if (m_key)
        return &*m_key;
    SecretKey key{};
    const KeyLookup lookup = m_keyStore->Load(key);
    if (lookup == KeyLookup::Found)
    {
        m_key = key;
    }
    else if (lookup == KeyLookup::Unavailable)
    {
        why = "the key store does not answer and may hold the key, so no new key is made";
    }
    else if (create)
    {
        // A new key is cached only after the store has kept it; otherwise data could be encrypted
        // under a key that is lost with this object.
        if (CryptoLibrary::Get().rand_bytes(key.data(), Int(key.size())) != 1)
            why = "no random bytes for a new key";
        else if (!m_keyStore->Store(key))
            why = "a new key could not be kept";
        else
            m_key = key;
    }
    else
    {
        why = "no key is kept";
    }
    SecureWipe(key.data(), key.size());
    return m_key ? &*m_key : nullptr;
}

ProtectResult AesGcmProtector::Protect(std::span<const std::uint8_t> clear)
{
    ProtectResult result;
    // The cipher takes lengths as int. With 32 bytes of overhead the longest text is 2147483647 -
    // 32 = 2147483615 bytes, so the whole output still fits.
    if (clear.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - cOverhead)
    {
        result.error = "the text is too long";
        return result;
    }
    std::lock_guard lock(m_mutex);
    const CryptoLibrary* crypto = LoadCrypto(result.error);
    if (!crypto)
        return result;
    const SecretKey* key = Key(true, result.error);
    if (!key)
        return result;

    // For 5 clear bytes the buffer has 37: mark at 0, nonce at 4, cipher text at 16, tag at 21.
    // GCM adds no padding, so cipher text and clear text are equally long.
    std::vector<std::uint8_t> out(cOverhead + clear.size());
    std::copy(cMark.begin(), cMark.end(), out.begin());
    std::uint8_t* nonce = out.data() + cMarkSize;
    std::uint8_t* cipher = nonce + cNonceSize;
    std::uint8_t* tag = cipher + clear.size();
    // Each call needs a fresh nonce: GCM loses both secrecy and authenticity when a nonce repeats
    // under one key.
    if (crypto->rand_bytes(nonce, Int(cNonceSize)) != 1)
    {
        result.error = "no random bytes for a nonce";
        return result;
    }

    CipherContext ctx(*crypto);
    int n = 0;
    // The order matters: cipher, nonce length, key and nonce, then the mark (no output buffer, so
    // it is only authenticated), then the text. The tag exists only after the final call. The
    // first failure ends the chain.
    const bool ok =
        crypto->encrypt_init_ex(ctx.Get(), crypto->aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        crypto->cipher_ctx_ctrl(ctx.Get(), EVP_CTRL_GCM_SET_IVLEN, Int(cNonceSize), nullptr) == 1 &&
        crypto->encrypt_init_ex(ctx.Get(), nullptr, nullptr, key->data(), nonce) == 1 &&
        crypto->encrypt_update(ctx.Get(), nullptr, &n, cMark.data(), Int(cMark.size())) == 1 &&
        (clear.empty() ||
         crypto->encrypt_update(ctx.Get(), cipher, &n, clear.data(), Int(clear.size())) == 1) &&
        crypto->encrypt_final_ex(ctx.Get(), cipher + clear.size(), &n) == 1 &&
        crypto->cipher_ctx_ctrl(ctx.Get(), EVP_CTRL_GCM_GET_TAG, Int(cTagSize), tag) == 1;
    if (!ok)
    {
        result.error = "the cipher failed";
        return result;
    }
    result.ok = true;
    result.data = std::move(out);
    return result;
}

UnprotectResult AesGcmProtector::Unprotect(std::span<const std::uint8_t> data)
{
    UnprotectResult result;
    if (!IsProtected(data))
    {
        result.status = UnprotectStatus::NotProtected;
        return result;
    }
    // A marked input of 4 to 31 bytes cannot hold a nonce and a tag, and cipherSize below would
    // wrap around. Exactly 32 bytes is a protected empty text.
    if (data.size() < cOverhead)
        return result;
    std::lock_guard lock(m_mutex);
    std::string why;
    const CryptoLibrary* crypto = LoadCrypto(why);
    if (!crypto)
        return result;
    const SecretKey* key = Key(false, why);
    if (!key)
        return result;

    const std::uint8_t* nonce = data.data() + cMarkSize;
    const std::uint8_t* cipher = nonce + cNonceSize;
    const std::size_t cipherSize = data.size() - cOverhead;
    std::array<std::uint8_t, cTagSize> tag{};
    std::copy_n(cipher + cipherSize, cTagSize, tag.begin());

    std::vector<std::uint8_t> clear(cipherSize);
    CipherContext ctx(*crypto);
    int n = 0;
    // Mirrors Protect, except that the tag is set before the final call, which compares it and
    // fails when the key, nonce, mark or cipher text does not match.
    const bool ok =
        crypto->decrypt_init_ex(ctx.Get(), crypto->aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        crypto->cipher_ctx_ctrl(ctx.Get(), EVP_CTRL_GCM_SET_IVLEN, Int(cNonceSize), nullptr) == 1 &&
        crypto->decrypt_init_ex(ctx.Get(), nullptr, nullptr, key->data(), nonce) == 1 &&
        crypto->decrypt_update(ctx.Get(), nullptr, &n, cMark.data(), Int(cMark.size())) == 1 &&
        (cipherSize == 0 ||
         crypto->decrypt_update(ctx.Get(), clear.data(), &n, cipher, Int(cipherSize)) == 1) &&
        crypto->cipher_ctx_ctrl(ctx.Get(), EVP_CTRL_GCM_SET_TAG, Int(cTagSize), tag.data()) == 1 &&
        crypto->decrypt_final_ex(ctx.Get(), clear.data() + cipherSize, &n) == 1;
    if (!ok)
    {
        // decrypt_update writes clear text before the tag has been checked, so after a failure the
        // buffer is wiped and not returned.
        SecureWipe(clear.data(), clear.size());
        return result;
    }
    result.status = UnprotectStatus::Ok;
    result.data = std::move(clear);
    return result;
}

} // namespace Platform
