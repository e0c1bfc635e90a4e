// The Tarn settings record's display tail laid out by hand, and the display options view model
// over the real record on a storage in memory.
#include "devices/tarncommon/models/impl/DeviceSettings.h"
#include "devices/tarncommon/viewmodels/impl/DisplayOptionsVm.h"
#include "platform/IDataProtector.h"
#include "vt/lib/NativeBuffer.h"
#include "vt/lib/NativeReader.h"
#include "vt/lib/NativeWriter.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

using Bytes = std::vector<std::uint8_t>;
using Devices::TarnCommon::Models::Impl::DeviceSettings;
using Devices::TarnCommon::ViewModels::DisplayOptions;
using Devices::TarnCommon::ViewModels::Impl::DisplayOptionsVm;

// Passwords in these records are empty; the protector is never asked for a real secret.
class PlainProtector final : public Platform::IDataProtector
{
public:
    std::optional<Bytes> Protect(std::span<const std::uint8_t> clear) override
    {
        return Bytes(clear.begin(), clear.end());
    }
    Platform::UnprotectResult Unprotect(std::span<const std::uint8_t>) override
    {
        return {Platform::UnprotectStatus::NotProtected, {}};
    }
};

// Keeps the record's bytes; restores like the local file does (a failed read gives false).
class MemoryStorage final : public Vt::Common::Models::IStorage
{
public:
    Vt::Lib::Task<bool> StoreAsync(const Vt::Lib::IPersistent& persistent) override
    {
        ++stores;
        if (throwOnStore)
            throw std::runtime_error("disk gone");
        Vt::Lib::NativeBuffer buffer(4096);
        auto writer = buffer.GetWriter();
        persistent.StoreTo(writer);
        bytes.assign(buffer.Data().begin(), buffer.Data().end());
        return Vt::Lib::Task<bool>::FromResult(!failStores);
    }
    Vt::Lib::Task<bool> RestoreAsync(Vt::Lib::IPersistent& persistent) override
    {
        Vt::Lib::NativeBuffer buffer(4096);
        std::copy(bytes.begin(), bytes.end(), buffer.Bytes().begin());
        buffer.Produce(static_cast<std::uint32_t>(bytes.size()));
        auto reader = buffer.GetReader();
        try
        {
            if (!bytes.empty())
                persistent.RestoreFrom(reader);
            return Vt::Lib::Task<bool>::FromResult(true);
        }
        catch (const std::exception&)
        {
            return Vt::Lib::Task<bool>::FromResult(false);
        }
    }

    // The record behind the framework's part (empty password, access wish, no favourites).
    Bytes Tail() const { return Bytes(bytes.begin() + cFrameworkPart, bytes.end()); }
    void SetTail(const Bytes& tail)
    {
        bytes = {0, 0, 0, 0, 1, 0, 0, 0, 0};
        bytes.insert(bytes.end(), tail.begin(), tail.end());
    }

    static constexpr std::ptrdiff_t cFrameworkPart = 9;
    Bytes bytes;
    int stores = 0;
    bool failStores = false;
    bool throwOnStore = false;
};

struct Record
{
    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    std::shared_ptr<DeviceSettings> settings =
        std::make_shared<DeviceSettings>(storage, std::make_shared<PlainProtector>());

    explicit Record(std::optional<Bytes> storedTail = std::nullopt)
    {
        if (storedTail)
            storage->SetTail(*storedTail);
        EXPECT_TRUE(settings->RestoreAsync().Result());
    }
};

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
    record.settings->Save().Result();
    EXPECT_EQ(record.storage->Tail(), (Bytes{0, 0, 1, 1, 1}));
}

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
    Record twoBytes(Bytes{1, 1});
    EXPECT_EQ(DisplayOptionsVm(twoBytes.settings).DisplayOptions(),
              cDefaults | DisplayOptions::Narrow | DisplayOptions::ChannelNames);

    Record none(Bytes{}); // written before the display options existed
    EXPECT_EQ(DisplayOptionsVm(none.settings).DisplayOptions(), cDefaults);
    EXPECT_TRUE(none.settings->DesiredExclusiveAccess());
}

TEST(DisplayOptionsTest, FailedSaveKeepsTheNewValue)
{
    Record record;
    DisplayOptionsVm vm(record.settings);
    record.storage->failStores = true;
    vm.SetDisplayNarrowChannels(true).Result(); // the storage logged it; the task completes
    EXPECT_TRUE(vm.DisplayNarrowChannels());
    EXPECT_TRUE(HasAll(vm.DisplayOptions(), DisplayOptions::Narrow));

    record.storage->throwOnStore = true;
    auto task = vm.SetDisplayControls(false);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), std::runtime_error);
    EXPECT_FALSE(HasAll(vm.DisplayOptions(), DisplayOptions::Controls));
    EXPECT_FALSE(vm.DisplayControls());
}

} // namespace
