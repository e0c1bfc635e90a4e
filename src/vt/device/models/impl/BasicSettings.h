#pragma once
// The framework's part of a device's settings record; device modules derive their own record
// from it and append their fields behind these (read only while bytes remain). Layout
// (little-endian):
//   u32 length, the password protected for the current user; u8 exclusive access (1 = true);
//   u32 favourite count; per favourite: u32 length, the name in UTF-8.
// The password is never written in clear. A record of an older version that holds it in clear is
// read, and rewritten protected at its next save. Protected bytes that no longer open (another
// user's or a lost key) give an empty password.
#include "platform/IDataProtector.h"
#include "vt/common/models/impl/Persistent.h"
#include "vt/device/models/IBasicSettings.h"
#include "vt/lib/SortedObservableCollection.h"

#include <memory>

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
    void ApplyPassword(std::string password);

    std::string m_password;
    bool m_desiredExclusiveAccess = true;
    Vt::Lib::SortedObservableCollection<std::string> m_favouritePresetNames;
    std::shared_ptr<Platform::IDataProtector> m_protector;
};

} // namespace Vt::Device::Models::Impl
