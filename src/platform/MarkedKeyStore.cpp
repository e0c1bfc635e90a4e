/*
 * Puts a marker file beside another key store, so that silence from that store can be interpreted.
 * A successful Load or Store leaves the marker; when a later Load finds the store Unavailable, the
 * marker decides between that answer and Missing.
 */
#include "platform/MarkedKeyStore.h"

#include "platform/AppFolders.h"
#include "platform/AtomicFile.h"
#include "platform/FileError.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace Platform
{

namespace
{

constexpr std::string_view cMarkerText =
    "The key that protects the stored device passwords is kept in the Secret Service.\n";

} // namespace

std::filesystem::path MarkedKeyStore::DefaultMarker()
{
    return AppFolders::Config() / "device-passwords.secret-service";
}

MarkedKeyStore::MarkedKeyStore(std::unique_ptr<IKeyStore> store, std::filesystem::path marker)
    : m_store(std::move(store)), m_marker(std::move(marker))
{
    // Tests the member, because the parameter has already been moved from.
    if (!m_store)
        throw std::invalid_argument("store");
}

KeyLookup MarkedKeyStore::Load(SecretKey& key)
{
    const KeyLookup lookup = m_store->Load(key);
    if (lookup == KeyLookup::Found)
        Mark();
    if (lookup != KeyLookup::Unavailable)
        return lookup;
    std::error_code ec;
    // If the marker itself cannot be checked, ec is set and the answer stays Unavailable: Missing
    // would invite a new key while the old one may still exist.
    return std::filesystem::exists(m_marker, ec) || ec ? KeyLookup::Unavailable : KeyLookup::Missing;
}

bool MarkedKeyStore::Store(const SecretKey& key)
{
    if (!m_store->Store(key))
        return false;
    Mark();
    return true;
}

void MarkedKeyStore::Mark() const
{
    std::error_code ec;
    // A marker already there is left alone, so repeated loads do not rewrite it.
    if (std::filesystem::exists(m_marker, ec))
        return;
    if (m_marker.has_parent_path())
        AppFolders::CreatePrivate(m_marker.parent_path(), ec);
    try
    {
        AtomicFile::Replace(
            m_marker, {reinterpret_cast<const std::uint8_t*>(cMarkerText.data()), cMarkerText.size()}, 0600);
    }
    catch (const FileError&)
    {
        // The key is kept all the same; only a later start without the store loses the warning.
    }
}

} // namespace Platform
