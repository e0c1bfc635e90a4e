// A device whose settings file or presets file cannot be had still opens: with a record kept in
// memory and an empty preset collection.
#include "app/core/models/impl/FallbackPresetManager.h"

#include "vt/device/models/impl/Preset.h"

#include <gtest/gtest.h>

namespace
{

using ToberController::Models::Impl::FallbackPresetManager;

// A store whose every file fails (it has logged why).
class FailingStore : public Vt::Device::Models::IPresetManager
{
public:
    Vt::Lib::Task<std::shared_ptr<Vt::Common::Models::IStorage>>
    GetSettingsStorage(const std::string&) override
    {
        return Vt::Lib::Task<std::shared_ptr<Vt::Common::Models::IStorage>>::FromResult(nullptr);
    }
    Vt::Lib::Task<std::shared_ptr<Vt::Device::Models::IPresetCollection>>
    GetProductPresets(std::shared_ptr<Vt::Device::Models::IPresetFactory>) override
    {
        return Vt::Lib::Task<std::shared_ptr<Vt::Device::Models::IPresetCollection>>::FromResult(nullptr);
    }
    Vt::Lib::Task<> ExportMarked(std::shared_ptr<Vt::Device::Models::IPresetCollection>,
                                 Platform::StorageFile) override
    {
        return Vt::Lib::Task<>::Completed();
    }
    Vt::Lib::Task<> Import(std::vector<std::shared_ptr<Vt::Device::Models::IPreset>>&, Platform::StorageFile,
                           std::shared_ptr<Vt::Device::Models::IPresetFactory>) override
    {
        return Vt::Lib::Task<>::Completed();
    }
};

class Factory : public Vt::Device::Models::IPresetFactory
{
public:
    std::shared_ptr<Vt::Device::Models::IPreset> CreateEmpty() const override
    {
        return std::make_shared<Vt::Device::Models::Impl::Preset>();
    }
    std::string ProductName() const override { return "TarnA"; }
    std::uint32_t Version() const override { return 1; }
    std::span<const Vt::Device::Models::PresetDescriptor> Descriptors() const override { return {}; }
};

class Record : public Vt::Lib::IPersistent
{
public:
    void RestoreFrom(Vt::Lib::NativeReader&) override { ++restored; }
    void StoreTo(Vt::Lib::NativeWriter&) const override {}
    int restored = 0;
};

TEST(FallbackPresetManager, GivesAnInMemoryRecordAndAnEmptyCollectionWhereTheStoreFails)
{
    FallbackPresetManager manager(std::make_shared<FailingStore>());

    auto storage = manager.GetSettingsStorage("unit-1").Result();
    ASSERT_NE(storage, nullptr);
    Record record;
    EXPECT_TRUE(storage->RestoreAsync(record).Result());
    EXPECT_EQ(record.restored, 0);
    EXPECT_TRUE(storage->StoreAsync(record).Result());

    auto factory = std::make_shared<Factory>();
    auto presets = manager.GetProductPresets(factory).Result();
    ASSERT_NE(presets, nullptr);
    EXPECT_EQ(presets->Presets().Count(), 0u);
    EXPECT_EQ(presets->PresetFactory(), factory);
}

} // namespace
