// The preset store over a real local folder: product collections, device settings files, and
// export files checked against md5sum and crafted by hand.
#include "app/core/models/PresetImportError.h"
#include "app/core/models/impl/PresetManager.h"
#include "platform/AesGcmProtector.h"
#include "platform/AtomicFile.h"
#include "platform/KeyFile.h"
#include "platform/Md5.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/ManualDispatcher.h"
#include "support/MemorySettings.h"
#include "support/RecordingLog.h"
#include "support/TempDir.h"
#include "vt/common/Defs.h"
#include "vt/common/UiContext.h"
#include "vt/common/models/impl/LocalStorage.h"
#include "vt/device/models/impl/BasicSettings.h"
#include "vt/device/models/impl/Preset.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>

namespace
{

using namespace std::chrono_literals;
using ToberController::Models::PresetImportError;
using ToberController::Models::Impl::PresetManager;
using Vt::Common::UiContext;
using Vt::Device::Models::IPreset;
using Vt::Device::Models::IPresetCollection;
using Vt::Device::Models::IPresetFactory;
using Vt::Device::Models::PresetDescriptor;
using Vt::Device::Models::Impl::Preset;
using Bytes = std::vector<std::uint8_t>;
using PresetList = std::vector<std::shared_ptr<IPreset>>;

// Exercises PresetManager against files in a temporary folder, with byte layouts built by hand so
// that the reader and writer are checked against something other than each other. TestFactory
// supplies the product name and the preset version, cVersion, that go into those files. An
// Installation bundles a data folder with its own storage and manager, so two of them act as
// separate machines. The manager's tasks need the fixture's manual dispatcher, which Pump runs on
// the test thread, so a test pumps a task before it reads the result.
constexpr std::uint32_t cVersion = 3;

class TestFactory final : public IPresetFactory
{
public:
    explicit TestFactory(std::string productName = "TARNA") : m_productName(std::move(productName)) {}
    std::shared_ptr<IPreset> CreateEmpty() const override { return std::make_shared<Preset>(); }
    std::string ProductName() const override { return m_productName; }
    std::uint32_t Version() const override { return cVersion; }
    std::span<const PresetDescriptor> Descriptors() const override { return m_descriptors; }

private:
    std::string m_productName;
    std::vector<PresetDescriptor> m_descriptors{{2, "Gains", false}};
};

// Writes the lowest byte first: 1001, which is 0x3E9, becomes E9 03 00 00.
void PutU32(Bytes& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The length counts bytes and no terminator follows, so "TARNA" takes 4 + 5 = 9 bytes.
void PutText(Bytes& b, std::string_view text)
{
    PutU32(b, static_cast<std::uint32_t>(text.size()));
    b.insert(b.end(), text.begin(), text.end());
}

// Layout of one preset: name, data length, data. Record("In", Data(2)) is 6 + 4 + 8 = 18 bytes.
// The mark is not part of it.
Bytes Record(std::string_view name, const Bytes& data)
{
    Bytes r;
    PutText(r, name);
    PutU32(r, static_cast<std::uint32_t>(data.size()));
    r.insert(r.end(), data.begin(), data.end());
    return r;
}

// Eight bytes, of which the last four repeat fill, so a test can tell by the data which of two
// presets with the same name survived.
Bytes Data(std::uint8_t fill)
{
    return {0, 0, 1, 0, fill, fill, fill, fill};
}

std::shared_ptr<IPreset> MakePreset(std::string name, std::uint8_t fill, bool marked = false)
{
    auto preset = std::make_shared<Preset>(std::move(name), Data(fill));
    preset->SetMarked(marked);
    return preset;
}

// A marked preset gets a trailing star, which lets one comparison check names, order and marks
// together.
std::vector<std::string> Names(const PresetList& presets)
{
    std::vector<std::string> names;
    for (const auto& p : presets)
        names.push_back(p->Name() + (p->IsMarked() ? "*" : ""));
    return names;
}

// The body of an export file, laid out by hand; Seal appends the digest.
Bytes ExportBody(std::uint32_t count, const std::vector<Bytes>& records, std::string_view product = "TARNA",
                 std::string_view stamp = "VantrelController", std::uint32_t storageVersion = 9)
{
    // The count is written as given and not taken from records, so a test can build a file that
    // claims more or fewer than it holds. With the default header and one 18-byte record the body
    // is 42 + 18 = 60 bytes.
    Bytes b;
    PutU32(b, storageVersion);
    PutText(b, stamp);
    PutText(b, product);
    PutU32(b, cVersion);
    PutU32(b, count);
    for (const auto& r : records)
        b.insert(b.end(), r.begin(), r.end());
    return b;
}

Bytes Seal(Bytes body)
{
    // The digest covers the whole body, so a body with a bad field still carries a correct digest
    // and has to be refused because of the field itself.
    const auto digest = Platform::Md5::Compute(body);
    body.insert(body.end(), digest.begin(), digest.end());
    return body;
}

// md5sum's answer for a file, as 16 bytes.
Bytes Md5Sum(const std::filesystem::path& file)
{
    // md5sum prints the 32 hex digits first and the file name after them, so reading 32 characters
    // is enough.
    const std::string command = "md5sum '" + file.string() + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return {};
    char hex[33]{};
    const std::size_t got = std::fread(hex, 1, 32, pipe);
    ::pclose(pipe);
    Bytes digest;
    // A short read skips the loop and gives an empty result, which cannot equal a 16-byte digest.
    // Otherwise two digits make one byte: "a0" becomes 0xA0.
    for (std::size_t i = 0; got == 32 && i < 32; i += 2)
        digest.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex + i, 2), nullptr, 16)));
    return digest;
}

// One installation: its own data folder, storage and preset manager.
struct Installation
{
    explicit Installation(const std::filesystem::path& root)
        : folder(root / "ToberController"),
          storage(std::make_shared<Vt::Common::Models::Impl::LocalStorage>(
              std::string(Vt::Common::Defs::LocalStorageStamp), Vt::Common::Defs::LocalStorageVersion,
              std::make_shared<Platform::ApplicationData>(folder,
                                                          std::make_shared<Platform::MemorySettings>()))),
          manager(storage)
    {
    }
    // Members are built in declaration order: storage needs folder, and manager needs storage.
    // Reordering them would hand over unbuilt objects.
    std::filesystem::path folder;
    std::shared_ptr<Vt::Common::Models::Impl::LocalStorage> storage;
    PresetManager manager;
};

class PresetStoreTest : public ::testing::Test
{
protected:
    void SetUp() override { UiContext::Initialise(m_dispatcher); }
    void TearDown() override
    {
        // The collection is released before the queue is run, so work its release leaves behind
        // still finds the dispatcher. The context is cleared last.
        m_collection.reset();
        m_dispatcher->RunAll();
        UiContext::Initialise(nullptr);
        Vt::Lib::Logger::ResetForTesting();
    }

    // Alternates between waiting up to 10 ms for queued work and running it, until the task
    // completes or three seconds have passed. A false result means a timeout, and the task's own
    // failure appears when its Result is read.
    template <typename T> bool Pump(const Vt::Lib::Task<T>& task)
    {
        const auto deadline = std::chrono::steady_clock::now() + 3s;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline)
        {
            m_dispatcher->WaitForPending(1, 10ms);
            m_dispatcher->RunAll();
        }
        return task.IsCompleted();
    }

    // Without a factory argument the fixture's "TARNA" factory is used. The result can be null
    // when the collection could not be created, so callers that expect one should check it. EXPECT
    // is used because ASSERT works only in functions that return void.
    std::shared_ptr<IPresetCollection> Collection(Installation& at,
                                                  std::shared_ptr<IPresetFactory> factory = nullptr)
    {
        auto task = at.manager.GetProductPresets(factory ? factory : m_factory);
        EXPECT_TRUE(Pump(task));
        return task.Result();
    }

    // Result is read only after Pump has seen the task complete. A timeout and a stored false both
    // count as not stored.
    bool Stored(const Vt::Lib::Task<bool>& task) { return Pump(task) && task.Result(); }

    // The import's error text, or "" when it succeeded.
    std::string ImportError(Installation& at, const std::filesystem::path& file, PresetList& list)
    {
        // The list is passed by reference and the import changes it in place, so it must stay
        // alive until the task has been pumped.
        auto task = at.manager.Import(list, Platform::StorageFile(file), m_factory);
        EXPECT_TRUE(Pump(task));
        try
        {
            task.Result();
            return "";
        }
        catch (const PresetImportError& error)
        {
            // Only PresetImportError is turned into text. Another exception type escapes and fails
            // the test.
            return error.what();
        }
    }

    std::filesystem::path PresetsFile(const Installation& at) const { return at.folder / "TARNA.presets"; }

    std::shared_ptr<Platform::ManualDispatcher> m_dispatcher = std::make_shared<Platform::ManualDispatcher>();
    std::shared_ptr<TestSupport::RecordingLog> m_log = TestSupport::RecordingLog::Install();
    std::shared_ptr<TestFactory> m_factory = std::make_shared<TestFactory>();
    // The folder has to be declared before m_here, whose constructor takes a path inside it. It is
    // also destroyed after m_here for the same reason.
    Platform::TempDir m_dir;
    Installation m_here{m_dir / "here"};
    std::shared_ptr<IPresetCollection> m_collection;
};

TEST_F(PresetStoreTest, PanelsOfOneProductShareOneCollectionReadAgainOnceNoneHoldsIt)
{
    auto first = m_here.manager.GetProductPresets(m_factory);
    auto second = m_here.manager.GetProductPresets(m_factory); // while the first is still reading
    ASSERT_TRUE(Pump(first) && Pump(second));
    ASSERT_TRUE(first.Result());
    EXPECT_EQ(first.Result(), second.Result());
    // A third request, made after both tasks have finished, must give the same object as well.
    EXPECT_EQ(first.Result(), Collection(m_here));

    auto collection = first.Result();
    // The factory names a single descriptor, "Gains". The collection puts two of its own in front,
    // which makes three and moves "Gains" to index 2.
    ASSERT_EQ(collection->Descriptors().size(), 3u);
    EXPECT_EQ(collection->Descriptors()[0].name, "Audio settings");
    EXPECT_EQ(collection->Descriptors()[2].name, "Gains");

    ASSERT_TRUE(Stored(collection->Add(MakePreset("Show", 1))));
    EXPECT_EQ(second.Result()->Get("Show"), collection->Get("Show"));
    EXPECT_EQ(collection->Get("show"), nullptr); // names compare exactly

    const std::weak_ptr<IPresetCollection> weak = collection;
    // A finished task keeps its result alive, so both tasks have to be emptied along with the
    // local pointer before the collection can expire.
    collection.reset();
    first = {};
    second = {};
    // If something still held the collection, the next request would return the same object and
    // the test would prove nothing about the file.
    ASSERT_TRUE(weak.expired());
    auto reread = Collection(m_here);
    ASSERT_TRUE(reread);
    ASSERT_EQ(reread->Presets().Count(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<Preset>(reread->Get("Show"))->RawData(), Data(1));
}

TEST_F(PresetStoreTest, ChangesKeepOnePresetPerNameAndTheFileEndsWithTheLatestState)
{
    auto collection = Collection(m_here);
    // The first three tasks are dropped without waiting. Only the last is pumped, so the file has
    // to show the final state however the writes overlap.
    collection->Add(MakePreset("b", 1));
    collection->Add(MakePreset("A", 2));
    collection->Add(MakePreset("b", 3)); // replaces, three writes under way
    ASSERT_TRUE(Stored(collection->Add(MakePreset("C", 4, true))));
    // The order ignores case: by byte value "C" would come before "b". The second "b" replaced the
    // first and did not add an entry.
    EXPECT_EQ(Names(collection->Presets().Items()), (std::vector<std::string>{"A", "b", "C*"}));

    Bytes expected;
    // The collection's own file starts with version and count and has neither stamp nor digest. C
    // is marked in memory, but its record shows no trace of that.
    PutU32(expected, cVersion);
    PutU32(expected, 3);
    for (const auto& r : {Record("A", Data(2)), Record("b", Data(3)), Record("C", Data(4))})
        expected.insert(expected.end(), r.begin(), r.end());
    EXPECT_EQ(Platform::AtomicFile::ReadAll(PresetsFile(m_here)), expected);

    ASSERT_TRUE(Stored(collection->DeleteMarked()));
    EXPECT_EQ(Names(collection->Presets().Items()), (std::vector<std::string>{"A", "b"}));
    // Covers the three outcomes: a marked name that exists is replaced, an unmarked one is
    // ignored, and a marked new one is added.
    const PresetList incoming{MakePreset("A", 9, true), MakePreset("Z", 9, false),
                              MakePreset("New", 9, true)};
    ASSERT_TRUE(Stored(collection->AddMarked(incoming)));
    EXPECT_EQ(Names(collection->Presets().Items()), (std::vector<std::string>{"A*", "b", "New*"}));
    collection->UnmarkAll();
    EXPECT_EQ(Names(collection->Presets().Items()), (std::vector<std::string>{"A", "b", "New"}));
    collection->Update(MakePreset("b", 7));
    // The task from Update is not awaited, so this checks that the change is visible in memory at
    // once.
    EXPECT_EQ(std::dynamic_pointer_cast<Preset>(collection->Get("b"))->RawData(), Data(7));
}

TEST_F(PresetStoreTest, AFileThatIsNotReadWholeKeepsWhatWasReadAndACopyOfItself)
{
    Bytes damaged;
    PutU32(damaged, cVersion);
    // Three records are promised and two are complete. The third has a name but a length that the
    // remaining bytes cannot satisfy, so reading must stop there and keep the first two.
    PutU32(damaged, 3);
    for (const auto& r : {Record("One", Data(1)), Record("Two", Data(2))})
        damaged.insert(damaged.end(), r.begin(), r.end());
    PutText(damaged, "Three");
    PutU32(damaged, 0xFFFFFF00u); // a data length far past the end
    std::filesystem::create_directories(m_here.folder);
    Platform::AtomicFile::Replace(PresetsFile(m_here), damaged);

    auto collection = Collection(m_here);
    ASSERT_TRUE(collection);
    EXPECT_EQ(Names(collection->Presets().Items()), (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(m_log->StartingWith("Failed to read from TARNA.presets (").size(), 1u);
    // The copy must equal the damaged file byte for byte, because a later store writes just the
    // presets in memory and would lose the rest.
    EXPECT_EQ(Platform::AtomicFile::ReadAll(m_here.folder / "TARNA.presets.unread"), damaged);
}

TEST_F(PresetStoreTest, CountsAbove1000AndUnconvertibleVersionsAreReadAsFarAsTheyGo)
{
    Bytes many;
    PutU32(many, cVersion);
    // One more than the limit, and all 1001 records are well formed, so the missing one is due to
    // the limit and not to damage.
    PutU32(many, 1001);
    for (int i = 0; i < 1001; ++i)
    {
        const auto r = Record("P" + std::to_string(i), Data(1));
        many.insert(many.end(), r.begin(), r.end());
    }
    std::filesystem::create_directories(m_here.folder);
    Platform::AtomicFile::Replace(PresetsFile(m_here), many);
    EXPECT_EQ(Collection(m_here)->Presets().Count(), 1000u);

    // A separate folder keeps this file and its copy apart from the first case. The log is shared
    // by both installations.
    Installation other(m_dir / "other");
    Bytes old;
    PutU32(old, cVersion - 1);
    PutU32(old, 2);
    for (const auto& r : {Record("Old1", Data(1)), Record("Old2", Data(2))})
        old.insert(old.end(), r.begin(), r.end());
    std::filesystem::create_directories(other.folder);
    Platform::AtomicFile::Replace(PresetsFile(other), old);
    EXPECT_EQ(Collection(other)->Presets().Count(), 0u);
    // One line per record: reading goes on after the first preset that could not be converted.
    // Since no preset survives, the file is kept as a copy too.
    EXPECT_EQ(m_log->Count("Preset could not be converted"), 2u);
    EXPECT_EQ(Platform::AtomicFile::ReadAll(other.folder / "TARNA.presets.unread"), old);
}

TEST_F(PresetStoreTest, ExportWritesTheMarkedPresetsWithTheDigestMd5sumComputes)
{
    auto collection = Collection(m_here);
    collection->Add(MakePreset("Keep", 1));
    collection->Add(MakePreset("Out B", 2, true));
    ASSERT_TRUE(Stored(collection->Add(MakePreset("Out A", 3, true))));

    const auto file = m_dir / "show.tcpreset";
    auto exported = m_here.manager.ExportMarked(collection, Platform::StorageFile(file));
    ASSERT_TRUE(Pump(exported));
    exported.Result();

    const Bytes bytes = Platform::AtomicFile::ReadAll(file);
    // "Out A" comes first although it was added last, because the export follows the collection's
    // order. "Keep" is unmarked and left out, so the count is 2.
    const Bytes body = ExportBody(2, {Record("Out A", Data(3)), Record("Out B", Data(2))});
    // Checked with ASSERT because the iterator arithmetic below relies on at least 16 bytes being
    // there.
    ASSERT_EQ(bytes.size(), body.size() + 16);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end() - 16), body);

    const auto withoutDigest = m_dir / "body.bin";
    // md5sum needs a file, so the expected body is written without the digest and summed by a tool
    // that shares no code with the store.
    Platform::AtomicFile::Replace(withoutDigest, body);
    EXPECT_EQ(Bytes(bytes.end() - 16, bytes.end()), Md5Sum(withoutDigest));

    // A file the platform cannot write: the task carries its failure.
    auto failed =
        m_here.manager.ExportMarked(collection, Platform::StorageFile(m_dir / "missing" / "x.tcpreset"));
    ASSERT_TRUE(Pump(failed));
    // The folder "missing" does not exist. The error comes out of Result, not out of the
    // ExportMarked call itself.
    EXPECT_THROW(failed.Result(), std::exception);
}

TEST_F(PresetStoreTest, ImportFromAnotherInstallationMarksTheNamesThatExist)
{
    auto source = Collection(m_here);
    source->Add(MakePreset("Show", 1, true));
    ASSERT_TRUE(Stored(source->Add(MakePreset("Extra", 2, true))));
    const auto file = m_dir / "show.tcpreset";
    auto exported = m_here.manager.ExportMarked(source, Platform::StorageFile(file));
    ASSERT_TRUE(Pump(exported));

    Installation there(m_dir / "there");
    // Holding the collection in the fixture keeps the product loaded, which Import needs: for a
    // product that is not loaded it reads nothing.
    m_collection = Collection(there, std::make_shared<TestFactory>("tarna")); // the name differs in case only
    ASSERT_TRUE(Stored(m_collection->Add(MakePreset("Show", 5))));
    PresetList list{MakePreset("Already listed", 0)};
    auto task =
        there.manager.Import(list, Platform::StorageFile(file), std::make_shared<TestFactory>("tarna"));
    ASSERT_TRUE(Pump(task));
    task.Result();
    // The existing entry stays, and the imported ones follow. Both were marked when exported, yet
    // "Extra" arrives unmarked: the mark here means that the name already exists in the target.
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Already listed", "Extra", "Show*"}));

    ASSERT_TRUE(Stored(m_collection->AddMarked(list)));
    // The imported data 1 has replaced the local data 5, since "Show" was marked in the list.
    EXPECT_EQ(std::dynamic_pointer_cast<Preset>(m_collection->Get("Show"))->RawData(), Data(1));
    EXPECT_EQ(m_collection->Get("Extra"), nullptr); // not marked, not added
}

TEST_F(PresetStoreTest, CraftedFilesAreRefusedWithTheirTextAndChangeNothing)
{
    m_collection = Collection(m_here);
    ASSERT_TRUE(Stored(m_collection->Add(MakePreset("Mine", 1))));
    // A snapshot of the stored file, taken after the write has finished, against which each import
    // is compared.
    const Bytes before = Platform::AtomicFile::ReadAll(PresetsFile(m_here));

    // A 60-byte body plus 16 bytes of digest gives 76 bytes. The broken variants below are mostly
    // derived from this form.
    const Bytes good = Seal(ExportBody(1, {Record("In", Data(2))}));
    Bytes hugeName = ExportBody(1, {});
    // The record consists of a name length and nothing else, so a reader that trusts the length
    // would run past the end or try to allocate almost 4 GB.
    PutU32(hugeName, 0xFFFFFFF0u);
    Bytes hugeData = ExportBody(1, {});
    PutText(hugeData, "In");
    // The largest positive signed 32-bit value, so a signed length check does not see it as
    // negative. The name before it is valid.
    PutU32(hugeData, 0x7FFFFFFFu);
    Bytes hugeStamp;
    PutU32(hugeStamp, 9);
    PutU32(hugeStamp, 0xFFFFFFFFu);
    const Bytes twoRecordsClaimed = ExportBody(2, {Record("In", Data(2))});
    Bytes truncated = good;
    // Cutting 20 bytes from 76 leaves 56: the digest is gone and so are the last 4 bytes of the
    // body.
    truncated.resize(truncated.size() - 20);
    Bytes wrongDigest = good;
    wrongDigest.back() ^= 0xFF;
    Bytes trailing = good;
    // The digest is expected to be the last thing in the file, so even a single extra zero byte is
    // an error.
    trailing.push_back(0);

    struct Case
    {
        const char* what;
        Bytes bytes;
        const char* error;
    };
    // The intact file comes first as a control: it shows that the others are refused for the one
    // thing changed in them. The sealed cases have a correct digest and reach the field checks,
    // and the 16 zero bytes are as long as a digest with no body in front.
    const Case cases[] = {
        {"good", good, ""},
        {"too short", Bytes(16, 0), "File format error"},
        {"wrong stamp", Seal(ExportBody(1, {Record("In", Data(2))}, "TARNA", "OtherController")),
         "File format error"},
        {"wrong product", Seal(ExportBody(1, {Record("In", Data(2))}, "TARNB")), "Wrong product"},
        {"count 0", Seal(ExportBody(0, {})), "File format error"},
        {"count 1001", Seal(ExportBody(1001, {Record("In", Data(2))})), "File format error"},
        {"huge stamp length", Seal(hugeStamp), "File format error"},
        {"huge name length", Seal(hugeName), "File format error"},
        {"huge data length", Seal(hugeData), "File format error"},
        {"fewer records than counted", Seal(twoRecordsClaimed), "File format error"},
        {"truncated", truncated, "File format error"},
        {"wrong digest", wrongDigest, "File format error"},
        {"bytes behind the digest", trailing, "File format error"},
    };
    const auto file = m_dir / "crafted.tcpreset";
    for (const auto& c : cases)
    {
        Platform::AtomicFile::Replace(file, c.bytes);
        // Starts with an entry so that a refusal can be seen to empty the list, not merely to
        // leave it without additions.
        PresetList list{MakePreset("Listed", 0)};
        EXPECT_EQ(ImportError(m_here, file, list), c.error) << c.what;
        if (*c.error != 0)
        {
            EXPECT_TRUE(list.empty()) << c.what;
        }
        // Holds for the good file as well: an import fills the list and leaves the collection and
        // its file alone until AddMarked is called.
        EXPECT_EQ(m_collection->Presets().Count(), 1u) << c.what;
        EXPECT_EQ(Platform::AtomicFile::ReadAll(PresetsFile(m_here)), before) << c.what;
    }

    // One flipped byte anywhere before the digest.
    for (std::size_t i = 0; i + 16 < good.size(); ++i)
    {
        // For the 76-byte file the index runs from 0 to 59, the whole body. Adding 16 on the left
        // avoids a subtraction that could wrap in unsigned arithmetic.
        Bytes flipped = good;
        flipped[i] ^= 0x01;
        Platform::AtomicFile::Replace(file, flipped);
        PresetList list;
        // Flips inside the product name give this text and not "Wrong product", so the digest has
        // to be checked before the product is compared.
        EXPECT_EQ(ImportError(m_here, file, list), "File format error") << "byte " << i;
    }

    PresetList list{MakePreset("Listed", 0)};
    // A file that cannot be opened has its own text, distinct from one that was read and found
    // malformed. The list is emptied in both cases.
    EXPECT_EQ(ImportError(m_here, m_dir / "no such file.tcpreset", list), "File error");
    EXPECT_TRUE(list.empty());
}

TEST_F(PresetStoreTest, ImportForAProductNotLoadedReadsNothing)
{
    PresetList list{MakePreset("Listed", 0)};
    // The missing file would give "File error" if it were opened. The empty text and the untouched
    // list show that the import returns before that.
    EXPECT_EQ(ImportError(m_here, m_dir / "no such file.tcpreset", list), "");
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Listed"}));
}

TEST_F(PresetStoreTest, DeviceSettingsLiveInAFileNamedAfterTheHostName)
{
    TestSupport::FakeDeviceDescriptor descriptor;
    // Chosen for its path separator and its space: used as it stands, the name would lead out of
    // the data folder.
    descriptor.m_hostName = "../Stage Left";
    auto storageTask = m_here.manager.GetSettingsStorage(descriptor.HostName());
    ASSERT_TRUE(Pump(storageTask));
    auto storage = storageTask.Result();
    ASSERT_TRUE(storage);

    auto protector =
        std::make_shared<Platform::AesGcmProtector>(std::make_shared<Platform::KeyFile>(m_dir / "user.key"));
    Vt::Device::Models::Impl::BasicSettings settings(storage, protector);
    settings.SetDesiredExclusiveAccess(false);
    ASSERT_TRUE(Stored(settings.Save()));
    // The name stays inside the data folder, encoded.
    EXPECT_TRUE(std::filesystem::exists(m_here.folder / "..%2FStage%20Left.settings"));

    auto again = m_here.manager.GetSettingsStorage(descriptor.HostName());
    ASSERT_TRUE(Pump(again));
    // A second settings object with newly requested storage, so the value checked below has to
    // come through the file and not from the first object.
    Vt::Device::Models::Impl::BasicSettings restored(again.Result(), protector);
    ASSERT_TRUE(Stored(restored.RestoreAsync()));
    EXPECT_FALSE(restored.DesiredExclusiveAccess());

    // Closing the device goes through the entry's selection.
    std::vector<std::string> changes;
    auto sub =
        descriptor.PropertyChanged().Subscribe([&](std::string_view name) { changes.emplace_back(name); });
    descriptor.Deselect();
    EXPECT_FALSE(descriptor.IsSelected());
    // Exactly one notification is expected for the change of selection.
    EXPECT_EQ(changes, (std::vector<std::string>{"IsSelected"}));
}

TEST_F(PresetStoreTest, AFolderThatCannotBeMadeGivesNothingAndALogLine)
{
    std::filesystem::create_directories(m_dir / "blocked");
    // The stream is a temporary and closes at the end of the statement, so the file is on disk
    // before the installation is built. It occupies the path that should become the data folder.
    std::ofstream(m_dir / "blocked" / "ToberController") << "a file where the folder should be";
    Installation blocked(m_dir / "blocked");
    // The failure is reported as a null collection and a log line, not as an exception from the
    // task.
    EXPECT_EQ(Collection(blocked), nullptr);
    EXPECT_TRUE(m_log->Contains("Failed to create presets for TARNA (TARNA.presets: Not a directory)"));
    auto storage = blocked.manager.GetSettingsStorage("dev-1");
    ASSERT_TRUE(Pump(storage));
    // The settings path follows the same rule: the task completes normally with null, and the log
    // names the id and the file.
    EXPECT_EQ(storage.Result(), nullptr);
    EXPECT_TRUE(
        m_log->Contains("Failed to create settings storage for Id dev-1 (dev-1.settings: Not a directory)"));
}

} // namespace
