// A device's presets view model: the list with this device's favourites and the preset flows,
// with the real device against the simulated device over loopback.
#include "vt/device/viewmodels/impl/PresetsVm.h"
#include "support/FakePresetStore.h"
#include "support/FakeSettings.h"
#include "support/LoopbackDeviceFixture.h"
#include "support/PropertyLog.h"
#include "support/RecordingNavigator.h"
#include "vt/device/models/InvalidDataError.h"

#include <gtest/gtest.h>

namespace
{

using namespace TestSupport;
using Vt::Device::ViewModels::IPresetVm;
using Vt::Device::ViewModels::PresetPart;
using Vt::Device::ViewModels::Impl::PresetsVm;
using PresetPtr = std::shared_ptr<Vt::Device::Models::IPreset>;

// Tests that check the first fill of the list put presets and favourites into the fakes before
// OpenPresets. Tests that check how the list follows changes do so afterwards.
class PresetsVmTest : public LoopbackDeviceFixture
{
protected:
    void OpenPresets()
    {
        // Open belongs to the base fixture and runs first, since the view model is built on
        // m_device and its preset flows talk through it.
        Open();
        m_vm = std::make_unique<PresetsVm>(m_manager, m_store, m_settings, m_device);
        // OnViewLoaded puts the view model into its shown state, in which its list follows the
        // store. OnViewUnloaded ends that again.
        m_vm->OnViewLoaded();
    }

    // Renders the list as text, with a star after a favourite's name, so one comparison covers
    // names, order and flags: a favourite "a" between "A" and "b" gives A, a*, b. The star comes
    // from the row's own flag, which can differ from what IsFavourite says for the name.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> names;
        for (const auto& row : m_vm->PresetVms().Items())
            names.push_back(row->Preset()->Name() + (row->IsFavourite() ? "*" : ""));
        return names;
    }

    // Pumps until the task is done and then hands out its result. An error held by the task is
    // thrown from Result, so it leaves Await as an exception.
    template <typename T> T Await(const Vt::Lib::Task<T>& task)
    {
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // The view model gets these same objects, so a test can change the store behind its back, make
    // it fail, or count the saves.
    std::shared_ptr<FakePresetManager> m_manager = std::make_shared<FakePresetManager>();
    std::shared_ptr<FakePresetCollection> m_store = std::make_shared<FakePresetCollection>();
    std::shared_ptr<FakeSettings> m_settings = std::make_shared<FakeSettings>();
    // Declared after the fakes, so it is destroyed before the test's own handles on them go.
    std::unique_ptr<PresetsVm> m_vm;
};

TEST_F(PresetsVmTest, AProductWithoutPresets)
{
    OpenPresets();
    EXPECT_EQ(m_vm->PresetVms().Count(), 0u);
    EXPECT_EQ(m_vm->CurrentPreset(), nullptr);
    auto& parts = m_vm->SelectedPresetVm();
    EXPECT_EQ(parts.PresetName(), "");
    EXPECT_EQ(parts.Parts(), (std::vector<PresetPart>{{"Audio settings", 0, true, false},
                                                      {"Channel names", 1, true, false}}));
    // Without a preset nothing reaches the device.
    EXPECT_FALSE(Await(parts.Apply(1)));
    // One more exchange with the simulated device gives a command sent by mistake the time to
    // arrive before the count is read.
    ASSERT_TRUE(PollAndAnswer());
    EXPECT_EQ(m_sim->CountReceived(SimulatedDevice::OpSetPreset), 0u);
}

TEST_F(PresetsVmTest, TheListIsInNameOrderWithThisDevicesFavourites)
{
    // Put in another order than the expected one, A, a, b.
    m_store->Put("b");
    m_store->Put("A");
    m_store->Put("a");
    m_settings->favourites.Add("a");
    m_settings->favourites.Add("Gone"); // a favourite name without a preset stays one
    OpenPresets();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"A", "a*", "b"})); // two rows for names differing in case
    EXPECT_TRUE(m_vm->IsFavourite("Gone"));
    EXPECT_TRUE(m_vm->Contains("A"));
    // Names are matched with their case: "b" is stored, "B" is not.
    EXPECT_FALSE(m_vm->Contains("B"));
}

TEST_F(PresetsVmTest, CreatingAPresetStoresTheDeviceStateAsAFavourite)
{
    OpenPresets();
    // Only dac is changed on top of the simulated device's current settings. SyncReports then has
    // to bring the change to the device model, because CreatePreset stores what the model knows.
    auto unit = m_sim->UnitSettings();
    unit.dac = 3;
    m_sim->SetUnitSettings(unit);
    ASSERT_TRUE(SyncReports());

    EXPECT_TRUE(Await(m_vm->CreatePreset("Show")));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Show*"}));
    ASSERT_NE(m_vm->CurrentPreset(), nullptr);
    EXPECT_EQ(m_vm->CurrentPreset()->Name(), "Show");
    // The sixth byte is the 3 set as dac above, which shows that the preset holds the reported
    // state and not defaults.
    EXPECT_EQ(m_vm->CurrentPreset()->GetSelectedParts(1, 0), (Bytes{0, 0, 1, 0, 0, 3, 2, 0}));
    // Adding the new name to the favourites costs one save.
    EXPECT_EQ(m_settings->saves, 1);

    // The same name again replaces it: one row.
    EXPECT_TRUE(Await(m_vm->CreatePreset("Show")));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Show*"}));
    EXPECT_EQ(m_store->Presets().Count(), 1u);

    // Outer white space is no part of a name, and nothing is no name.
    EXPECT_TRUE(Await(m_vm->CreatePreset("  Show\t")));
    EXPECT_FALSE(Await(m_vm->CreatePreset(" \t ")));
    EXPECT_FALSE(Await(m_vm->CreatePreset("")));
    // "  Show\t" is trimmed to "Show" and replaces the stored preset, and the two refused names
    // add nothing, so one row and one preset remain.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Show*"}));
    EXPECT_EQ(m_store->Presets().Count(), 1u);
}

TEST_F(PresetsVmTest, AFailedStoreIsReportedAndTheListShowsWhatIsStored)
{
    OpenPresets();
    m_store->failStores = true;
    EXPECT_FALSE(Await(m_vm->CreatePreset("Show")));
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(m_vm->CurrentPreset(), nullptr);
    EXPECT_TRUE(m_vm->IsFavourite("Show")); // added before the store failed

    // The store works just long enough to take "Old". With failures on again, the delete cannot go
    // through, and the row has to stay because the preset is still stored.
    m_store->failStores = false;
    m_store->Put("Old")->SetMarked(true);
    m_store->failStores = true;
    EXPECT_FALSE(Await(m_vm->DeleteMarked()));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Old"}));
}

TEST_F(PresetsVmTest, ApplyingThroughThePartsSendsTheSelectedPartsAndWaitsForTheDevice)
{
    const auto stored = m_store->Put("Show");
    OpenPresets();
    m_vm->SetSelectedPreset(stored);
    auto& parts = m_vm->SelectedPresetVm();
    EXPECT_EQ(parts.PresetName(), "Show");

    auto task = parts.Apply(1);
    // Waiting until the command has arrived makes the next check meaningful: the task is then open
    // for want of a confirmation, not because nothing was sent yet.
    ASSERT_TRUE(m_sim->WaitForReceived(SimulatedDevice::OpSetPreset, 1));
    EXPECT_EQ(m_sim->Presets().at(0), (Bytes{0, 0, 1, 0, 1, 2, 2, 0}));
    EXPECT_FALSE(task.IsCompleted());
    m_sim->SendStatus(); // the device shows its new preset generation
    EXPECT_TRUE(Await(task));
    // The preset becomes the current one once the device has confirmed it. An application that
    // fails leaves no current preset, as the next test shows.
    EXPECT_EQ(m_vm->CurrentPreset(), stored);
}

TEST_F(PresetsVmTest, AnApplicationTheDeviceNeverConfirmsFails)
{
    const auto stored = m_store->Put("Show");
    OpenPresets();
    auto task = m_vm->Apply(stored, 1, 2);
    ASSERT_TRUE(m_sim->WaitForReceived(SimulatedDevice::OpSetPreset, 1));
    // Time is handed to OnPoll as a number, so the test reaches the timeout by raising m_now by
    // 3001 and then by 1000, with a poll after each step, and waits for no real clock. No status
    // is sent in between, so nothing can confirm the application.
    m_now += 3001;
    m_device->OnPoll(m_now);
    m_now += 1000;
    m_device->OnPoll(m_now);
    EXPECT_FALSE(Await(task));
    EXPECT_EQ(m_vm->CurrentPreset(), nullptr);
}

TEST_F(PresetsVmTest, MalformedPresetDataReachesTheCallerAndNothingIsSent)
{
    OpenPresets();
    // Four bytes with a 9 in third place, where the well-formed presets in these tests have eight
    // bytes and a 1.
    auto broken =
        std::make_shared<Vt::Device::Models::Impl::Preset>("Broken", std::vector<std::uint8_t>{0, 0, 9, 0});
    auto task = m_vm->Apply(broken, 1, 2);
    // Apply itself returns normally and the error travels inside the task, so the task is first
    // brought to completion and only Result is expected to throw.
    ASSERT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    EXPECT_THROW(task.Result(), Vt::Device::Models::InvalidDataError);
    EXPECT_EQ(m_vm->CurrentPreset(), nullptr);
    ASSERT_TRUE(PollAndAnswer());
    EXPECT_EQ(m_sim->CountReceived(SimulatedDevice::OpSetPreset), 0u);
}

TEST_F(PresetsVmTest, DeletingMarkedPresetsForgetsTheCurrentOneAndItsFavourites)
{
    OpenPresets();
    // Presets created through the view model become favourites, and the last one created, "Two",
    // is the current one. "Three" goes straight into the store and is no favourite.
    ASSERT_TRUE(Await(m_vm->CreatePreset("One")));
    ASSERT_TRUE(Await(m_vm->CreatePreset("Two")));
    m_store->Put("Three");
    const int saves = m_settings->saves;
    m_vm->Find("Two")->SetMarked(true);
    m_vm->Find("Three")->SetMarked(true);
    EXPECT_TRUE(Await(m_vm->DeleteMarked()));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"One*"}));
    EXPECT_EQ(m_vm->CurrentPreset(), nullptr);
    EXPECT_FALSE(m_vm->IsFavourite("Two"));
    // Counted from the number taken before the delete, since creating the presets saved as well.
    // Removing two presets, one of them a favourite, costs a single save.
    EXPECT_EQ(m_settings->saves, saves + 1);
}

TEST_F(PresetsVmTest, ImportThenMergeTheMarkedOnes)
{
    OpenPresets();
    auto keep = std::make_shared<Vt::Device::Models::Impl::Preset>(
        "Keep", std::vector<std::uint8_t>{0, 0, 1, 0, 0, 0, 0, 0});
    auto drop = std::make_shared<Vt::Device::Models::Impl::Preset>(
        "Drop", std::vector<std::uint8_t>{0, 0, 1, 0, 0, 0, 0, 0});
    m_manager->fileContents = {keep, drop};
    Await(m_vm->Import(Platform::StorageFile("in.tcpreset")));
    ASSERT_EQ(m_vm->ImportedPresets().size(), 2u);
    // The mark sits on the preset object, so setting it through the test's own handle is seen by
    // the view model, which works on the imported objects.
    keep->SetMarked(true);
    EXPECT_TRUE(Await(m_vm->MergeMarked()));
    // Merging empties the whole import list, the unmarked "Drop" included, which is not stored.
    // The merged "Keep" becomes a favourite, with one save.
    EXPECT_TRUE(m_vm->ImportedPresets().empty());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Keep*"}));
    EXPECT_EQ(m_settings->saves, 1);
    m_vm->UnmarkAll();
    EXPECT_FALSE(keep->IsMarked());
}

TEST_F(PresetsVmTest, AFailedImportLeavesNothingToMerge)
{
    OpenPresets();
    // The file has contents as well as an error, so the empty import list at the end is due to the
    // error and not to an empty file.
    m_manager->fileContents = {m_store->Put("X")};
    m_manager->importError = "Wrong product";
    auto task = m_vm->Import(Platform::StorageFile("other.tcpreset"));
    // The failed import is complete on return, without any pumping.
    ASSERT_TRUE(task.IsCompleted());
    // Written out instead of EXPECT_THROW because the message has to reach the caller unchanged,
    // too.
    try
    {
        task.Result();
        FAIL() << "no error";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_STREQ(e.what(), "Wrong product");
    }
    EXPECT_TRUE(m_vm->ImportedPresets().empty());
}

TEST_F(PresetsVmTest, ExportHandsTheMarkedPresetsToTheManager)
{
    m_store->Put("A")->SetMarked(true);
    m_store->Put("B");
    OpenPresets();
    Await(m_vm->ExportMarked(Platform::StorageFile("out.tcpreset")));
    EXPECT_EQ(m_manager->exported, (std::vector<std::string>{"A"}));
    EXPECT_EQ(m_manager->exportedTo, "out.tcpreset");
}

TEST_F(PresetsVmTest, Favourites)
{
    m_store->Put("A");
    m_store->Put("B");
    OpenPresets();
    // Row 0 is "A" by name order. The handle is kept to watch the row's own flag apart from the
    // favourite names.
    const auto rowA = m_vm->PresetVms().At(0);

    Await(m_vm->SetFavourite(rowA, true));
    EXPECT_TRUE(rowA->IsFavourite());
    EXPECT_TRUE(m_vm->IsFavourite("A"));
    EXPECT_EQ(m_settings->saves, 1);

    Await(m_vm->SetFavourite(std::string("A"), true)); // no change: no save
    EXPECT_EQ(m_settings->saves, 1);
    Await(m_vm->SetFavourite(std::string("A"), false));
    EXPECT_FALSE(m_vm->IsFavourite("A"));
    EXPECT_TRUE(rowA->IsFavourite()); // by name: the row's flag is left
    EXPECT_EQ(m_settings->saves, 2);

    // "A*" is the flag left on the row by the removal by name above, as "A" is not in this call.
    // "B" gets its star here, and a name without a preset is accepted. Two names cost one save.
    Await(m_vm->SetFavourites(std::vector<std::string>{"B", "Nowhere"}, true));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"A*", "B*"}));
    EXPECT_TRUE(m_vm->IsFavourite("Nowhere"));
    EXPECT_EQ(m_settings->saves, 3);

    // Passing the rows clears their flags along with the names, so the leftover star of "A" goes
    // as well.
    Await(m_vm->SetFavourites(std::vector<std::shared_ptr<IPresetVm>>(m_vm->PresetVms().Items()), false));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(m_vm->IsFavourite("B"));
    EXPECT_EQ(m_settings->saves, 4);
}

TEST_F(PresetsVmTest, TheListFollowsTheStoreWhileShownAndCatchesUpWhenShownAgain)
{
    OpenPresets();
    m_store->Put("A");
    // Read straight after the change, without pumping: the list is updated within the store's own
    // change.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"A"}));
    m_store->presets.RemoveAll([](const PresetPtr& p) { return p->Name() == "A"; });
    EXPECT_TRUE(Rows().empty());

    // Another device of the product stores a preset while no box of this one is shown.
    m_vm->OnViewUnloaded();
    m_store->Put("Other");
    EXPECT_TRUE(Rows().empty());
    m_vm->OnViewLoaded();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Other"}));
}

TEST_F(PresetsVmTest, FavouritesBelongToTheDevice)
{
    m_store->Put("Shared");
    OpenPresets();
    auto otherSettings = std::make_shared<FakeSettings>();
    // Same manager, store and device, but settings of its own. It is never told that it is shown,
    // yet it has a row already, so construction alone fills the list.
    PresetsVm other(m_manager, m_store, otherSettings, m_device);
    Await(m_vm->SetFavourite(m_vm->PresetVms().At(0), true));
    EXPECT_TRUE(m_vm->PresetVms().At(0)->IsFavourite());
    EXPECT_FALSE(other.PresetVms().At(0)->IsFavourite());
    EXPECT_FALSE(other.IsFavourite("Shared"));
}

} // namespace
