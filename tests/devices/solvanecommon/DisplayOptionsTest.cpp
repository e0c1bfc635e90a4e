// The mixer settings record's tail laid out by hand, and the display options view model over the
// real record on a storage in memory (and over a record whose save waits, to see the order).
#include "devices/solvanecommon/models/impl/DeviceSettings.h"
#include "devices/solvanecommon/viewmodels/impl/DisplayOptionsVm.h"
#include "support/MemoryStorage.h"
#include "support/PlainProtector.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using TestSupport::MemoryStorage;
using TestSupport::PlainProtector;
using Bytes = std::vector<std::uint8_t>;
using Devices::SolvaneCommon::Models::Impl::DeviceSettings;
using Devices::SolvaneCommon::ViewModels::Impl::DisplayOptionsVm;

// Checks the display options from both ends: the bytes in the storage's tail and what
// DisplayOptionsVm answers and announces. Record puts a real DeviceSettings on a storage in
// memory, seeds it if asked, and restores it at once. The view model changes the value in memory
// and then saves, which leaves two bytes: the channel names flag and a mask with one bit per
// voice. WaitingSettings holds its saves open, so a test can look between the change and the end
// of the save.
struct Record
{
    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    std::shared_ptr<DeviceSettings> settings =
        std::make_shared<DeviceSettings>(storage, std::make_shared<PlainProtector>());

    explicit Record(std::optional<Bytes> storedTail = std::nullopt)
    {
        // The tail must be in place before RestoreAsync reads it. No value leaves the storage
        // untouched, as for a new device, while an empty vector still sets a tail of no bytes.
        if (storedTail)
            storage->SetTail(*storedTail);
        EXPECT_TRUE(settings->RestoreAsync().Result());
    }
};

// The real record whose saves complete only when the test says so.
class WaitingSettings final : public Devices::SolvaneCommon::Models::IDeviceSettings
{
public:
    bool DisplayChannelNames() const override { return record.DisplayChannelNames(); }
    bool SetDisplayChannelNames(bool value) override { return record.SetDisplayChannelNames(value); }
    bool IsMicPanelOpen(std::uint32_t voiceNum) const override { return record.IsMicPanelOpen(voiceNum); }
    bool SetMicPanelOpen(std::uint32_t voiceNum, bool isOpen) override
    {
        return record.SetMicPanelOpen(voiceNum, isOpen);
    }
    Vt::Lib::Task<bool> Save() override
    {
        // Each save gets its own source in call order, so saves[0] belongs to the first change and
        // the size counts the saves.
        saves.emplace_back();
        return saves.back().GetTask();
    }

    // Can do without a storage, because Save is overridden above and this record is used just to
    // hold the values.
    DeviceSettings record{nullptr, std::make_shared<PlainProtector>()};
    std::vector<Vt::Lib::TaskCompletionSource<bool>> saves;
};

TEST(DisplayOptionsTest, NewDeviceShowsChannelNamesWithEveryPanelClosed)
{
    Record record;
    DisplayOptionsVm vm(record.settings);
    EXPECT_TRUE(vm.DisplayChannelNames());
    // The flags are 2 while names are shown and 0 while they are not; open panels do not show up
    // in them.
    EXPECT_EQ(vm.DisplayOptions(), 2);
    // Goes past the eight bits of the mask, so voices 8 and 9 must answer false as well.
    for (std::uint32_t voice = 0; voice < 10; ++voice)
        EXPECT_FALSE(vm.IsMicPanelOpen(voice)) << voice;
    record.settings->Save().Result();
    EXPECT_EQ(record.storage->Tail(), (Bytes{1, 0}));
}

TEST(DisplayOptionsTest, MicPanelIsSavedOnlyOnAChangeAndAnnouncesNothing)
{
    Record record;
    DisplayOptionsVm vm(record.settings);
    int announced = 0;
    auto subscription = vm.Changed().Subscribe([&](std::int32_t) { ++announced; });

    // Voice 2 is bit 1 << 2 = 4, hence the tail {1, 4} with names still shown.
    auto task = vm.SetMicPanelOpen(2, true);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());
    EXPECT_EQ(record.storage->stores, 1);
    EXPECT_EQ(record.storage->Tail(), (Bytes{1, 4}));
    EXPECT_TRUE(vm.IsMicPanelOpen(2));

    auto again = vm.SetMicPanelOpen(2, true);
    ASSERT_TRUE(again.IsCompleted());
    // False means that nothing changed, and the store count confirms that no save was made.
    EXPECT_FALSE(again.Result());
    EXPECT_EQ(record.storage->stores, 1);

    // The mask goes from 4 to 5 and then to 1, one store each, which brings the count to 3. The
    // refused voice 8 below adds none.
    vm.SetMicPanelOpen(0, true).Result();
    vm.SetMicPanelOpen(2, false).Result();
    EXPECT_EQ(record.storage->Tail(), (Bytes{1, 1}));
    EXPECT_FALSE(vm.SetMicPanelOpen(8, true).Result()); // no bit for a ninth voice
    EXPECT_EQ(record.storage->stores, 3);
    EXPECT_EQ(announced, 0);
}

TEST(DisplayOptionsTest, ChannelNamesAreAnnouncedBeforeTheSaveCompletes)
{
    auto settings = std::make_shared<WaitingSettings>();
    DisplayOptionsVm vm(settings);
    std::vector<std::int32_t> announced;
    std::vector<std::string> properties;
    auto subscription = vm.Changed().Subscribe([&](std::int32_t flags) { announced.push_back(flags); });
    auto propertySubscription =
        vm.PropertyChanged().Subscribe([&](std::string_view name) { properties.emplace_back(name); });

    auto task = vm.SetDisplayChannelNames(false);
    // The save is still open here, so the flags and the property name were raised inside the call,
    // without waiting for its outcome.
    EXPECT_EQ(announced, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(properties, (std::vector<std::string>{"DisplayChannelNames"}));
    EXPECT_FALSE(vm.DisplayChannelNames());
    ASSERT_EQ(settings->saves.size(), 1u);
    EXPECT_FALSE(task.IsCompleted());
    // The view model's task hangs on this save alone and must be complete by the time SetResult
    // returns.
    settings->saves[0].SetResult(true);
    EXPECT_TRUE(task.IsCompleted());

    // The same value again: a completed task, nothing announced, no save.
    EXPECT_TRUE(vm.SetDisplayChannelNames(false).IsCompleted());
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_EQ(settings->saves.size(), 1u);

    auto second = vm.SetDisplayChannelNames(true);
    EXPECT_EQ(announced.back(), 2);
    EXPECT_EQ(vm.DisplayOptions(), 2);
    ASSERT_EQ(settings->saves.size(), 2u);
    // A save that reports false completes the task just as a successful one does.
    settings->saves[1].SetResult(false);
    EXPECT_TRUE(second.IsCompleted());
}

TEST(DisplayOptionsTest, StoredRecordsOfEachAge)
{
    struct Case
    {
        Bytes tail;
        bool names;
        std::uint8_t panels;
    };
    const Case cases[] = {
        {{}, true, 0},           // the framework's part alone
        {{0}, false, 0},         // written before the microphone panels were kept
        {{1}, true, 0},          //
        {{0, 5}, false, 5},      // voices 0 and 2 open
        {{2, 0x80}, true, 0x80}, // any nonzero byte shows names
    };
    for (const auto& c : cases)
    {
        Record record(c.tail);
        DisplayOptionsVm vm(record.settings);
        EXPECT_EQ(vm.DisplayChannelNames(), c.names) << testing::PrintToString(c.tail);
        EXPECT_EQ(vm.DisplayOptions(), c.names ? 2 : 0);
        for (std::uint32_t voice = 0; voice < 8; ++voice)
            EXPECT_EQ(vm.IsMicPanelOpen(voice), (c.panels >> voice & 1) != 0) << voice;
        // Saving brings a record of any age to the two-byte form: an empty tail becomes {1, 0},
        // and {2, 0x80} becomes {1, 0x80} because the names byte is written as 0 or 1.
        record.settings->Save().Result();
        EXPECT_EQ(record.storage->Tail(), (Bytes{static_cast<std::uint8_t>(c.names ? 1 : 0), c.panels}));
    }

    // What a save wrote is what the next restore reads.
    Record first;
    DisplayOptionsVm vm(first.settings);
    vm.SetDisplayChannelNames(false).Result();
    vm.SetMicPanelOpen(1, true).Result();
    Record reopened(first.storage->Tail());
    EXPECT_FALSE(reopened.settings->DisplayChannelNames());
    EXPECT_TRUE(reopened.settings->IsMicPanelOpen(1));
    EXPECT_TRUE(reopened.settings->DesiredExclusiveAccess());
}

TEST(DisplayOptionsTest, FailedSaveKeepsTheNewValueInMemory)
{
    Record record;
    DisplayOptionsVm vm(record.settings);
    record.storage->failStores = true;
    vm.SetDisplayChannelNames(false).Result(); // the storage logged it; the task completes
    EXPECT_FALSE(vm.DisplayChannelNames());
    EXPECT_EQ(vm.DisplayOptions(), 0);
    // False comes from the failed store here, not from an unchanged value: the panel is open in
    // memory afterwards. A caller cannot tell the two apart by the result.
    EXPECT_FALSE(vm.SetMicPanelOpen(1, true).Result());
    EXPECT_TRUE(vm.IsMicPanelOpen(1));

    record.storage->throwOnStore = true;
    // An exception from the storage does not leave the call itself. The task comes back completed
    // and throws when its result is read, and the new value stays in memory.
    auto names = vm.SetDisplayChannelNames(true);
    ASSERT_TRUE(names.IsCompleted());
    EXPECT_THROW(names.Result(), std::runtime_error);
    EXPECT_TRUE(vm.DisplayChannelNames());
    EXPECT_EQ(vm.DisplayOptions(), 2);
    auto panel = vm.SetMicPanelOpen(1, false);
    ASSERT_TRUE(panel.IsCompleted());
    EXPECT_THROW(panel.Result(), std::runtime_error);
    EXPECT_FALSE(vm.IsMicPanelOpen(1));
}

} // namespace
