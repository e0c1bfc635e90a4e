/*
 * Joins two key stores into one, asking the fallback whenever the preferred store does not deliver
 * the key.
 */
#include "platform/ChainedKeyStore.h"

#include <stdexcept>

namespace Platform
{

ChainedKeyStore::ChainedKeyStore(std::unique_ptr<IKeyStore> preferred, std::unique_ptr<IKeyStore> fallback)
    : m_preferred(std::move(preferred)), m_fallback(std::move(fallback))
{
    if (!m_preferred || !m_fallback)
        throw std::invalid_argument("key stores");
}

KeyLookup ChainedKeyStore::Load(SecretKey& key)
{
    const KeyLookup preferred = m_preferred->Load(key);
    if (preferred == KeyLookup::Found)
        return preferred;
    const KeyLookup fallback = m_fallback->Load(key);
    if (fallback == KeyLookup::Found)
        return fallback;
    // Missing needs both stores to say so: Missing with Unavailable, in either order, gives
    // Unavailable.
    return preferred == KeyLookup::Unavailable || fallback == KeyLookup::Unavailable ? KeyLookup::Unavailable
                                                                                     : KeyLookup::Missing;
}

bool ChainedKeyStore::Store(const SecretKey& key)
{
    // The fallback is written only when the preferred store refuses, so one call leaves at most
    // one new copy.
    return m_preferred->Store(key) || m_fallback->Store(key);
}

} // namespace Platform
