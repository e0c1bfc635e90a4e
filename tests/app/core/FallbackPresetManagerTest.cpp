// A device whose settings file or presets file cannot be had still opens: with a record kept in
// memory and an empty preset collection.
#include "app/core/models/impl/FallbackPresetManager.h"

#include "support/FakePresetStore.h"
#include "vt/device/models/impl/Preset.h"

#include <gtest/gtest.h>

namespace
{

using ToberController::Models::Impl::FallbackPresetManager;

class Record : public Vt::Lib::IPersistent
{
public:
    void RestoreFrom(Vt::Lib::NativeReader&) override { ++restored; }
    void StoreTo(Vt::Lib::NativeWriter&) const override {}
    int restored = 0;
};

// A store whose every file fails (it has logged why).
std::shared_ptr<TestSupport::FakePresetManager> FailingStore()
{
    auto store = std::make_shared<TestSupport::FakePresetManager>();
    store->failFiles = true;
    return store;
}

TEST(FallbackPresetManager, GivesAnInMemoryRecordAndAnEmptyCollectionWhereTheStoreFails)
{
    FallbackPresetManager manager(FailingStore());

    auto storage = manager.GetSettingsStorage("unit-1").Result();
    ASSERT_NE(storage, nullptr);
    Record record;
    EXPECT_TRUE(storage->RestoreAsync(record).Result());
    EXPECT_EQ(record.restored, 0);
    EXPECT_TRUE(storage->StoreAsync(record).Result());

    auto factory = std::make_shared<TestSupport::FakePresetFactory>("TarnA");
    auto presets = manager.GetProductPresets(factory).Result();
    ASSERT_NE(presets, nullptr);
    EXPECT_EQ(presets->Presets().Count(), 0u);
    EXPECT_EQ(presets->PresetFactory(), factory);
}

} // namespace
