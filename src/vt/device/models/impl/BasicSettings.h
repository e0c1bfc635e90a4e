#pragma once
// The framework's part of a device's settings record; device modules derive their own record
// from it and append their fields behind these (read only while bytes remain). Layout
// (little-endian):
//   u32 length, the password protected for the current user; u8 exclusive access (1 = true);
//   u32 favourite count; per favourite: u32 length, the name in UTF-8.
// The password is never written in clear. A record of an older version that holds it in clear is
// read, protected and saved again as soon as the restore is done. Protected bytes that do not
// open now (another user's key, a key store that does not answer) give an empty password and
// are written back as they are until the user enters a new password; a new password that
// cannot be protected leaves what the record held.
#include "platform/IDataProtector.h"
#include "vt/common/models/impl/Persistent.h"
#include "vt/device/models/IBasicSettings.h"
#include "vt/lib/SortedObservableCollection.h"

#include <memory>
#include <vector>

namespace Vt::Device::Models::Impl
{

class BasicSettings : public Vt::Common::Models::Impl::Persistent, public IBasicSettings
{
public:
    static constexpr std::size_t cMaxTextLength = 250; // characters
    static constexpr std::uint32_t cMaxFavourites = 1000;

    // protector: the per-user data protection (the process's one when null).
    explicit BasicSettings(std::shared_ptr<Vt::Common::Models::IStorage> storage,
                           std::shared_ptr<Platform::IDataProtector> protector = nullptr);

    const std::string& Password() const override { return m_password; }
    void SetPassword(const std::string& password) override;
    bool DesiredExclusiveAccess() const override { return m_desiredExclusiveAccess; }
    void SetDesiredExclusiveAccess(bool exclusive) override;
    const Vt::Lib::IReadOnlyObservableCollection<std::string>& FavouritePresetNames() const override
    {
        return m_favouritePresetNames;
    }
    bool AddFavouritePresetName(const std::string& name) override;
    bool RemoveFavouritePresetName(const std::string& name) override;
    bool IsFavourite(const std::string& name) const override;
    Vt::Lib::Task<bool> Save() override { return StoreAsync(); }

    // A length that runs past the record's end throws InvalidDataError; what was read before
    // stays.
    void RestoreFrom(Vt::Lib::NativeReader& reader) override;
    void StoreTo(Vt::Lib::NativeWriter& writer) const override;

    // Characters (code points) of UTF-8 text.
    static std::size_t CharacterCount(std::string_view text);

private:
    // Starts a save and does not wait for it.
    void SaveAsync();
    // False (and the password empty) for a stored text over the limit.
    bool ApplyPassword(std::string password);
    void LogPasswordDropped() const;
    // Protects m_password into m_sealed; on failure m_sealed stays, one line says what is kept
    // (none when keptWhenItFails is null) and false is returned.
    bool Seal(const char* keptWhenItFails);
    void Restored() override;
    void PrepareStore() override;

    std::string m_password;
    std::vector<std::uint8_t> m_sealed; // what StoreTo writes for the password
    bool m_saveWhenRestored = false;    // the record held the password in clear
    // m_password is not yet in m_sealed: each save tries again, so neither a clear password of an
    // older record nor a new one is lost while the key store is away.
    bool m_sealPending = false;
    bool m_desiredExclusiveAccess = true;
    Vt::Lib::SortedObservableCollection<std::string> m_favouritePresetNames;
    std::shared_ptr<Platform::IDataProtector> m_protector;
};

} // namespace Vt::Device::Models::Impl
