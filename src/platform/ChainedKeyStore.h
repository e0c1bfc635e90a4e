#pragma once
// Looks for the key first in the preferred store, then in the fallback one; a new key goes to
// the preferred store when it takes it, else to the fallback. A key found in the fallback stays
// there, so secrets protected while the preferred store was away still open. Without a key
// found, one store that does not answer makes the pair Unavailable: it may hold the key, and a
// second key made now would leave the secrets of one of them unopenable.
#include "platform/IKeyStore.h"

#include <memory>

namespace Platform
{

class ChainedKeyStore : public IKeyStore
{
public:
    ChainedKeyStore(std::unique_ptr<IKeyStore> preferred, std::unique_ptr<IKeyStore> fallback);

    KeyLookup Load(SecretKey& key) override;
    bool Store(const SecretKey& key) override;

private:
    std::unique_ptr<IKeyStore> m_preferred;
    std::unique_ptr<IKeyStore> m_fallback;
};

} // namespace Platform
