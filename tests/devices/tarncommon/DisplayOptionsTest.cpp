// The Tarn settings record's display tail laid out by hand, and the display options view model
// over the real record on a storage in memory.
#include "devices/tarncommon/models/impl/DeviceSettings.h"
#include "devices/tarncommon/viewmodels/impl/DisplayOptionsVm.h"
#include "support/MemoryStorage.h"
#include "support/PlainProtector.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

using TestSupport::MemoryStorage;
using TestSupport::PlainProtector;
using Bytes = std::vector<std::uint8_t>;
using Devices::TarnCommon::Models::Impl::DeviceSettings;
using Devices::TarnCommon::ViewModels::DisplayOptions;
using Devices::TarnCommon::ViewModels::Impl::DisplayOptionsVm;

// Settings restored from a storage in memory, with both ends open to the test. The storage must be
// declared before the settings, because members are initialised in that order and the settings are
// built on it.
struct Record
{
    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    std::shared_ptr<DeviceSettings> settings =
        std::make_shared<DeviceSettings>(storage, std::make_shared<PlainProtector>());

    // No argument means a device with nothing stored, while an empty tail means a stored record
    // that ends before the display bytes. Restoring must report success in both cases.
    explicit Record(std::optional<Bytes> storedTail = std::nullopt)
    {
        if (storedTail)
            storage->SetTail(*storedTail);
        EXPECT_TRUE(settings->RestoreAsync().Result());
    }
};

// Three flags that together make 28, that is the bits 4, 8 and 16. Channel names add 1, which
// gives the 29 seen further down.
constexpr auto cDefaults =
    DisplayOptions::Controls | DisplayOptions::InputMeters | DisplayOptions::OutputMeters;

TEST(DisplayOptionsTest, NewDeviceHasControlsAndBothMeters)
{
    Record record;
    DisplayOptionsVm vm(record.settings);
    EXPECT_EQ(vm.DisplayOptions(), cDefaults);
    EXPECT_EQ(static_cast<int>(vm.DisplayOptions()), 28);
    EXPECT_FALSE(vm.DisplayNarrowChannels());
    EXPECT_FALSE(vm.DisplayChannelNames());
    EXPECT_TRUE(vm.DisplayControls());
    // Saving untouched defaults shows the layout: narrow, names, controls, input meters, output
    // meters, one byte each.
    record.settings->Save().Result();
    EXPECT_EQ(record.storage->Tail(), (Bytes{0, 0, 1, 1, 1}));
}

// Each change is announced with the complete set of options, not just the one that changed, and is
// written to the storage once.
TEST(DisplayOptionsTest, ChangeAnnouncesTheSetAndSavesTheRecord)
{
    Record record;
    DisplayOptionsVm vm(record.settings);
    std::vector<DisplayOptions> announced;
    auto subscription = vm.Changed().Subscribe([&](DisplayOptions o) { announced.push_back(o); });

    auto task = vm.SetDisplayChannelNames(true);
    ASSERT_TRUE(task.IsCompleted());
    task.Result();
    EXPECT_EQ(announced, (std::vector<DisplayOptions>{cDefaults | DisplayOptions::ChannelNames}));
    EXPECT_EQ(static_cast<int>(vm.DisplayOptions()), 29);
    EXPECT_EQ(record.storage->stores, 1);
    EXPECT_EQ(record.storage->Tail(), (Bytes{0, 1, 1, 1, 1}));

    // The same value again: nothing announced, nothing written.
    vm.SetDisplayChannelNames(true).Result();
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_EQ(record.storage->stores, 1);

    // Flips the other four options one by one, which turns the tail from 0, 1, 1, 1, 1 into 1, 1,
    // 0, 0, 0. The tail then proves that no setter touches a neighbour's byte.
    vm.SetDisplayNarrowChannels(true).Result();
    vm.SetDisplayInputMeters(false).Result();
    vm.SetDisplayOutputMeters(false).Result();
    vm.SetDisplayControls(false).Result();
    EXPECT_EQ(vm.DisplayOptions(), DisplayOptions::ChannelNames | DisplayOptions::Narrow);
    EXPECT_EQ(announced.back(), vm.DisplayOptions());
    EXPECT_EQ(record.storage->Tail(), (Bytes{1, 1, 0, 0, 0}));
    EXPECT_TRUE(vm.DisplayNarrowChannels() && vm.DisplayChannelNames() && !vm.DisplayControls() &&
                !vm.DisplayInputMeters() && !vm.DisplayOutputMeters());

    // A new view model over the stored record reads what was saved.
    Record reopened(record.storage->Tail());
    EXPECT_EQ(DisplayOptionsVm(reopened.settings).DisplayOptions(), vm.DisplayOptions());
}

// The 2 and the 0xFF both read as on. Changing only the names then rewrites the whole tail from
// the true and false values, so those two bytes come back as 1 as well.
TEST(DisplayOptionsTest, AnyNonzeroByteIsTrueAndIsWrittenBackAsOne)
{
    Record record(Bytes{2, 0, 0xFF, 0, 1});
    DisplayOptionsVm vm(record.settings);
    EXPECT_EQ(vm.DisplayOptions(),
              DisplayOptions::Narrow | DisplayOptions::Controls | DisplayOptions::OutputMeters);
    vm.SetDisplayChannelNames(true).Result();
    EXPECT_EQ(record.storage->Tail(), (Bytes{1, 1, 1, 0, 1}));
}

TEST(DisplayOptionsTest, ShortRecordKeepsTheDefaultsOfWhatItLacks)
{
    // The two bytes cover narrow and names; the three that are absent stay on, as for a new
    // device.
    Record twoBytes(Bytes{1, 1});
    EXPECT_EQ(DisplayOptionsVm(twoBytes.settings).DisplayOptions(),
              cDefaults | DisplayOptions::Narrow | DisplayOptions::ChannelNames);

    Record none(Bytes{}); // written before the display options existed
    EXPECT_EQ(DisplayOptionsVm(none.settings).DisplayOptions(), cDefaults);
    EXPECT_TRUE(none.settings->DesiredExclusiveAccess());
}

// The new value is set in memory whether or not the storage takes it, so the view model and the
// stored record can differ afterwards. The two halves cover a store that fails quietly and one
// that throws.
TEST(DisplayOptionsTest, FailedSaveKeepsTheNewValue)
{
    Record record;
    DisplayOptionsVm vm(record.settings);
    record.storage->failStores = true;
    vm.SetDisplayNarrowChannels(true).Result(); // the storage logged it; the task completes
    EXPECT_TRUE(vm.DisplayNarrowChannels());
    EXPECT_TRUE(HasAll(vm.DisplayOptions(), DisplayOptions::Narrow));

    record.storage->throwOnStore = true;
    // The call itself does not throw. The exception is kept in the completed task and comes out at
    // Result, by which time the option is already off.
    auto task = vm.SetDisplayControls(false);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), std::runtime_error);
    EXPECT_FALSE(HasAll(vm.DisplayOptions(), DisplayOptions::Controls));
    EXPECT_FALSE(vm.DisplayControls());
}

} // namespace
