/*
 * Follows settings records from memory to bytes on disk and back. LocalStorage checks the stored
 * version and hands out files, SafeFileName turns arbitrary names into file names, and LocalFile
 * stores and restores Persistent records. Initialise comes before any file is opened, as it may
 * wipe the folder. File operations finish through the UI dispatcher, so a test has to pump it with
 * Await before it looks at a result. Failures come back as false plus a log line, which is why
 * many tests end by checking the log.
 */
#include "vt/common/models/impl/LocalStorage.h"
#include "vt/common/models/impl/LocalFile.h"
#include "vt/common/models/impl/Persistent.h"
#include "vt/common/models/impl/SafeFileName.h"

#include "platform/AtomicFile.h"
#include "support/KilledWriter.h"
#include "support/MemorySettings.h"
#include "support/TempDir.h"
#include "support/UiThreadFixture.h"
#include "vt/common/Defs.h"
#include "vt/common/UiContext.h"
#include "vt/lib/NativeReader.h"
#include "vt/lib/NativeWriter.h"
#include "vt/lib/RangeError.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>

namespace
{

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Vt::Common::Defs;
using Vt::Common::UiContext;
using Vt::Common::Models::IStorage;
using Vt::Common::Models::Impl::LocalFile;
using Vt::Common::Models::Impl::LocalStorage;
using Vt::Common::Models::Impl::Persistent;
using Vt::Common::Models::Impl::SafeFileName;

// A small settings record: a number and a text with its length in front.
class Record : public Persistent
{
public:
    // Without a storage the record can still be passed to a LocalFile directly; its own StoreAsync
    // and RestoreAsync need one.
    explicit Record(std::shared_ptr<IStorage> storage = nullptr) : Persistent(std::move(storage)) {}

    // Four bytes of number, two of length, then the text, so an empty text makes 6 bytes. The
    // length field can express at most 65,535.
    void StoreTo(Vt::Lib::NativeWriter& writer) const override
    {
        writer.Write<std::int32_t>(number);
        writer.Write<std::uint16_t>(static_cast<std::uint16_t>(text.size()));
        writer.Write(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }

    // Fields are assigned as they are read, so a failure halfway keeps the earlier ones. Must read
    // in the same order and widths as StoreTo writes.
    void RestoreFrom(Vt::Lib::NativeReader& reader) override
    {
        // Remembered so that a test can check which thread the restore called back on.
        restoredOnUiThread = UiContext::HasThreadAccess();
        bool ok = false;
        number = reader.ConsumeAs<std::int32_t>(ok);
        if (!ok)
            throw Vt::Lib::RangeError("ReadPosition");
        const auto length = reader.ConsumeAs<std::uint16_t>(ok);
        if (!ok)
            throw Vt::Lib::RangeError("ReadPosition");
        // The length comes from the file and may promise more than is left; ok then turns false.
        const auto bytes = reader.Consume(length, ok);
        if (!ok)
            throw Vt::Lib::RangeError("ReadPosition");
        text.assign(bytes.begin(), bytes.end());
    }

    std::int32_t number = 0;
    std::string text;
    bool restoredOnUiThread = false;
};

std::string ReadText(const fs::path& file)
{
    const auto bytes = Platform::AtomicFile::ReadAll(file);
    return {bytes.begin(), bytes.end()};
}

class LocalStorageTest : public TestSupport::UiThreadFixture
{
protected:
    // A subfolder of the temporary directory, so that a file written outside it would still be
    // found by walking the parent.
    fs::path Folder() const { return m_temp / "ToberController"; }

    // A new object each time over the same folder and settings. What it reports was therefore kept
    // by those two, as it would be across a restart.
    std::shared_ptr<Platform::ApplicationData> Data()
    {
        return std::make_shared<Platform::ApplicationData>(Folder(), m_settings);
    }

    // Calling this a second time in a test plays the next start of the application.
    LocalStorage MakeStorage()
    {
        return LocalStorage(std::string(Defs::LocalStorageStamp), Defs::LocalStorageVersion, Data());
    }

    // Opening completes before the call returns, so unlike stores and restores it needs no
    // pumping.
    Platform::StorageFile File(LocalStorage& storage, std::string_view name, std::string_view extension)
    {
        auto task = storage.GetOrCreateFile(name, extension);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    // Runs the task's completion, handed to the UI thread by the file worker.
    bool Await(const Vt::Lib::Task<bool>& task)
    {
        // One pass may run completions of other operations first, hence the loop. The time limit
        // turns a lost completion into a failed test rather than a hang.
        while (!task.IsCompleted())
        {
            if (!m_dispatcher->WaitForPending(1, 10s))
                throw std::runtime_error("the file operation never completed");
            m_dispatcher->RunAll();
        }
        return task.Result();
    }

    Platform::TempDir m_temp;
    std::shared_ptr<Platform::MemorySettings> m_settings = std::make_shared<Platform::MemorySettings>();
};

TEST_F(LocalStorageTest, FirstRunStampsTheVersionAndTheSameVersionKeepsEverything)
{
    LocalStorage storage = MakeStorage();
    EXPECT_EQ(storage.AppStamp(), "VantrelController");
    EXPECT_EQ(storage.StorageVersion(), 9u);
    storage.Initialise().Result();
    EXPECT_EQ(Data()->Version(), 9u);
    EXPECT_TRUE(m_log->Lines().empty());

    LocalFile file(File(storage, "1234", ".settings"));
    // Has no storage of its own; the file is used directly here.
    Record record;
    record.number = 42;
    ASSERT_TRUE(Await(file.StoreAsync(record)));
    m_settings->Set("meterLineup", std::int32_t{-12});

    LocalStorage again = MakeStorage();
    again.Initialise().Result();
    // An empty text leaves the 4-byte number and the 2-byte length: the second start did not touch
    // the file.
    EXPECT_EQ(ReadText(Folder() / "1234.settings").size(), 6u);
    EXPECT_TRUE(m_settings->Get("meterLineup").has_value());
}

TEST_F(LocalStorageTest, AnotherStoredVersionWipesEveryFileAndSetting)
{
    // One older and one newer version: any difference from 9 wipes, not just an upgrade.
    for (const std::uint32_t old : {8u, 10u})
    {
        auto data = Data();
        data->SetVersion(old);
        std::ofstream(Folder() / "Solvane.presets") << "old presets";
        std::ofstream(Folder() / "Discovery.dat") << "old list";
        m_settings->Set("enableStaticIps", true);

        LocalStorage storage = MakeStorage();
        storage.Initialise().Result();
        // This object was made before the storage and still sees the new version, so the version
        // is shared and not cached for each object.
        EXPECT_EQ(data->Version(), 9u) << old;
        EXPECT_FALSE(fs::exists(Folder() / "Solvane.presets")) << old;
        EXPECT_FALSE(fs::exists(Folder() / "Discovery.dat")) << old;
        EXPECT_FALSE(m_settings->Get("enableStaticIps").has_value()) << old;
    }
    ASSERT_EQ(m_log->Lines().size(), 2u);
    EXPECT_EQ(m_log->Lines()[0], "Local data of storage version 8 removed; storage version is now 9");
}

TEST_F(LocalStorageTest, GetOrCreateFileOpensAnExistingFileAndCreatesAMissingOneEmpty)
{
    LocalStorage storage = MakeStorage();
    storage.Initialise().Result();
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // file is opened below.
    std::ofstream(Folder() / "Solvane.presets") << "kept";
    const auto existing = File(storage, "Solvane", ".presets");
    EXPECT_EQ(existing.Path(), Folder() / "Solvane.presets");
    EXPECT_EQ(existing.Name(), "Solvane.presets");
    EXPECT_EQ(ReadText(existing.Path()), "kept");
    const auto fresh = File(storage, "Discovery", ".dat");
    EXPECT_EQ(ReadText(fresh.Path()), "");
}

TEST_F(LocalStorageTest, HostileNamesStayInsideTheFolder)
{
    LocalStorage storage = MakeStorage();
    storage.Initialise().Result();
    struct Case
    {
        const char* name;
        const char* extension;
        const char* fileName;
    };
    // Letters, digits, dot, hyphen and underscore stay; other bytes become a percent sign and two
    // upper-case hex digits. The percent sign is escaped as well, otherwise "a%2Fb" and "a/b"
    // would share a file. Escaping works on bytes, so a two-byte UTF-8 letter becomes two escapes.
    // Dots can stay because the slashes that would give them meaning are gone.
    const Case cases[] = {
        {"../../etc/passwd", ".settings", "..%2F..%2Fetc%2Fpasswd.settings"},
        {"/abs/path", "", "%2Fabs%2Fpath"},
        {"studio mixer.local", ".settings", "studio%20mixer.local.settings"},
        {"HALVEK MX", ".presets", "HALVEK%20MX.presets"},
        {"a\\b%c", ".dat", "a%5Cb%25c.dat"},
        {"\xC3\xA9t\xC3\xA9", ".dat", "%C3%A9t%C3%A9.dat"},
        {"TARNB-01_2.x", ".settings", "TARNB-01_2.x.settings"},
        {"...", "", "..."},
    };
    for (const auto& c : cases)
    {
        const auto file = File(storage, c.name, c.extension);
        EXPECT_EQ(file.Path(), Folder() / c.fileName) << c.name;
        EXPECT_TRUE(fs::exists(file.Path())) << c.name;
    }
    // Escaping cannot help these: the first has no name at all, and the others are made of kept
    // characters but mean a folder.
    for (const auto& [name, extension] :
         {std::pair{"", ".settings"}, std::pair{".", ""}, std::pair{"..", ""}})
    {
        // The error is delivered through the task, so the call itself does not throw.
        auto task = storage.GetOrCreateFile(name, extension);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_THROW(task.Result(), std::invalid_argument) << name;
    }
    // Looks for files beside the folder as well as in subfolders: apart from the folder itself,
    // each entry must be its direct child.
    for (const auto& entry : fs::recursive_directory_iterator(m_temp.Path()))
    {
        if (entry.path() != Folder())
        {
            EXPECT_EQ(entry.path().parent_path(), Folder()) << entry.path();
        }
    }
}

TEST_F(LocalStorageTest, ARecordOfAVeryLongNameIsStoredAndRestored)
{
    LocalStorage storage = MakeStorage();
    storage.Initialise().Result();
    std::string hostName;
    // Three bytes each, 192 in all, and 576 characters once escaped, which is more than the 255
    // bytes common file systems allow for a name.
    for (int i = 0; i < 64; ++i)
        hostName += "\xEF\xBF\xBD";
    auto file = std::make_shared<LocalFile>(File(storage, hostName, ".settings"));
    Record stored(file);
    stored.text = "kept";
    ASSERT_TRUE(Await(stored.StoreAsync()));
    // Opened again by name, so the shortened file name has to come out the same both times.
    Record restored(std::make_shared<LocalFile>(File(storage, hostName, ".settings")));
    ASSERT_TRUE(Await(restored.RestoreAsync()));
    EXPECT_EQ(restored.text, "kept");
    EXPECT_TRUE(m_log->Lines().empty());
}

TEST_F(LocalStorageTest, TemporaryFilesOfKilledStoresGoAtStartUpAndWhenTheirFileIsOpened)
{
    LocalStorage storage = MakeStorage();
    storage.Initialise().Result();
    const auto record = File(storage, "1234", ".settings");
    const auto presets = File(storage, "Solvane", ".presets");
    const std::vector<std::uint8_t> big(64 * 1024, 'n');
    // Counts directory entries, because a leftover has a name this test does not know.
    auto count = [this] { return std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()); };
    const auto before = count();

    // The writer dies before the replacement, leaving one extra file and the record itself
    // unchanged.
    ASSERT_TRUE(TestSupport::KillWriterMidReplace(record.Path(), big));
    EXPECT_EQ(count(), before + 1);
    // Opening is enough to remove the leftover; the returned file is not needed.
    File(storage, "1234", ".settings");
    EXPECT_EQ(count(), before);
    EXPECT_EQ(ReadText(record.Path()), "");

    ASSERT_TRUE(TestSupport::KillWriterMidReplace(record.Path(), big));
    // This leftover belongs to a file that is not opened again, so only the sweep at start-up can
    // remove it.
    ASSERT_TRUE(TestSupport::KillWriterMidReplace(presets.Path().string() + ".unread", big));
    EXPECT_EQ(count(), before + 2);
    MakeStorage().Initialise().Result();
    EXPECT_EQ(count(), before);
}

TEST_F(LocalStorageTest, StoreAndRestoreRoundTripOnTheUiThread)
{
    LocalStorage storage = MakeStorage();
    storage.Initialise().Result();
    auto file = std::make_shared<LocalFile>(File(storage, "1234", ".settings"));
    Record stored(file);
    stored.number = -7;
    stored.text = "Stage left";
    ASSERT_TRUE(Await(stored.StoreAsync()));
    const std::string bytes = ReadText(Folder() / "1234.settings");
    // -7 is F9 FF FF FF and the length 10 is 0A 00, giving 4 + 2 + 10 = 16 bytes. The count is
    // passed because the literal contains a zero byte, where a plain C string would end.
    EXPECT_EQ(bytes, std::string("\xF9\xFF\xFF\xFF\x0A\x00Stage left", 16)) << "little-endian, nothing added";

    Record restored(file);
    ASSERT_TRUE(Await(restored.RestoreAsync()));
    EXPECT_EQ(restored.number, -7);
    EXPECT_EQ(restored.text, "Stage left");
    EXPECT_TRUE(restored.restoredOnUiThread);

    // Shorter data leaves no trailing bytes of the old contents.
    stored.text = "L";
    ASSERT_TRUE(Await(stored.StoreAsync()));
    // 4 + 2 + 1 bytes.
    EXPECT_EQ(ReadText(Folder() / "1234.settings").size(), 7u);
    EXPECT_TRUE(m_log->Lines().empty());
}

TEST_F(LocalStorageTest, StoresOfOneFileRunInOrder)
{
    LocalStorage storage = MakeStorage();
    storage.Initialise().Result();
    LocalFile file(File(storage, "1234", ".settings"));
    Record record;
    std::vector<Vt::Lib::Task<bool>> stores;
    // None of the stores is awaited before the next starts. The text length varies from 0 to 600,
    // so a store that ran late, or left old bytes behind, would show in the final contents. The
    // last one has 20 % 7 = 6, hence 600 characters.
    for (int i = 1; i <= 20; ++i)
    {
        record.number = i;
        record.text = std::string(static_cast<std::size_t>(i % 7) * 100, 'x');
        stores.push_back(file.StoreAsync(record));
    }
    Record restored;
    // Requested while stores may still be waiting, so it has to take its place behind them.
    auto restore = file.RestoreAsync(restored);
    EXPECT_TRUE(Await(restore));
    for (const auto& store : stores)
        EXPECT_TRUE(Await(store));
    EXPECT_EQ(restored.number, 20) << "the restore reads what the last store wrote";
    EXPECT_EQ(restored.text.size(), 600u);
}

TEST_F(LocalStorageTest, AnEmptyFileRestoresAsDefaultsAndNoFileGivesFalse)
{
    LocalStorage storage = MakeStorage();
    storage.Initialise().Result();
    LocalFile file(File(storage, "new", ".settings"));
    Record record;
    record.number = 5;
    EXPECT_TRUE(Await(file.RestoreAsync(record)));
    // RestoreFrom would throw on zero bytes. The untouched 5 and the empty log show that a new
    // file skips it and still counts as success.
    EXPECT_EQ(record.number, 5);

    LocalFile none(std::nullopt);
    EXPECT_FALSE(Await(none.RestoreAsync(record)));
    EXPECT_FALSE(Await(none.StoreAsync(record)));
    // The temporary record lives until the end of the full expression, which covers the whole
    // wait.
    EXPECT_FALSE(Await(Record().RestoreAsync())) << "a record without storage restores nothing";
    EXPECT_TRUE(m_log->Lines().empty());
}

TEST_F(LocalStorageTest, FailuresAreLoggedWithTheFileNameAndGiveFalse)
{
    LocalStorage storage = MakeStorage();
    storage.Initialise().Result();
    const auto short1 = File(storage, "short", ".settings");
    // Number 42, a promised length of 9, but just three bytes of text. The literal is split
    // because "abc" are hex digits and would be read as part of the escape before them. The count,
    // 4 + 2 + 3, is needed because of the zero bytes.
    std::ofstream(short1.Path(), std::ios::binary)
        .write("\x2A\x00\x00\x00\x09\x00"
               "abc",
               9);
    LocalFile file(short1);
    Record record;
    EXPECT_FALSE(Await(file.RestoreAsync(record)));
    EXPECT_EQ(record.number, 42) << "what was read before the failure stays";
    ASSERT_EQ(m_log->Lines().size(), 1u);
    EXPECT_EQ(m_log->Lines()[0], "Failed to read from short.settings (ReadPosition is out of range)");

    const auto gone = File(storage, "gone", ".settings");
    // With the folder gone, neither writing nor reading can succeed, and the log carries the
    // system's own error text.
    fs::remove_all(Folder());
    LocalFile lost(gone);
    EXPECT_FALSE(Await(lost.StoreAsync(record)));
    EXPECT_FALSE(Await(lost.RestoreAsync(record)));
    ASSERT_EQ(m_log->Lines().size(), 3u);
    EXPECT_EQ(m_log->Lines()[1], "Failed to write to gone.settings (No such file or directory)");
    EXPECT_EQ(m_log->Lines()[2], "Failed to read from gone.settings (No such file or directory)");
}

TEST(SafeFileName, KeepsSafeNamesAsTheyAre)
{
    EXPECT_EQ(SafeFileName::Make("Discovery", ".dat"), "Discovery.dat");
    // The extension is escaped by the same rule as the name.
    EXPECT_EQ(SafeFileName::Make("a:b", ".x y"), "a%3Ab.x%20y");
    // The longest name that fits stays as it is: records stored under it still open.
    const std::string longest(SafeFileName::cMaxLength - 9, 'h');
    // The 9 is the length of ".settings", so the whole name is exactly cMaxLength long.
    EXPECT_EQ(SafeFileName::Make(longest, ".settings"), longest + ".settings");
}

TEST(SafeFileName, NamesTooLongAreCutAndTellApartByTheirDigest)
{
    std::string replaced; // an invalid UTF-8 host name as the device list shows it
    for (int i = 0; i < 30; ++i)
        replaced += "\xEF\xBF\xBD";
    // One character less is taken off than the extension needs, so the result would be one too
    // long.
    const std::string oneOver(SafeFileName::cMaxLength - 8, 'h');
    for (const std::string& name : {replaced, oneOver, std::string(5000, '/'), oneOver + "x"})
    {
        const std::string fileName = SafeFileName::Make(name, ".settings");
        EXPECT_LE(fileName.size(), SafeFileName::cMaxLength) << name.size();
        EXPECT_TRUE(fileName.ends_with(".settings")) << fileName;
        EXPECT_EQ(fileName.find('/'), std::string::npos);
        // The tilde separates the kept start of the name from what tells it apart.
        const std::size_t tilde = fileName.find('~');
        ASSERT_NE(tilde, std::string::npos) << fileName;
        EXPECT_LE(tilde, SafeFileName::cKeptLength);
        // An escape is three characters long, so stopping in front of one gives up fewer than
        // three.
        EXPECT_GE(tilde + 3, SafeFileName::cKeptLength) << "cut only before an escape";
        // The last escape in the kept part must be complete, with its percent sign and both digits
        // before the tilde.
        const std::size_t escape = fileName.rfind('%', tilde);
        EXPECT_TRUE(escape == std::string::npos || escape + 3 <= tilde) << fileName;
        // A digest that changed between calls would make stored records impossible to find again.
        EXPECT_EQ(SafeFileName::Make(name, ".settings"), fileName) << "the same name, the same file";
    }
    // Names alike in their first part stay apart.
    EXPECT_NE(SafeFileName::Make(oneOver, ".settings"), SafeFileName::Make(oneOver + "x", ".settings"));
    EXPECT_NE(SafeFileName::Make(oneOver, ".settings"), SafeFileName::Make(oneOver, ".presets"));
    // The extension is not shortened, so one that leaves no room for a name is refused.
    EXPECT_THROW(SafeFileName::Make("a", std::string(300, 'e')), std::invalid_argument);
}

} // namespace
