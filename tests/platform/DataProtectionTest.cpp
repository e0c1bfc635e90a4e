/*
 * Seals and opens short texts with keys kept in real files, in the Secret Service store or in
 * fakes, and checks what happens when a key is missing, wrong or out of reach. A protector asks
 * its key store for the key, and only protecting may create one. The chain tries a preferred store
 * and then a fallback, while a marker file remembers that the preferred store once held the key.
 * That memory separates "no key yet" from "key out of reach", so a new key never displaces one
 * that still exists.
 */
#include "platform/AesGcmProtector.h"
#include "platform/ChainedKeyStore.h"
#include "platform/KeyFile.h"
#include "platform/MarkedKeyStore.h"
#include "platform/SecretServiceKeyStore.h"
#include "support/FakeKeyStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace
{

using namespace Platform;

std::vector<std::uint8_t> Bytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

bool Contains(const std::vector<std::uint8_t>& haystack, std::string_view needle)
{
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

// Each call builds a new protector and a new store, so two protectors on one path share nothing
// but the file, as after a restart.
AesGcmProtector MakeProtector(const std::filesystem::path& keyFile)
{
    return AesGcmProtector(std::make_shared<KeyFile>(keyFile));
}

// Hides the session bus from the Secret Service store for the test's lifetime.
class NoSessionBus
{
public:
    // The members are initialised before the body runs, so both values are saved before they are
    // unset. The runtime directory has to go too, because D-Bus clients can find the bus socket
    // there without the address variable.
    NoSessionBus() : m_bus(Save("DBUS_SESSION_BUS_ADDRESS")), m_runtime(Save("XDG_RUNTIME_DIR"))
    {
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        ::unsetenv("XDG_RUNTIME_DIR");
    }
    ~NoSessionBus()
    {
        Restore("DBUS_SESSION_BUS_ADDRESS", m_bus);
        Restore("XDG_RUNTIME_DIR", m_runtime);
    }

private:
    // Copies the value, since the pointer from getenv may not survive a later change to the
    // environment.
    static std::optional<std::string> Save(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    // Nothing to do for a variable that was not set before: the constructor has already left it
    // unset.
    static void Restore(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            ::setenv(name, value->c_str(), 1);
    }
    // An empty optional means the variable was not set, which differs from one set to an empty
    // string.
    std::optional<std::string> m_bus, m_runtime;
};

TEST(DataProtection, ProtectedBytesOpenAfterARestartAndHideTheClearText)
{
    TempDir dir;
    // The cfg folder does not exist yet; the first Protect has to create it along with the key.
    const auto keyFile = dir / "cfg" / "device-passwords.key";
    std::vector<std::uint8_t> sealed;
    {
        auto protector = MakeProtector(keyFile);
        auto result = protector.Protect(Bytes("s3cret-pass"));
        ASSERT_TRUE(result.ok) << result.error;
        sealed = result.data;
        EXPECT_FALSE(Contains(sealed, "s3cret"));
        // The clear text has 11 bytes, and GCM ciphertext is as long as its input, so the rest is
        // the fixed overhead.
        EXPECT_EQ(sealed.size(), 11 + AesGcmProtector::cOverhead);
        EXPECT_TRUE(AesGcmProtector::IsProtected(sealed));
        // A fresh nonce each time: the same text never gives the same bytes.
        EXPECT_NE(protector.Protect(Bytes("s3cret-pass")).data, sealed);
    }
    struct stat info
    {
    };
    ASSERT_EQ(::stat(keyFile.c_str(), &info), 0);
    // Exactly read and write for the owner. For the folder below, only the group and other bits
    // are checked, and they must be clear.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(keyFile.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u);

    auto restarted = MakeProtector(keyFile);
    const auto opened = restarted.Unprotect(sealed);
    ASSERT_EQ(opened.status, UnprotectStatus::Ok);
    EXPECT_EQ(opened.data, Bytes("s3cret-pass"));
}

TEST(DataProtection, DamagedForeignOrKeylessBytesFailAndClearBytesAreTold)
{
    TempDir dir;
    auto protector = MakeProtector(dir / "a.key");
    const auto sealed = protector.Protect(Bytes("pw")).data;

    // Flips one bit in each byte in turn, so the mark, the ciphertext and the rest of the overhead
    // are all covered.
    for (std::size_t i = 0; i < sealed.size(); ++i)
    {
        auto damaged = sealed;
        damaged[i] ^= 0x01;
        const auto status = protector.Unprotect(damaged).status;
        // A flipped mark byte makes it look unprotected; anything else fails authentication.
        EXPECT_EQ(status,
                  i < AesGcmProtector::cMarkSize ? UnprotectStatus::NotProtected : UnprotectStatus::Failed)
            << "byte " << i;
    }
    auto truncated = sealed;
    // One byte less than the overhead of an empty text. The mark is still whole, so this counts as
    // protected but damaged, not as clear text.
    truncated.resize(AesGcmProtector::cOverhead - 1);
    EXPECT_EQ(protector.Unprotect(truncated).status, UnprotectStatus::Failed);

    auto other = MakeProtector(dir / "b.key");
    // Without a key of its own, the next check would fail for a missing key and say nothing about
    // a wrong one.
    ASSERT_TRUE(other.Protect(Bytes("x")).ok); // makes its own key
    EXPECT_EQ(other.Unprotect(sealed).status, UnprotectStatus::Failed);

    // Opening never makes a key.
    auto keyless = MakeProtector(dir / "none.key");
    EXPECT_EQ(keyless.Unprotect(sealed).status, UnprotectStatus::Failed);
    EXPECT_FALSE(std::filesystem::exists(dir / "none.key"));

    // Bytes without the mark, and empty input as well, are reported as unprotected, so a caller
    // can tell them from damaged ones.
    EXPECT_EQ(protector.Unprotect(Bytes("old clear password")).status, UnprotectStatus::NotProtected);
    EXPECT_EQ(protector.Unprotect({}).status, UnprotectStatus::NotProtected);
}

TEST(DataProtection, KeyFileOfTheWrongSizeIsReplacedAndAnUnwritableOneProtectsNothing)
{
    TempDir dir;
    std::ofstream(dir / "short.key") << "abc";
    auto protector = MakeProtector(dir / "short.key");
    ASSERT_TRUE(protector.Protect(Bytes("pw")).ok);
    // The three bytes were replaced by a key of full size. Anything sealed under an earlier key
    // could no longer be opened.
    EXPECT_EQ(std::filesystem::file_size(dir / "short.key"), sizeof(SecretKey));

    // A regular file stands where the folder should be, so creating the key fails even for root,
    // which permission bits would not ensure.
    std::ofstream(dir / "file") << "not a folder";
    auto blocked = MakeProtector(dir / "file" / "device-passwords.key");
    const auto failed = blocked.Protect(Bytes("pw"));
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.empty());
}

TEST(DataProtection, WithoutASessionBusTheKeyGoesToTheKeyFileUnlessTheSecretServiceHeldIt)
{
    NoSessionBus noBus;
    TempDir dir;
    SecretKey key{};
    SecretServiceKeyStore secrets;
    // Unavailable, not Missing: without a bus the store cannot know whether it holds a key.
    EXPECT_EQ(secrets.Load(key), KeyLookup::Unavailable);
    EXPECT_FALSE(secrets.Store(key));

    const auto keyFile = dir / "device-passwords.key";
    const auto marker = dir / "device-passwords.secret-service";
    // Builds a new chain on the same two paths each time, so only the files carry anything from
    // one protector to the next.
    auto chained = [&]
    {
        return std::make_shared<ChainedKeyStore>(
            std::make_unique<MarkedKeyStore>(std::make_unique<SecretServiceKeyStore>(), marker),
            std::make_unique<KeyFile>(keyFile));
    };
    {
        // With the marker present, the silent store reports Unavailable and the chain passes that
        // on, so Protect refuses. Once the marker is gone, the same silence counts as Missing and
        // the key goes to the fallback file.
        std::ofstream(marker) << "held the key once";
        AesGcmProtector marked(chained());
        const auto refused = marked.Protect(Bytes("pw"));
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.error, "the key store does not answer and may hold the key, so no new key is made");
        EXPECT_FALSE(std::filesystem::exists(keyFile));
        std::filesystem::remove(marker);
    }
    AesGcmProtector first(chained());
    const auto sealed = first.Protect(Bytes("pw"));
    ASSERT_TRUE(sealed.ok) << sealed.error;
    EXPECT_TRUE(std::filesystem::exists(keyFile));
    // The marker stays away because the key went to the fallback, not to the marked store.
    EXPECT_FALSE(std::filesystem::exists(marker));

    AesGcmProtector second(chained());
    EXPECT_EQ(second.Unprotect(sealed.data).data, Bytes("pw"));
}

TEST(DataProtection, AStoreThatDoesNotAnswerMakesTheChainUnavailableUnlessAKeyIsFound)
{
    using enum KeyLookup;
    struct Case
    {
        // A store that answers without holding a key says Missing; one that does not answer says
        // Unavailable.
        bool preferredAnswers, preferredHolds, fallbackAnswers, fallbackHolds;
        KeyLookup expected;
    };
    // Missing needs both stores to answer and neither to hold a key. A key in either one gives
    // Found even if the other is silent, as in the fourth and fifth rows; in the remaining rows a
    // silent store might hold the key, so the chain says Unavailable.
    const Case cases[] = {
        {true, false, true, false, Missing},      {false, false, true, false, Unavailable},
        {true, false, false, false, Unavailable}, {false, false, true, true, Found},
        {true, true, false, false, Found},        {false, false, false, false, Unavailable},
    };
    for (const auto& c : cases)
    {
        // The state is shared with the fake, so the test can still reach it after the store has
        // moved into the chain.
        auto preferred = std::make_shared<TestSupport::FakeKeyStore::State>();
        auto fallback = std::make_shared<TestSupport::FakeKeyStore::State>();
        preferred->answers = c.preferredAnswers;
        fallback->answers = c.fallbackAnswers;
        if (c.preferredHolds)
            preferred->key = SecretKey{1};
        if (c.fallbackHolds)
            fallback->key = SecretKey{2};
        ChainedKeyStore chain(std::make_unique<TestSupport::FakeKeyStore>(preferred),
                              std::make_unique<TestSupport::FakeKeyStore>(fallback));
        SecretKey key{};
        EXPECT_EQ(chain.Load(key), c.expected)
            << c.preferredAnswers << c.preferredHolds << c.fallbackAnswers << c.fallbackHolds;
    }
}

// Switches one fake between silent and answering. The same silence must give Missing before the
// marker exists and Unavailable after it.
TEST(DataProtection, TheMarkerRecordsThatTheStoreHeldTheKey)
{
    TempDir dir;
    const auto marker = dir / "cfg" / "device-passwords.secret-service";
    auto state = std::make_shared<TestSupport::FakeKeyStore::State>();
    MarkedKeyStore store(std::make_unique<TestSupport::FakeKeyStore>(state), marker);
    SecretKey key{};

    state->answers = false;
    EXPECT_EQ(store.Load(key), KeyLookup::Missing) << "never held ours";
    // A failed store must leave no marker, or a key that was never saved would later block the
    // making of a new one.
    EXPECT_FALSE(store.Store(key));
    EXPECT_FALSE(std::filesystem::exists(marker));

    state->answers = true;
    // A successful store writes the marker, and creates its cfg folder on the way.
    EXPECT_TRUE(store.Store(SecretKey{7}));
    EXPECT_TRUE(std::filesystem::exists(marker));
    state->answers = false;
    EXPECT_EQ(store.Load(key), KeyLookup::Unavailable);

    // A key put there before the marker existed is marked when it is found.
    std::filesystem::remove(marker);
    // The fake still holds the key stored above, so this Load finds it and has to write the marker
    // again.
    state->answers = true;
    EXPECT_EQ(store.Load(key), KeyLookup::Found);
    EXPECT_EQ(key, SecretKey{7});
    EXPECT_TRUE(std::filesystem::exists(marker));
}

} // namespace
