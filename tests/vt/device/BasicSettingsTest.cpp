// The per-device settings record: its rules, its layout, and the password at rest, through a
// real local file and the real per-user protection over a key file of the test's own.
#include "vt/device/models/impl/BasicSettings.h"
#include "platform/AesGcmProtector.h"
#include "platform/AtomicFile.h"
#include "platform/ChainedKeyStore.h"
#include "platform/KeyFile.h"
#include "platform/MarkedKeyStore.h"
#include "support/FakeKeyStore.h"
#include "support/ManualDispatcher.h"
#include "support/TempDir.h"
#include "support/UiThreadFixture.h"
#include "vt/common/UiContext.h"
#include "vt/common/models/impl/LocalFile.h"
#include "vt/device/models/InvalidDataError.h"
#include "vt/lib/NativeBuffer.h"
#include "vt/lib/NativeReader.h"
#include "vt/lib/NativeWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace
{

using namespace std::chrono_literals;
using Vt::Common::UiContext;
using Vt::Common::Models::IStorage;
using Vt::Common::Models::Impl::LocalFile;
using Vt::Device::Models::InvalidDataError;
using Vt::Device::Models::Impl::BasicSettings;
using Bytes = std::vector<std::uint8_t>;

// Writes the lowest byte first, as the record stores its numbers: 0x12345678 becomes 78 56 34 12.
void PutU32(Bytes& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A text is its length in bytes followed by those bytes, with no terminator: "Fav" becomes 03 00
// 00 00 46 61 76.
void PutText(Bytes& b, std::string_view text)
{
    PutU32(b, static_cast<std::uint32_t>(text.size()));
    b.insert(b.end(), text.begin(), text.end());
}

// Looks for the text as raw bytes at any offset, so it is found whatever field it sits in.
bool Contains(const Bytes& haystack, std::string_view needle)
{
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

// Counts saves and keeps the bytes of the last one.
class RecordingStorage final : public IStorage
{
public:
    // Stores within the call and returns a finished task. A test can therefore read the count
    // right after a setter, without running the dispatcher.
    Vt::Lib::Task<bool> StoreAsync(const Vt::Lib::IPersistent& persistent) override
    {
        ++stores;
        Vt::Lib::NativeBuffer buffer(1 << 20);
        auto writer = buffer.GetWriter();
        persistent.StoreTo(writer);
        last.assign(buffer.Data().begin(), buffer.Data().end());
        return Vt::Lib::Task<bool>::FromResult(true);
    }
    // Reports that nothing was restored and leaves the object untouched.
    Vt::Lib::Task<bool> RestoreAsync(Vt::Lib::IPersistent&) override
    {
        return Vt::Lib::Task<bool>::FromResult(false);
    }

    int stores = 0;
    Bytes last;
};

// A module's record: one option appended behind the framework's fields.
class ModuleSettings final : public BasicSettings
{
public:
    using BasicSettings::BasicSettings;
    std::uint8_t option = 7;

    void RestoreFrom(Vt::Lib::NativeReader& reader) override
    {
        // The base reads its own fields first and leaves the reader at the first appended byte.
        // Storing must keep the same order, or the option would be taken from the wrong place.
        BasicSettings::RestoreFrom(reader);
        bool ok = false;
        const auto value = reader.ConsumeAs<std::uint8_t>(ok);
        // A record that ends before the option leaves the value as it was, so records written
        // without it can still be read.
        if (ok)
            option = value;
    }
    void StoreTo(Vt::Lib::NativeWriter& writer) const override
    {
        BasicSettings::StoreTo(writer);
        writer.Write(option);
    }
};

class BasicSettingsTest : public TestSupport::UiThreadFixture
{
protected:
    std::shared_ptr<Platform::IDataProtector> Protector()
    {
        // Each call builds a new protector over the same key file. One object can thus open what
        // another sealed, as after a restart of the program.
        return std::make_shared<Platform::AesGcmProtector>(
            std::make_shared<Platform::KeyFile>(m_dir / "user.key"));
    }
    // Each call gives a separate storage over the same path. Tests that count on the order of a
    // save and a later restore share one object instead, because the order holds only within one.
    std::shared_ptr<LocalFile> File() { return std::make_shared<LocalFile>(Platform::StorageFile(m_path)); }

    // Runs the dispatcher on the test's own thread until the task is complete, since the task may
    // need work posted there. After three seconds it gives up and returns false, the same answer
    // as for a task that completed with false.
    bool Wait(const Vt::Lib::Task<bool>& task)
    {
        const auto deadline = std::chrono::steady_clock::now() + 3s;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline)
        {
            // The wait is kept to 10 ms so that a task which completes without posting anything is
            // still noticed soon.
            m_dispatcher->WaitForPending(1, 10ms);
            m_dispatcher->RunAll();
        }
        return task.IsCompleted() && task.Result();
    }

    // A record laid out by hand, restored into fresh settings.
    void Restore(BasicSettings& settings, const Bytes& record)
    {
        // The bytes go straight to disk, past the settings object, so a test can lay out records
        // that the class itself would not write.
        Platform::AtomicFile::Replace(m_path, record);
        auto file = File();
        ASSERT_TRUE(Wait(file->RestoreAsync(settings)));
    }

    // Must stay above the path, which is built from it when the fixture is created.
    Platform::TempDir m_dir;
    std::filesystem::path m_path = m_dir / "sim-device.settings";
};

TEST_F(BasicSettingsTest, PasswordSurvivesARestartProtectedAndIsAbsentInClear)
{
    {
        ModuleSettings settings(File(), Protector());
        settings.SetDesiredExclusiveAccess(false);
        ASSERT_TRUE(settings.AddFavouritePresetName("Show B"));
        ASSERT_TRUE(settings.AddFavouritePresetName("show a"));
        settings.option = 3;
        settings.SetPassword("Secret-Pass!");
        // The favourites and the option do not save by themselves, so this save carries them. It
        // also gives the test a task to wait for, which the setters do not.
        ASSERT_TRUE(Wait(settings.Save()));
    }
    const Bytes onDisk = Platform::AtomicFile::ReadAll(m_path);
    EXPECT_FALSE(Contains(onDisk, "Secret"));
    EXPECT_TRUE(Contains(onDisk, "Show B")); // only the password is protected

    ModuleSettings restarted(File(), Protector());
    ASSERT_TRUE(Wait(restarted.RestoreAsync()));
    EXPECT_EQ(restarted.Password(), "Secret-Pass!");
    EXPECT_FALSE(restarted.DesiredExclusiveAccess());
    // The names come back ordered without regard to case; by plain byte order "Show B" would be
    // first.
    EXPECT_EQ(restarted.FavouritePresetNames().Items(), (std::vector<std::string>{"show a", "Show B"}));
    EXPECT_EQ(restarted.option, 3);
}

TEST_F(BasicSettingsTest, AClearPasswordOfAnOlderRecordIsProtectedAndSavedAtOnce)
{
    // The layout is the password, one byte for the access wish, the number of favourites and their
    // names. The module's option is left out at the end.
    Bytes record;
    PutText(record, "old-clear");
    record.push_back(0);
    PutU32(record, 1);
    PutText(record, "Fav");
    Platform::AtomicFile::Replace(m_path, record);
    auto file = File();
    ModuleSettings settings(file, Protector());
    // No save is asked for after this. The test expects the restore itself to queue one once it
    // has protected the clear password.
    ASSERT_TRUE(Wait(settings.RestoreAsync()));
    EXPECT_EQ(settings.Password(), "old-clear");
    EXPECT_EQ(settings.option, 7); // absent from the shorter record: the default stays

    // Operations of one file run in order: this restore reads what the save wrote.
    ModuleSettings again(file, Protector());
    ASSERT_TRUE(Wait(again.RestoreAsync()));
    const Bytes onDisk = Platform::AtomicFile::ReadAll(m_path);
    EXPECT_FALSE(Contains(onDisk, "old-clear"));
    EXPECT_TRUE(Contains(onDisk, "Fav")) << "the rest of the record is saved with it";
    EXPECT_EQ(again.Password(), "old-clear");
    EXPECT_FALSE(again.DesiredExclusiveAccess());
    EXPECT_EQ(again.option, 7);
}

TEST_F(BasicSettingsTest, AClearPasswordThatCannotBeProtectedStaysAsTheRecordHoldsIt)
{
    Bytes record;
    PutText(record, "old-clear");
    record.push_back(1);
    PutU32(record, 0);
    Platform::AtomicFile::Replace(m_path, record);
    auto away = std::make_shared<TestSupport::FakeKeyStore::State>();
    away->answers = false;
    auto file = File();
    auto protector =
        std::make_shared<Platform::AesGcmProtector>(std::make_shared<TestSupport::FakeKeyStore>(away));
    BasicSettings settings(file, protector);
    ASSERT_TRUE(Wait(settings.RestoreAsync()));
    EXPECT_EQ(settings.Password(), "old-clear");
    // Checked before the second object below restores the same record with the same protector and
    // meets the same refusal.
    ASSERT_EQ(m_log->Lines().size(), 1u);
    EXPECT_EQ(m_log->Lines()[0],
              "The device password could not be protected (the key store does not answer and "
              "may hold the key, so no new key is made); it stays as the record holds it");
    // Operations of one file run in order: this restore comes after any save of the first. It
    // cannot protect the password either, so it saves nothing of its own.
    BasicSettings probe(file, protector);
    ASSERT_TRUE(Wait(probe.RestoreAsync()));
    // Compared byte for byte, so a rewritten access wish or count would show as well as a lost
    // password.
    EXPECT_EQ(Platform::AtomicFile::ReadAll(m_path), record) << "not saved without its password";
}

// While the key store is away, a save made for another reason keeps the password as the record
// held it; once the store answers, the next save protects it. A new password waits the same way.
TEST_F(BasicSettingsTest, APasswordThatCannotBeProtectedYetSurvivesOtherSavesAndIsProtectedLater)
{
    Bytes record;
    PutText(record, "old-clear");
    record.push_back(1);
    PutU32(record, 0);
    Platform::AtomicFile::Replace(m_path, record);
    auto store = std::make_shared<TestSupport::FakeKeyStore::State>();
    store->answers = false;
    auto protector =
        std::make_shared<Platform::AesGcmProtector>(std::make_shared<TestSupport::FakeKeyStore>(store));
    auto file = File();
    // The captures are references, so after the protector is replaced further down this opens the
    // record with the new one. It uses the shared file and so reads only after the saves already
    // queued.
    auto reopened = [&]
    {
        BasicSettings again(file, protector);
        EXPECT_TRUE(Wait(again.RestoreAsync()));
        return again.Password();
    };

    BasicSettings settings(file, protector);
    ASSERT_TRUE(Wait(settings.RestoreAsync()));
    settings.SetDesiredExclusiveAccess(false);
    ASSERT_TRUE(Wait(settings.Save()));
    Bytes expected = record;
    // With no favourites the last four bytes are their count, so the byte before them is the
    // access wish. In this record of 4 + 9 + 1 + 4 = 18 bytes that is index 13.
    expected[expected.size() - 5] = 0; // only the access wish changed
    EXPECT_EQ(Platform::AtomicFile::ReadAll(m_path), expected);
    EXPECT_EQ(reopened(), "old-clear");

    store->answers = true;
    settings.SetDesiredExclusiveAccess(true);
    ASSERT_TRUE(Wait(settings.Save()));
    EXPECT_FALSE(Contains(Platform::AtomicFile::ReadAll(m_path), "old-clear"));
    EXPECT_EQ(reopened(), "old-clear");

    // A later start, the store away again: the sealed bytes do not open, a new password cannot be
    // protected; the stored one stays until the store answers at a later save.
    store->answers = false;
    // A new protector over the same store stands for a new start: it has had no answer from the
    // store yet, while the old one has already sealed a password.
    protector =
        std::make_shared<Platform::AesGcmProtector>(std::make_shared<TestSupport::FakeKeyStore>(store));
    BasicSettings later(file, protector);
    ASSERT_TRUE(Wait(later.RestoreAsync()));
    const Bytes sealed = Platform::AtomicFile::ReadAll(m_path);
    later.SetPassword("brand-new");
    ASSERT_TRUE(Wait(later.Save()));
    // The save succeeds but must write neither the new password in clear nor an empty one; the
    // sealed bytes of the earlier password stay.
    EXPECT_EQ(Platform::AtomicFile::ReadAll(m_path), sealed);
    store->answers = true;
    // The wish is already true, so this setter changes nothing. It is the explicit save after it
    // that protects and writes the waiting password.
    later.SetDesiredExclusiveAccess(true);
    ASSERT_TRUE(Wait(later.Save()));
    EXPECT_FALSE(Contains(Platform::AtomicFile::ReadAll(m_path), "brand-new"));
    EXPECT_EQ(reopened(), "brand-new");
}

TEST_F(BasicSettingsTest, AnotherUsersProtectedPasswordOpensEmptyAndIsWrittenBackAsItWas)
{
    {
        BasicSettings settings(File(), Protector());
        settings.SetPassword("pw");
        ASSERT_TRUE(Wait(settings.Save()));
    }
    const Bytes sealed = Platform::AtomicFile::ReadAll(m_path);
    auto otherUser =
        std::make_shared<Platform::AesGcmProtector>(std::make_shared<Platform::KeyFile>(m_dir / "other.key"));
    BasicSettings settings(File(), otherUser);
    ASSERT_TRUE(Wait(settings.RestoreAsync()));
    // A password that does not open counts as empty, but the restore still succeeds and the fields
    // behind it are read.
    EXPECT_EQ(settings.Password(), "");
    EXPECT_TRUE(settings.DesiredExclusiveAccess());
    settings.SetDesiredExclusiveAccess(false);
    ASSERT_TRUE(Wait(settings.Save()));
    Bytes expected = sealed;
    expected[expected.size() - 5] = 0; // only the access wish changed
    // The sealed bytes are carried through the save although this user cannot open them, so the
    // first user loses nothing when another changes a different setting.
    EXPECT_EQ(Platform::AtomicFile::ReadAll(m_path), expected);

    settings.SetPassword("new");
    ASSERT_TRUE(Wait(settings.Save()));
    BasicSettings reopened(File(), otherUser);
    ASSERT_TRUE(Wait(reopened.RestoreAsync()));
    EXPECT_EQ(reopened.Password(), "new") << "a new password replaces what did not open";
}

// Three starts of the program: with the Secret Service, without it, with it again.
TEST_F(BasicSettingsTest, APasswordOpensAtEveryStartWhereItsKeyStoreAnswersAndNoSecondKeyIsMade)
{
    auto service = std::make_shared<TestSupport::FakeKeyStore::State>();
    const auto keyFile = m_dir / "device-passwords.key";
    // Builds the key stores anew for each start, the service first and the key file behind it,
    // over the same service state and the same paths. The answer flag is shared, so a call also
    // changes what the protectors of earlier starts would meet.
    auto start = [&](bool answers)
    {
        service->answers = answers;
        auto keys = std::make_shared<Platform::ChainedKeyStore>(
            std::make_unique<Platform::MarkedKeyStore>(std::make_unique<TestSupport::FakeKeyStore>(service),
                                                       m_dir / "device-passwords.secret-service"),
            std::make_unique<Platform::KeyFile>(keyFile));
        return std::make_shared<Platform::AesGcmProtector>(std::move(keys));
    };
    Platform::AtomicFile::CreateIfMissing(m_path); // as the storage opens it
    auto file = File();
    {
        ModuleSettings first(file, start(true));
        ASSERT_TRUE(Wait(first.RestoreAsync()));
        first.SetPassword("stage-pw");
        ASSERT_TRUE(Wait(first.Save()));
    }
    const Bytes sealed = Platform::AtomicFile::ReadAll(m_path);
    {
        ModuleSettings second(file, start(false));
        ASSERT_TRUE(Wait(second.RestoreAsync()));
        EXPECT_EQ(second.Password(), "");
        second.option = 9;
        second.SetPassword("typed-while-away");
        ASSERT_TRUE(Wait(second.Save()));
        EXPECT_EQ(second.Password(), "typed-while-away") << "used for this run";
    }
    EXPECT_FALSE(std::filesystem::exists(keyFile)) << "no second key";
    // Still the single key from the first start: the second neither replaced it nor made another.
    EXPECT_EQ(service->stores, 1);
    Bytes expected = sealed;
    // The option is the last byte of a module's record. It is saved although the password typed in
    // the same run could not be.
    expected.back() = 9;
    EXPECT_EQ(Platform::AtomicFile::ReadAll(m_path), expected)
        << "the sealed password is written back unchanged";
    ASSERT_EQ(m_log->Lines().size(), 2u);
    EXPECT_EQ(m_log->Lines()[0],
              "The stored device password could not be unprotected; it is kept until a new one is entered");
    EXPECT_EQ(m_log->Lines()[1],
              "The device password could not be protected (the key store does not answer and "
              "may hold the key, so no new key is made); the stored one is kept");

    ModuleSettings third(file, start(true));
    ASSERT_TRUE(Wait(third.RestoreAsync()));
    // The key from the first start opens the password sealed with it. The one typed while the
    // service was away was never written and is gone.
    EXPECT_EQ(third.Password(), "stage-pw");
    EXPECT_EQ(third.option, 9);
}

TEST_F(BasicSettingsTest, ChangesSaveOnlyWhenTheyChangeSomething)
{
    auto storage = std::make_shared<RecordingStorage>();
    // The recording storage finishes at once, so each count below can be read directly after the
    // call that may have saved.
    BasicSettings settings(storage, Protector());
    settings.SetPassword("abc");
    settings.SetPassword("abc");
    EXPECT_EQ(storage->stores, 1);
    settings.SetPassword(std::string(251, 'x'));
    EXPECT_EQ(settings.Password(), "abc");
    settings.SetPassword(std::string(250, 'x'));
    settings.SetPassword(std::string(250, 'x'));
    EXPECT_EQ(storage->stores, 2);
    settings.SetDesiredExclusiveAccess(true); // already
    settings.SetDesiredExclusiveAccess(false);
    EXPECT_EQ(storage->stores, 3);
    // 250 characters of two bytes each are still 250 characters.
    std::string wide;
    for (int i = 0; i < 250; ++i)
        wide += "\xC3\xA9";
    // The limit counts characters, not bytes: this password takes 500 bytes in UTF-8 and is still
    // accepted.
    settings.SetPassword(wide);
    EXPECT_EQ(settings.Password(), wide);

    ASSERT_TRUE(settings.AddFavouritePresetName("A"));
    EXPECT_FALSE(settings.AddFavouritePresetName("A"));
    EXPECT_FALSE(settings.AddFavouritePresetName(std::string(251, 'n')));
    // The four are "abc", the 250 letters, the access wish and the wide password. Repeated and
    // refused values added none.
    EXPECT_EQ(storage->stores, 4); // favourites wait for Save
    EXPECT_TRUE(settings.IsFavourite("A"));
    // Names are matched by exact case, although the list is sorted without regard to it.
    EXPECT_FALSE(settings.IsFavourite("a"));
    EXPECT_TRUE(settings.RemoveFavouritePresetName("A"));
    EXPECT_FALSE(settings.RemoveFavouritePresetName("A"));

    // The list is empty again at this point, so exactly 1000 names fit and the next is refused.
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(settings.AddFavouritePresetName("P" + std::to_string(i)));
    EXPECT_FALSE(settings.AddFavouritePresetName("one more"));
}

TEST_F(BasicSettingsTest, FavouriteCountsAboveTheLimitAreReadPastSoAppendedFieldsAreFound)
{
    for (std::uint32_t count : {1000u, 1001u, 0u})
    {
        Bytes record;
        // With no password there is nothing to protect, so the log can hold only what is said
        // about the favourites.
        PutU32(record, 0); // no password
        record.push_back(1);
        PutU32(record, count);
        for (std::uint32_t i = 0; i < count; ++i)
            PutText(record, "Fav " + std::to_string(i));
        record.push_back(42); // the module's option
        ModuleSettings settings(File(), Protector());
        // Present beforehand to show that a restore replaces the list, even with an empty one, and
        // does not add to it.
        ASSERT_TRUE(settings.AddFavouritePresetName("before"));
        Restore(settings, record);
        // One name too many drops the whole list: 1001 gives 0, not the first 1000. The names must
        // still be read past, or the option would be taken from the bytes of a name.
        EXPECT_EQ(settings.FavouritePresetNames().Count(), count <= 1000 ? count : 0u) << count;
        EXPECT_EQ(settings.option, 42) << count;
    }
    EXPECT_EQ(m_log->Lines(),
              std::vector<std::string>{"sim-device.settings: dropped 1001 favourite preset name(s): "
                                       "more than 1000, longer than 250 characters, or repeated"})
        << "said once, for the record that had too many";
}

TEST_F(BasicSettingsTest, DamagedRecordsAreRefusedAndOversizedPasswordsIgnored)
{
    auto read = [this](const Bytes& record)
    {
        // Reads straight from memory, with no storage behind the settings. What the restore throws
        // thus comes directly to the caller, and the buffer ends exactly where the record does.
        BasicSettings settings(nullptr, Protector());
        Vt::Lib::NativeBuffer buffer(static_cast<std::uint32_t>(record.size()));
        buffer.GetWriter().Write(std::span<const std::uint8_t>(record));
        auto reader = buffer.GetReader();
        settings.RestoreFrom(reader);
        return settings.Password();
    };
    Bytes huge;
    // The length claims over four thousand million bytes where one is left, so the record is
    // refused before anything is taken as the password.
    PutU32(huge, 0xFFFFFFF0u); // password length far past the end
    huge.push_back(1);
    EXPECT_THROW(read(huge), InvalidDataError);

    Bytes truncatedNames;
    PutU32(truncatedNames, 0);
    truncatedNames.push_back(1);
    PutU32(truncatedNames, 2);
    PutText(truncatedNames, "one");
    // The first name is complete and the second claims 100 bytes where none are left. One readable
    // name does not save a damaged list.
    PutU32(truncatedNames, 100); // a name longer than what is left
    EXPECT_THROW(read(truncatedNames), InvalidDataError);

    Bytes longPassword;
    // The length is true here and the fields after it can be read, so this record is not damaged.
    // Only the password is dropped, with a line in the log and no exception.
    PutText(longPassword, std::string(251, 'p'));
    longPassword.push_back(1);
    PutU32(longPassword, 0);
    m_log->Clear();
    EXPECT_EQ(read(longPassword), "");
    EXPECT_EQ(m_log->Lines(),
              std::vector<std::string>{"A device's settings record: dropped the stored password: "
                                       "longer than 250 characters"});
}

} // namespace
