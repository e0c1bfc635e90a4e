#pragma once
// A key store kept in memory that can be switched away, as a Secret Service without a session
// or a keyring: it then answers Unavailable and keeps nothing.
#include "platform/IKeyStore.h"

#include <memory>
#include <optional>

namespace TestSupport
{

class FakeKeyStore final : public Platform::IKeyStore
{
public:
    // What the store holds, shared by every handle made over it (one per "start").
    struct State
    {
        bool answers = true;
        std::optional<Platform::SecretKey> key;
        int stores = 0;
    };

    explicit FakeKeyStore(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    Platform::KeyLookup Load(Platform::SecretKey& key) override
    {
        if (!m_state->answers)
            return Platform::KeyLookup::Unavailable;
        if (!m_state->key)
            return Platform::KeyLookup::Missing;
        key = *m_state->key;
        return Platform::KeyLookup::Found;
    }

    bool Store(const Platform::SecretKey& key) override
    {
        if (!m_state->answers)
            return false;
        m_state->key = key;
        ++m_state->stores;
        return true;
    }

private:
    std::shared_ptr<State> m_state;
};

} // namespace TestSupport
