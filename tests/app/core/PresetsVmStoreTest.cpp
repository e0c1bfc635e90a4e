// A device's presets view model over the real preset store in a temporary folder, with the real
// device against the simulated device over loopback: what one engineer stores, deletes, exports
// and another imports.
#include "app/core/models/PresetImportError.h"
#include "app/core/models/impl/FallbackPresetManager.h"
#include "app/core/models/impl/PresetManager.h"
#include "support/FakePresetStore.h"
#include "support/FakeSettings.h"
#include "support/LoopbackDeviceFixture.h"
#include "support/MemorySettings.h"
#include "support/PropertyLog.h"
#include "support/RecordingLog.h"
#include "support/RecordingNavigator.h"
#include "support/TempDir.h"
#include "vt/common/Defs.h"
#include "vt/common/models/impl/LocalStorage.h"
#include "vt/device/models/impl/FavouriteCheck.h"
#include "vt/device/models/impl/Preset.h"
#include "vt/device/viewmodels/impl/PresetsVm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{

using namespace TestSupport;
using ToberController::Models::PresetImportError;
using ToberController::Models::Impl::PresetManager;
using Vt::Device::Models::IPreset;
using Vt::Device::Models::IPresetCollection;
using Vt::Device::Models::PresetDescriptor;
using Vt::Device::ViewModels::Impl::PresetsVm;

// One installation of the application: its own data folder and preset store.
struct Installation
{
    // Tests start a second Installation on the same root to stand for a restart. The
    // MemorySettings are new for each one, so what the second finds comes from the files under
    // root / "ToberController". The tests build their own paths to that same folder.
    explicit Installation(const std::filesystem::path& root)
        : manager(std::make_shared<PresetManager>(std::make_shared<Vt::Common::Models::Impl::LocalStorage>(
              std::string(Vt::Common::Defs::LocalStorageStamp), Vt::Common::Defs::LocalStorageVersion,
              std::make_shared<Platform::ApplicationData>(root / "ToberController",
                                                          std::make_shared<Platform::MemorySettings>()))))
    {
    }
    std::shared_ptr<PresetManager> manager;
};

// Each test gets its own temporary folder and one FakeSettings. That settings object is shared by
// the view models of a test, so favourites outlive a "restart" while presets have to come back
// from disk.
class PresetsVmStoreTest : public LoopbackDeviceFixture
{
protected:
    // Turns a task into a plain value by pumping until it completes. If the task failed, Result()
    // throws here, so a call whose value is ignored, such as an export, still fails the test.
    template <typename T> T Await(const Vt::Lib::Task<T>& task)
    {
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // Asks the manager again on each call with a new factory. The product picks the set of
    // presets: "TARNA" is kept in TARNA.presets.
    std::shared_ptr<IPresetCollection> Presets(Installation& at, std::string product = "TARNA")
    {
        return Await(at.manager->GetProductPresets(std::make_shared<FakePresetFactory>(std::move(product))));
    }

    // Runs OnViewLoaded before handing the view model out. It is tied to at.manager and the TARNA
    // presets, so tests needing another manager or product build their PresetsVm themselves.
    std::unique_ptr<PresetsVm> PresetsOf(Installation& at, std::shared_ptr<FakeSettings> settings)
    {
        auto vm = std::make_unique<PresetsVm>(at.manager, Presets(at), std::move(settings), m_device);
        vm->OnViewLoaded();
        return vm;
    }

    // Flattens the rows to names in list order, with "*" after a favourite, so one comparison
    // checks order, names and favourite marks: "Show*" is a favourite, "Show" is not.
    static std::vector<std::string> Rows(const PresetsVm& vm)
    {
        std::vector<std::string> names;
        for (const auto& row : vm.PresetVms().Items())
            names.push_back(row->Preset()->Name() + (row->IsFavourite() ? "*" : ""));
        return names;
    }

    // The destructor body runs before the members are destroyed, so the logger is reset while
    // m_log still exists and the next test does not inherit this one's log.
    ~PresetsVmStoreTest() override { Vt::Lib::Logger::ResetForTesting(); }

    Platform::TempDir m_dir;
    std::shared_ptr<FakeSettings> m_settings = std::make_shared<FakeSettings>();
    std::shared_ptr<RecordingLog> m_log = RecordingLog::Install();
};

TEST_F(PresetsVmStoreTest, CreatedPresetsAreInTheStoreWhenTheApplicationStartsAgain)
{
    Open();
    auto unit = m_sim->UnitSettings();
    unit.adc = 2;
    m_sim->SetUnitSettings(unit);
    m_sim->SetChannelName(true, 0, "Kick");
    // The simulator's new values must have reached the device before the first preset is created,
    // or the bytes expected further down would depend on timing.
    ASSERT_TRUE(SyncReports());
    {
        // The scope ends the first run: the view model and then the installation are gone before
        // the same folder is opened again.
        Installation here(m_dir / "here");
        auto vm = PresetsOf(here, m_settings);
        ASSERT_TRUE(Await(vm->CreatePreset("Show")));
        ASSERT_TRUE(Await(vm->CreatePreset("Soundcheck")));
        EXPECT_EQ(Rows(*vm), (std::vector<std::string>{"Show*", "Soundcheck*"}));
    }
    Installation again(m_dir / "here");
    auto vm = PresetsOf(again, m_settings);
    // The names were read back from disk, while the stars come from m_settings, which both runs
    // share.
    EXPECT_EQ(Rows(*vm), (std::vector<std::string>{"Show*", "Soundcheck*"}));
    const auto show = vm->Find("Show");
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->GetSelectedParts(1, 2), (Bytes{0, 0, 1, 0, 2, 0, 2, 0}));

    // Applying the stored preset sends exactly its data.
    auto task = vm->Apply(show, 3, 2);
    // Wait for the datagram first, since Presets().at(0) throws while nothing has arrived. The
    // status goes out before the task is awaited, because awaiting it earlier would block this
    // thread before SendStatus.
    ASSERT_TRUE(m_sim->WaitForReceived(SimulatedDevice::OpSetPreset, 1));
    EXPECT_EQ(m_sim->Presets().at(0), *show->GetSelectedParts(3, 2));
    m_sim->SendStatus();
    EXPECT_TRUE(Await(task));
    // Compares pointers: the current preset is the very object Find returned, not an equal copy.
    EXPECT_EQ(vm->CurrentPreset(), show);
}

TEST_F(PresetsVmStoreTest, TheFavouriteIsWrittenAfterItsPreset)
{
    Open();
    Installation here(m_dir / "here");
    auto vm = PresetsOf(here, m_settings);
    const auto file = m_dir / "here" / "ToberController" / "TARNA.presets";
    std::vector<std::uintmax_t> sizesAtSave;
    // Looks at the presets file at the moment the settings are saved. With the wrong order the
    // file would be missing, which makes file_size throw, or still empty, which gives 0.
    m_settings->onSave = [&] { sizesAtSave.push_back(std::filesystem::file_size(file)); };
    ASSERT_TRUE(Await(vm->CreatePreset("Show")));
    // One created preset means exactly one save; the ASSERT also guards the index below.
    ASSERT_EQ(sizesAtSave.size(), 1u);
    EXPECT_GT(sizesAtSave[0], 0u) << "the preset is on disk before the favourite naming it";
}

TEST_F(PresetsVmStoreTest, AFavouriteNamingNoStoredPresetIsDroppedWithALogLine)
{
    Open();
    Installation here(m_dir / "here");
    auto vm = PresetsOf(here, m_settings);
    ASSERT_TRUE(Await(vm->CreatePreset("Show")));
    vm.reset();
    // Added straight to the settings, with the view model already gone, to get a favourite that
    // has no preset.
    m_settings->AddFavouritePresetName("Gone");

    using Vt::Device::Models::Impl::FavouriteCheck;
    EXPECT_TRUE(FavouriteCheck::DropUnknown(*m_settings, *Presets(here), "dev-1.settings"));
    EXPECT_EQ(m_settings->favourites.Items(), std::vector<std::string>{"Show"});
    EXPECT_TRUE(
        m_log->Contains("dev-1.settings: dropped the favourite \"Gone\", no stored preset has that name"));
    // The first call removed "Gone", so this one finds nothing to drop and returns false.
    EXPECT_FALSE(FavouriteCheck::DropUnknown(*m_settings, *Presets(here), "dev-1.settings"));

    // While not every preset is known, nothing is dropped.
    m_settings->AddFavouritePresetName("Unknown");
    Installation damaged(m_dir / "damaged");
    std::filesystem::create_directories(m_dir / "damaged" / "ToberController");
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // Presets(damaged) reads the file.
    std::ofstream(m_dir / "damaged" / "ToberController" / "TARNA.presets") << "not a presets file";
    EXPECT_FALSE(FavouriteCheck::DropUnknown(*m_settings, *Presets(damaged), "dev-1.settings"));
    EXPECT_TRUE(m_settings->IsFavourite("Unknown"));
}

TEST_F(PresetsVmStoreTest, APresetThatReachesNoFileIsSaidToBeInMemoryOnly)
{
    Open();
    const auto folder = m_dir / "here" / "ToberController";
    {
        // The presets file cannot be opened: the collection lives in memory.
        std::filesystem::create_directories(folder);
        // The link has one level and its target exists. The "Too many levels of symbolic links"
        // text expected below is the system's error for an open that refuses to follow a link.
        std::ofstream(m_dir / "elsewhere") << "x";
        std::filesystem::create_symlink(m_dir / "elsewhere", folder / "TARNA.presets");
        Installation here(m_dir / "here");
        auto fallback = std::make_shared<ToberController::Models::Impl::FallbackPresetManager>(here.manager);
        auto presets = Await(fallback->GetProductPresets(std::make_shared<FakePresetFactory>("TARNA")));
        PresetsVm vm(fallback, presets, m_settings, m_device);
        vm.OnViewLoaded();
        // Creating succeeds although nothing reaches a file; only StoreFailure tells the user so.
        // In the second case below the same call returns false.
        EXPECT_TRUE(Await(vm.CreatePreset("Show")));
        EXPECT_EQ(vm.StoreFailure(), "the presets file could not be opened");
        EXPECT_TRUE(m_log->Contains("Failed to create presets for TARNA (TARNA.presets: Too many levels of "
                                    "symbolic links)"));
        // Removes the link itself, not its target, so the next block can open a real file under
        // this name.
        std::filesystem::remove(folder / "TARNA.presets");
    }
    {
        // The file opens, but a write cannot replace it.
        Installation here(m_dir / "here");
        auto vm = PresetsOf(here, m_settings);
        EXPECT_EQ(vm->StoreFailure(), "");
        std::filesystem::remove(folder / "TARNA.presets");
        // A directory now has the file's name, and a file cannot be renamed over a directory. It
        // must be put there after PresetsOf, or opening would fail instead of writing.
        std::filesystem::create_directories(folder / "TARNA.presets" / "in the way");
        EXPECT_FALSE(Await(vm->CreatePreset("Soundcheck")));
        EXPECT_NE(vm->StoreFailure(), "");
        EXPECT_TRUE(vm->Contains("Soundcheck")) << "kept for this run, and said to be so";
        // The log line must quote the same reason that StoreFailure gives, whatever its wording.
        EXPECT_FALSE(
            m_log->StartingWith("Failed to write to TARNA.presets (" + vm->StoreFailure() + ")").empty());
    }
}

TEST_F(PresetsVmStoreTest, DeletedPresetsAreGoneFromTheStore)
{
    Open();
    Installation here(m_dir / "here");
    auto vm = PresetsOf(here, m_settings);
    ASSERT_TRUE(Await(vm->CreatePreset("Keep")));
    ASSERT_TRUE(Await(vm->CreatePreset("Drop")));
    // DeleteMarked works on marks, so the unmarked "Keep" has to survive it.
    vm->Find("Drop")->SetMarked(true);
    EXPECT_TRUE(Await(vm->DeleteMarked()));
    EXPECT_EQ(Rows(*vm), (std::vector<std::string>{"Keep*"}));
    // The favourite goes with its preset; otherwise the settings would name a preset that no
    // longer exists.
    EXPECT_FALSE(vm->IsFavourite("Drop"));
    vm.reset();

    Installation again(m_dir / "here");
    EXPECT_EQ(Rows(*PresetsOf(again, m_settings)), (std::vector<std::string>{"Keep*"}));
}

TEST_F(PresetsVmStoreTest, ExportedPresetsAreImportedAndMergedElsewhere)
{
    Open();
    Installation here(m_dir / "here");
    auto vm = PresetsOf(here, m_settings);
    ASSERT_TRUE(Await(vm->CreatePreset("Show")));
    ASSERT_TRUE(Await(vm->CreatePreset("Tour")));
    vm->Find("Show")->SetMarked(true);
    vm->Find("Tour")->SetMarked(true);
    const auto file = m_dir / "show.tcpreset";
    // Both marked presets go into this one file, which is why the import below lists two.
    Await(vm->ExportMarked(Platform::StorageFile(file)));
    vm->UnmarkAll();
    ASSERT_TRUE(std::filesystem::exists(file));

    // Another installation that already has a "Tour" of its own.
    Installation there(m_dir / "there");
    // Separate settings, so the first installation's favourites cannot put stars on these rows.
    auto theirs = std::make_shared<FakeSettings>();
    auto other = PresetsOf(there, theirs);
    ASSERT_TRUE(Await(other->CreatePreset("Tour")));
    Await(other->Import(Platform::StorageFile(file)));
    // Import only lists what the file holds, the clashing "Tour" included; nothing joins the
    // stored presets before MergeMarked.
    ASSERT_EQ(other->ImportedPresets().size(), 2u);
    // The store marks the names it already has; the user keeps the new one instead.
    for (const auto& p : other->ImportedPresets())
        p->SetMarked(p->Name() == "Show");
    EXPECT_TRUE(Await(other->MergeMarked()));
    other->UnmarkAll();
    EXPECT_TRUE(other->ImportedPresets().empty());
    // "Show" comes first although "Tour" was created earlier here, so the rows are not in order of
    // creation. The merged preset has become a favourite too.
    EXPECT_EQ(Rows(*other), (std::vector<std::string>{"Show*", "Tour*"}));
    other.reset();

    Installation reread(m_dir / "there");
    auto last = PresetsOf(reread, theirs);
    EXPECT_EQ(Rows(*last), (std::vector<std::string>{"Show*", "Tour*"}));
}

TEST_F(PresetsVmStoreTest, AFileOfAnotherProductIsRefused)
{
    Open();
    Installation here(m_dir / "here");
    {
        // Built directly because PresetsOf takes the TARNA presets. The manager and settings are
        // the same ones the TARNA view model uses below, so only the product differs.
        auto otherProduct =
            std::make_unique<PresetsVm>(here.manager, Presets(here, "ORVIK"), m_settings, m_device);
        ASSERT_TRUE(Await(otherProduct->CreatePreset("Mix")));
        otherProduct->Find("Mix")->SetMarked(true);
        Await(otherProduct->ExportMarked(Platform::StorageFile(m_dir / "mix.tcpreset")));
    }
    auto vm = PresetsOf(here, m_settings);
    auto task = vm->Import(Platform::StorageFile(m_dir / "mix.tcpreset"));
    ASSERT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    // The import's failure is kept in the task and thrown by Result(). An exception of another
    // type is not caught here and fails the test.
    try
    {
        task.Result();
        FAIL() << "imported";
    }
    catch (const PresetImportError& error)
    {
        EXPECT_STREQ(error.what(), "Wrong product");
    }
    // A refused file leaves nothing behind in the import list, and "Mix", stored through the same
    // manager, does not show among the TARNA rows.
    EXPECT_TRUE(vm->ImportedPresets().empty());
    EXPECT_TRUE(Rows(*vm).empty());
}

} // namespace
