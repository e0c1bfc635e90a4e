#pragma once
// A key store that is sometimes away (the Secret Service without a session or a keyring),
// with a marker file that records that it was given or found holding our key. While it does
// not answer it is Unavailable (the key may be there) only when the marker says so; without
// the marker it has never held our key, which it then reports as Missing, so a key may be
// made elsewhere.
#include "platform/IKeyStore.h"

#include <filesystem>
#include <memory>

namespace Platform
{

class MarkedKeyStore : public IKeyStore
{
public:
    // "device-passwords.secret-service" in $XDG_CONFIG_HOME/ToberController/.
    static std::filesystem::path DefaultMarker();

    MarkedKeyStore(std::unique_ptr<IKeyStore> store, std::filesystem::path marker);

    KeyLookup Load(SecretKey& key) override;
    bool Store(const SecretKey& key) override;

private:
    void Mark() const;

    std::unique_ptr<IKeyStore> m_store;
    std::filesystem::path m_marker;
};

} // namespace Platform
