#pragma once
// A key kept in the desktop's Secret Service (through libsecret). Without a session bus it
// answers Unavailable at once, without trying to start one.
#include "platform/IKeyStore.h"

namespace Platform
{

class SecretServiceKeyStore : public IKeyStore
{
public:
    // Whether a session bus address is known (the Secret Service may still not answer).
    static bool HasSessionBus();

    KeyLookup Load(SecretKey& key) override;
    bool Store(const SecretKey& key) override;
};

} // namespace Platform
