#pragma once
// A key kept in a file that only the user can read (mode 0600, in a folder of mode 0700 when it
// creates it). A new key replaces the file atomically (a temporary file, then a rename).
#include "platform/IKeyStore.h"

#include <filesystem>

namespace Platform
{

class KeyFile : public IKeyStore
{
public:
    // "device-passwords.key" in $XDG_CONFIG_HOME/ToberController/ ($HOME/.config when unset).
    static std::filesystem::path DefaultPath();

    explicit KeyFile(std::filesystem::path file);

    // A file of another size than a key is taken as no key: a new one replaces it.
    KeyLookup Load(SecretKey& key) override;
    bool Store(const SecretKey& key) override;

    const std::filesystem::path& File() const { return m_file; }

private:
    std::filesystem::path m_file;
};

} // namespace Platform
