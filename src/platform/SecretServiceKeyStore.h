#pragma once
// A key kept in the desktop's Secret Service (through libsecret). Without a session bus it
// answers Unavailable at once, without trying to start one.
#include "platform/IKeyStore.h"

#include <string>
#include <string_view>

namespace Platform
{

class SecretServiceKeyStore : public IKeyStore
{
public:
    // Whether a session bus address is known (the Secret Service may still not answer).
    static bool HasSessionBus();

    KeyLookup Load(SecretKey& key) override;
    bool Store(const SecretKey& key) override;

    // The key as the store keeps it: two lower-case hex digits a byte.
    static std::string ToHex(const SecretKey& key);
    // The key of a stored text; false (key untouched) for any text ToHex cannot give.
    static bool FromHex(std::string_view hex, SecretKey& key);
};

} // namespace Platform
