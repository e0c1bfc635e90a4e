/*
 * Holds a device's password, access wish and favourite preset names, and converts them to and from
 * a stored record. The password exists twice: m_password is the text in use, m_sealed the bytes
 * the record carries. SetPassword and RestoreFrom keep the two in step, and m_sealPending marks a
 * password that still has to be protected. PrepareStore retries that protection and must run
 * before StoreTo, which only writes what is there. RestoreFrom reads the fields in exactly the
 * order StoreTo writes them.
 */
#include "vt/device/models/impl/BasicSettings.h"

#include "platform/DataProtection.h"
#include "vt/device/models/InvalidDataError.h"
#include "vt/lib/Logger.h"
#include "vt/lib/NativeReader.h"
#include "vt/lib/NativeWriter.h"

#include "platform/SecureWipe.h"

#include <algorithm>
#include <utility>

namespace Vt::Device::Models::Impl
{

namespace
{

std::uint32_t ReadU32(Vt::Lib::NativeReader& reader, const char* what)
{
    bool ok = false;
    const auto value = reader.ConsumeAs<std::uint32_t>(ok);
    if (!ok)
        throw InvalidDataError(std::string("Settings record ends before its ") + what);
    return value;
}

// Reads a 32-bit length and then that many bytes, the counterpart of WriteText. The span owns
// nothing, so RestoreFrom copies whatever it keeps.
std::span<const std::uint8_t> ReadBytes(Vt::Lib::NativeReader& reader, const char* what)
{
    const std::uint32_t length = ReadU32(reader, what);
    bool ok = false;
    const auto bytes = reader.Consume(length, ok);
    if (!ok)
        throw InvalidDataError(std::string("Settings record ") + what + " runs past its end");
    return bytes;
}

void WriteText(const Vt::Lib::NativeWriter& writer, std::span<const std::uint8_t> bytes)
{
    writer.Write(static_cast<std::uint32_t>(bytes.size()));
    writer.Write(bytes);
}

std::span<const std::uint8_t> AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

BasicSettings::BasicSettings(std::shared_ptr<Vt::Common::Models::IStorage> storage,
                             std::shared_ptr<Platform::IDataProtector> protector)
    : Persistent(std::move(storage)),
      m_protector(protector ? std::move(protector) : Platform::DataProtection::Default())
{
}

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. For the
// bytes C3 A9 (one accented letter) the first masks to C0 and counts, the second masks to 80 and
// does not, so the result is 1.
std::size_t BasicSettings::CharacterCount(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A text that is too long or unchanged is ignored without a save. An empty one clears the stored
// bytes and needs no protection.
void BasicSettings::SetPassword(const std::string& password)
{
    if (CharacterCount(password) > cMaxTextLength || password == m_password)
        return;
    m_password = password;
    // A flag left by the previous password must not outlive it. Only a failed Seal raises it
    // again; m_sealed then keeps its earlier bytes until PrepareStore succeeds.
    m_sealPending = false;
    if (m_password.empty())
        m_sealed.clear();
    else
        m_sealPending = !Seal(m_sealed.empty() ? "it is not stored" : "the stored one is kept");
    SaveAsync();
}

// Replaces m_sealed only on success, so a failure leaves the earlier bytes usable. A null argument
// suppresses the log line, which keeps PrepareStore's retries from repeating it at each save.
bool BasicSettings::Seal(const char* keptWhenItFails)
{
    auto sealed = m_protector->Protect(AsBytes(m_password));
    if (!sealed.ok)
    {
        if (keptWhenItFails)
            Vt::Lib::Logger::Log("The device password could not be protected (" + sealed.error + "); " +
                                 keptWhenItFails);
        return false;
    }
    m_sealed = std::move(sealed.data);
    return true;
}

void BasicSettings::SetDesiredExclusiveAccess(bool exclusive)
{
    if (exclusive == m_desiredExclusiveAccess)
        return;
    m_desiredExclusiveAccess = exclusive;
    SaveAsync();
}

// Returns false for a name that is too long, already present or beyond the list's limit;
// RestoreFrom counts these refusals as dropped names.
bool BasicSettings::AddFavouritePresetName(const std::string& name)
{
    if (CharacterCount(name) > cMaxTextLength || m_favouritePresetNames.Count() >= cMaxFavourites ||
        IsFavourite(name))
        return false;
    m_favouritePresetNames.Add(name);
    return true;
}

bool BasicSettings::RemoveFavouritePresetName(const std::string& name)
{
    const int index = m_favouritePresetNames.IndexOf(name);
    if (index < 0)
        return false;
    m_favouritePresetNames.RemoveAt(static_cast<std::size_t>(index));
    return true;
}

bool BasicSettings::IsFavourite(const std::string& name) const
{
    return m_favouritePresetNames.Contains(name);
}

void BasicSettings::SaveAsync()
{
    // Started, not awaited: the storage logs a failure.
    StoreAsync();
}

bool BasicSettings::ApplyPassword(std::string password)
{
    // A stored text over the limit is ignored: the device opens with no password.
    const bool fits = CharacterCount(password) <= cMaxTextLength;
    if (fits)
        m_password = std::move(password);
    else
        m_password.clear();
    Platform::SecureWipe(password.data(), password.size());
    return fits;
}

void BasicSettings::LogPasswordDropped() const
{
    Vt::Lib::Logger::Log(StorageName("A device's settings record") +
                         ": dropped the stored password: longer than " + std::to_string(cMaxTextLength) +
                         " characters");
}

void BasicSettings::RestoreFrom(Vt::Lib::NativeReader& reader)
{
    const auto stored = ReadBytes(reader, "password");
    auto opened = m_protector->Unprotect(stored);
    // Cleared first, so that a dropped password leaves nothing behind to be written back.
    m_sealed.clear();
    m_saveWhenRestored = false;
    m_sealPending = false;
    switch (opened.status)
    {
    // The stored bytes are kept as they are; protecting the password again would gain nothing, and
    // no save is needed.
    case Platform::UnprotectStatus::Ok:
        if (ApplyPassword(std::string(opened.data.begin(), opened.data.end())))
            m_sealed.assign(stored.begin(), stored.end());
        else
            LogPasswordDropped();
        break;
    case Platform::UnprotectStatus::NotProtected: // a record from before protection
        m_saveWhenRestored = !stored.empty();     // an oversized one goes at once
        if (!ApplyPassword(std::string(stored.begin(), stored.end())))
            LogPasswordDropped();
        else if (!m_password.empty())
        {
            // Success asks for a save, which replaces the unprotected bytes in the record. After a
            // failure a save would change nothing, so none is requested.
            m_saveWhenRestored = Seal("it stays as the record holds it");
            if (!m_saveWhenRestored)
            {
                // Written back as the record holds it until it can be protected: a save for
                // another reason must neither lose the password nor expose it anew.
                m_sealed.assign(stored.begin(), stored.end());
                m_sealPending = true;
            }
        }
        break;
    case Platform::UnprotectStatus::Failed:
        m_password.clear();
        // StoreTo writes these bytes back unchanged. m_sealPending must stay false here, or
        // PrepareStore would seal the empty m_password over them.
        m_sealed.assign(stored.begin(), stored.end());
        Vt::Lib::Logger::Log(
            "The stored device password could not be unprotected; it is kept until a new one is entered");
        break;
    }
    // These bytes can be the plain password. m_password has its own copy by now, so this one is
    // wiped before it is freed.
    if (!opened.data.empty())
        Platform::SecureWipe(opened.data.data(), opened.data.size());

    bool ok = false;
    const auto exclusive = reader.ConsumeAs<std::uint8_t>(ok);
    if (!ok)
        throw InvalidDataError("Settings record ends before its access wish");
    m_desiredExclusiveAccess = exclusive != 0;

    // Names left from an earlier restore would count towards the limit and make stored ones look
    // repeated.
    m_favouritePresetNames.Clear();
    const std::uint32_t count = ReadU32(reader, "favourite count");
    // Past the limit the names are read past unused, so a module's fields behind them are found.
    const bool take = count >= 1 && count <= cMaxFavourites;
    // A count over the limit drops the whole list, not just the excess: cMaxFavourites + 1 names
    // leave the list empty and all of them counted here. Within the limit, only overlong or
    // repeated names fall out.
    std::uint32_t dropped = 0;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        const auto name = ReadBytes(reader, "favourite name");
        if (!take || !AddFavouritePresetName(std::string(name.begin(), name.end())))
            ++dropped;
    }
    if (dropped != 0)
    {
        Vt::Lib::Logger::Log(StorageName("A device's settings record") + ": dropped " +
                             std::to_string(dropped) + " favourite preset name(s): more than " +
                             std::to_string(cMaxFavourites) + ", longer than " +
                             std::to_string(cMaxTextLength) + " characters, or repeated");
    }
}

void BasicSettings::Restored()
{
    // RestoreFrom only raises the flag, since a save started there could write fields not yet
    // read. The exchange clears it, so a second call does not save again.
    if (std::exchange(m_saveWhenRestored, false))
        SaveAsync();
}

void BasicSettings::PrepareStore()
{
    if (m_sealPending && Seal(nullptr))
        m_sealPending = false;
}

// With no password and the single favourite "A" this writes 4 + 1 + 4 + 4 + 1 = 14 bytes: password
// length, access wish, count, name length, name. A change of order or width here needs the same
// change in RestoreFrom, and makes existing records unreadable.
void BasicSettings::StoreTo(Vt::Lib::NativeWriter& writer) const
{
    WriteText(writer, m_sealed);
    writer.Write(static_cast<std::uint8_t>(m_desiredExclusiveAccess ? 1 : 0));
    writer.Write(static_cast<std::uint32_t>(m_favouritePresetNames.Count()));
    for (const auto& name : m_favouritePresetNames)
        WriteText(writer, AsBytes(name));
}

} // namespace Vt::Device::Models::Impl
