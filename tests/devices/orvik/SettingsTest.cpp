// The Orvik's settings record: the family's fields, then the mixer meters byte.
#include "devices/orvik/models/impl/DeviceSettings.h"
#include "support/MemoryStorage.h"
#include "support/PlainProtector.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

using Devices::Orvik::Models::Impl::DeviceSettings;
using Bytes = std::vector<std::uint8_t>;

struct Record
{
    std::shared_ptr<TestSupport::MemoryStorage> storage = std::make_shared<TestSupport::MemoryStorage>();
    std::shared_ptr<DeviceSettings> settings =
        std::make_shared<DeviceSettings>(storage, std::make_shared<TestSupport::PlainProtector>());

    explicit Record(std::optional<Bytes> storedTail = std::nullopt)
    {
        if (storedTail)
            storage->SetTail(*storedTail);
        EXPECT_TRUE(settings->RestoreAsync().Result());
    }
};

TEST(OrvikSettingsTest, TheMetersByteFollowsTheFamilysFieldsAndDefaultsToShown)
{
    Record fresh;
    EXPECT_TRUE(fresh.settings->DisplayChannelNames());
    EXPECT_TRUE(fresh.settings->DisplayMixerMeters());
    fresh.settings->Save().Result();
    EXPECT_EQ(fresh.storage->Tail(), (Bytes{1, 0, 1}));

    EXPECT_TRUE(fresh.settings->SetDisplayMixerMeters(false));
    EXPECT_FALSE(fresh.settings->SetDisplayMixerMeters(false)) << "no change";
    fresh.settings->Save().Result();
    EXPECT_EQ(fresh.storage->Tail(), (Bytes{1, 0, 0}));

    // Each record as stored, and the meters option it restores.
    for (const auto& [tail, meters, names] : std::vector<std::tuple<Bytes, bool, bool>>{
             {{0, 5, 0}, false, false}, {{1, 0, 7}, true, true}, {{0, 1}, true, false}, {{}, true, true}})
    {
        Record stored(tail);
        EXPECT_EQ(stored.settings->DisplayMixerMeters(), meters) << tail.size();
        EXPECT_EQ(stored.settings->DisplayChannelNames(), names) << tail.size();
    }
}

} // namespace
