// The Orvik's settings record: the family's fields, then the mixer meters byte; and the display
// options the panel reads from it.
#include "devices/orvik/models/impl/DeviceSettings.h"
#include "devices/orvik/viewmodels/impl/DisplayOptionsVm.h"
#include "support/MemoryStorage.h"
#include "support/PlainProtector.h"
#include "support/PropertyLog.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

using Devices::Orvik::Models::Impl::DeviceSettings;
using Bytes = std::vector<std::uint8_t>;

// The storage stays reachable so that a test can compare the stored bytes and count the stores. It
// is declared first because the settings are built from it.
struct Record
{
    std::shared_ptr<TestSupport::MemoryStorage> storage = std::make_shared<TestSupport::MemoryStorage>();
    std::shared_ptr<DeviceSettings> settings =
        std::make_shared<DeviceSettings>(storage, std::make_shared<TestSupport::PlainProtector>());

    explicit Record(std::optional<Bytes> storedTail = std::nullopt)
    {
        // The tail has to be in place before the restore reads it. No argument leaves the storage
        // as created, while an empty Bytes is set as a tail of no bytes.
        if (storedTail)
            storage->SetTail(*storedTail);
        // EXPECT and not ASSERT: gtest's fatal assertions cannot be used in a constructor.
        EXPECT_TRUE(settings->RestoreAsync().Result());
    }
};

TEST(OrvikSettingsTest, TheMetersByteFollowsTheFamilysFieldsAndDefaultsToShown)
{
    Record fresh;
    EXPECT_TRUE(fresh.settings->DisplayChannelNames());
    EXPECT_TRUE(fresh.settings->DisplayMixerMeters());
    fresh.settings->Save().Result();
    // Byte 0 is the channel names option and byte 2 the mixer meters, so hiding the meters below
    // turns {1, 0, 1} into {1, 0, 0}.
    EXPECT_EQ(fresh.storage->Tail(), (Bytes{1, 0, 1}));

    EXPECT_TRUE(fresh.settings->SetDisplayMixerMeters(false));
    EXPECT_FALSE(fresh.settings->SetDisplayMixerMeters(false)) << "no change";
    fresh.settings->Save().Result();
    EXPECT_EQ(fresh.storage->Tail(), (Bytes{1, 0, 0}));

    // Each record as stored, and the meters option it restores.
    for (const auto& [tail, meters, names] : std::vector<std::tuple<Bytes, bool, bool>>{
             {{0, 5, 0}, false, false}, {{1, 0, 7}, true, true}, {{0, 1}, true, false}, {{}, true, true}})
    {
        // A nonzero meters byte such as 7 reads as shown, and a record that ends early leaves the
        // default for what it lacks: {0, 1} gives names off from byte 0, and meters on because
        // there is no byte 2.
        Record stored(tail);
        EXPECT_EQ(stored.settings->DisplayMixerMeters(), meters) << tail.size();
        EXPECT_EQ(stored.settings->DisplayChannelNames(), names) << tail.size();
    }
}

TEST(OrvikSettingsTest, DisplayOptionsFlagTheirOptionsAndSaveOnlyAChange)
{
    Record fresh;
    Devices::Orvik::ViewModels::Impl::DisplayOptionsVm options(fresh.settings);
    // Channel names count 2 and mixer meters 4, together 6. Hiding the meters below leaves 2, and
    // hiding the names as well leaves 0.
    EXPECT_EQ(options.DisplayOptions(), 6) << "a new device shows channel names and mixer meters";
    std::vector<std::int32_t> announced;
    auto changed = options.Changed().Subscribe([&](std::int32_t flags) { announced.push_back(flags); });
    TestSupport::PropertyLog properties(options);

    const int stores = fresh.storage->stores;
    options.SetDisplayMixerMeters(true).Result();
    EXPECT_EQ(options.DisplayOptions(), 6);
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(properties.names.empty());
    EXPECT_EQ(fresh.storage->stores, stores) << "the same value is not saved";

    options.SetDisplayMixerMeters(false).Result();
    EXPECT_EQ(options.DisplayOptions(), 2);
    EXPECT_EQ(announced, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(properties.names, (std::vector<std::string>{"DisplayMixerMeters"}));
    EXPECT_EQ(fresh.storage->stores, stores + 1);
    EXPECT_EQ(fresh.storage->Tail(), (Bytes{1, 0, 0}));

    options.SetDisplayChannelNames(false).Result();
    EXPECT_EQ(options.DisplayOptions(), 0) << "the family's option keeps its own bit";

    // The record as stored gives the next opening its flags.
    Record stored(Bytes{0, 0, 1});
    // Names byte 0 and meters byte 1 give 0 + 4.
    EXPECT_EQ(Devices::Orvik::ViewModels::Impl::DisplayOptionsVm(stored.settings).DisplayOptions(), 4);
}

} // namespace
