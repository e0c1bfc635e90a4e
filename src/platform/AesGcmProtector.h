#pragma once
// IDataProtector with AES-256-GCM under one per-user key. The key is fetched from its store on
// first use and made (random) only when the store answers that it holds none: a store that
// does not answer (and may hold the key) makes protecting fail instead. Protected form:
//   4 bytes mark {00 'T' 'C' 01}, 12 bytes nonce, the cipher text, 16 bytes tag.
// The mark starts with a zero byte, which no clear text password holds, so protected bytes are
// told apart from an old record's clear password.
#include "platform/IDataProtector.h"
#include "platform/IKeyStore.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Platform
{

class AesGcmProtector : public IDataProtector
{
public:
    static constexpr std::size_t cMarkSize = 4;
    static constexpr std::size_t cNonceSize = 12;
    static constexpr std::size_t cTagSize = 16;
    static constexpr std::size_t cOverhead = cMarkSize + cNonceSize + cTagSize;

    explicit AesGcmProtector(std::shared_ptr<IKeyStore> keyStore);
    ~AesGcmProtector() override;
    AesGcmProtector(const AesGcmProtector&) = delete;
    AesGcmProtector& operator=(const AesGcmProtector&) = delete;

    ProtectResult Protect(std::span<const std::uint8_t> clear) override;
    UnprotectResult Unprotect(std::span<const std::uint8_t> data) override;

    // Whether the bytes start with the protection mark.
    static bool IsProtected(std::span<const std::uint8_t> data);

private:
    // With m_mutex held. Unprotecting never makes a key: a missing one cannot open anything.
    // why tells a failure.
    const SecretKey* Key(bool create, std::string& why);

    std::shared_ptr<IKeyStore> m_keyStore;
    std::mutex m_mutex;
    std::optional<SecretKey> m_key;
};

} // namespace Platform
