/*
 * Keeps the key as hex text in the desktop's Secret Service, calling libsecret through function
 * pointers resolved at run time. Load and Store first check for a session bus and only then ask
 * for the library, so without a bus libsecret is not even loaded. Both use the same schema and
 * application attribute, which is how a lookup finds the entry stored earlier.
 */
#include "platform/SecretServiceKeyStore.h"

#include "platform/SharedLibrary.h"

#include "platform/SecureWipe.h"
#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace Platform
{

namespace
{

// The schema is built once and lives until the program ends, so the returned pointer stays valid
// for every call.
const SecretSchema* KeySchema()
{
    static const SecretSchema s_schema = []
    {
        SecretSchema schema{};
        schema.name = "org.tobercontroller.DevicePasswordKey";
        schema.flags = SECRET_SCHEMA_NONE;
        schema.attributes[0] = {"application", SECRET_SCHEMA_ATTRIBUTE_STRING};
        // The null name ends the attribute list.
        schema.attributes[1] = {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING};
        return schema;
    }();
    return &s_schema;
}

// libsecret (and GIO under it) is loaded when a key is first asked for, not at start.
struct SecretLibrary
{
    decltype(&secret_password_lookup_sync) lookup = nullptr;
    decltype(&secret_password_store_sync) store = nullptr;
    decltype(&secret_password_free) free = nullptr;
    decltype(&g_error_free) errorFree = nullptr;
};

// Null when libsecret cannot be loaded: the store is then unavailable.
const SecretLibrary* Secrets()
{
    // The result of the first attempt is kept, failure included: if libsecret cannot be loaded or
    // lacks a symbol, later calls get null without trying again.
    static const std::optional<SecretLibrary> s_library = []() -> std::optional<SecretLibrary>
    {
        try
        {
            const SharedLibrary library("libsecret-1.so.0");
            SecretLibrary secrets;
            library.Resolve(secrets.lookup, "secret_password_lookup_sync");
            library.Resolve(secrets.store, "secret_password_store_sync");
            library.Resolve(secrets.free, "secret_password_free");
            library.Resolve(secrets.errorFree, "g_error_free");
            return secrets;
        }
        catch (const std::runtime_error&)
        {
            return std::nullopt;
        }
    }();
    return s_library ? &*s_library : nullptr;
}

constexpr const char* cApplication = "ToberController";
constexpr const char* cHexDigits = "0123456789abcdef";

// Upper-case digits give -1 as well, since ToHex does not write them.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

bool SecretServiceKeyStore::HasSessionBus()
{
    // An empty variable counts as unset. The fallback is a socket named bus in the runtime folder,
    // which must be an absolute path.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/')
    {
        std::error_code ec;
        return std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", ec);
    }
    return false;
}

KeyLookup SecretServiceKeyStore::Load(SecretKey& key)
{
    const SecretLibrary* secrets = HasSessionBus() ? Secrets() : nullptr;
    if (secrets == nullptr)
        return KeyLookup::Unavailable;
    GError* error = nullptr;
    gchar* text = secrets->lookup(KeySchema(), nullptr, &error, "application", cApplication,
                                  static_cast<char*>(nullptr));
    // The error is tested before the text, because a null text alone means that no entry exists,
    // while a null text with an error means the service could not answer.
    if (error)
    {
        secrets->errorFree(error);
        return KeyLookup::Unavailable;
    }
    if (!text)
        return KeyLookup::Missing;
    // A damaged entry is replaced by a new key.
    const KeyLookup result = FromHex(text, key) ? KeyLookup::Found : KeyLookup::Missing;
    // This wipes the text before freeing it, so it has to follow FromHex, which still reads the
    // text.
    secrets->free(text);
    return result;
}

std::string SecretServiceKeyStore::ToHex(const SecretKey& key)
{
    std::string hex(2 * key.size(), '0');
    for (std::size_t i = 0; i < key.size(); ++i)
    {
        // The high half goes first: a byte of 0x3F gives "3f".
        hex[2 * i] = cHexDigits[key[i] >> 4];
        hex[2 * i + 1] = cHexDigits[key[i] & 0x0F];
    }
    return hex;
}

bool SecretServiceKeyStore::FromHex(std::string_view hex, SecretKey& key)
{
    // The exact length keeps both digit reads below in range and rules out an odd digit count.
    if (hex.size() != 2 * key.size())
        return false;
    SecretKey read{};
    bool ok = true;
    for (std::size_t i = 0; i < read.size() && ok; ++i)
    {
        const int hi = HexValue(hex[2 * i]);
        const int lo = HexValue(hex[2 * i + 1]);
        ok = hi >= 0 && lo >= 0;
        // Digits 3 and f give 3 * 16 + 15 = 63. After a bad digit the byte is meaningless, but ok
        // ends the loop and key is not assigned.
        read[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    if (ok)
        key = read;
    SecureWipe(read.data(), read.size());
    return ok;
}

bool SecretServiceKeyStore::Store(const SecretKey& key)
{
    const SecretLibrary* secrets = HasSessionBus() ? Secrets() : nullptr;
    if (secrets == nullptr)
        return false;
    std::string hex = ToHex(key);
    GError* error = nullptr;
    const gboolean stored = secrets->store(KeySchema(), SECRET_COLLECTION_DEFAULT,
                                           "ToberController device password key", hex.c_str(), nullptr,
                                           &error, "application", cApplication, static_cast<char*>(nullptr));
    // The hex text reveals the key as much as its bytes do, so it is wiped whether or not storing
    // worked.
    SecureWipe(hex.data(), hex.size());
    if (error)
        secrets->errorFree(error);
    return stored && !error;
}

} // namespace Platform
