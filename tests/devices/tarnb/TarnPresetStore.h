/*
 * Answers each request with a task that is already finished, so an open never waits on the store
 * and a test can look at the outcome at once. Settings and preset requests go into one list, which
 * keeps their order across both kinds. Records stay in the store between opens, so a second
 * request for the same id gets the same one, while all preset requests share a single collection.
 */
#pragma once
// The preset store as a Tarn controller meets it while it opens a device: one settings record in
// memory per device id and one collection per product, recording what was asked.
#include "devices/tarncommon/SettingsDoubles.h"
#include "vt/device/viewmodels/FakePresetStore.h"

#include <map>

namespace TarnTests
{

class TarnPresetStore final : public Vt::Device::Models::IPresetManager
{
public:
    Vt::Lib::Task<std::shared_ptr<Vt::Common::Models::IStorage>>
    GetSettingsStorage(const std::string& deviceId) override
    {
        asked.push_back("settings " + deviceId);
        // The lookup adds an empty entry for an unknown id, and the reference lets the next step
        // fill it in place. A record the test put there beforehand is kept.
        auto& storage = storages[deviceId];
        if (!storage)
            storage = std::make_shared<MemoryStorage>();
        return Vt::Lib::Task<std::shared_ptr<Vt::Common::Models::IStorage>>::FromResult(storage);
    }
    Vt::Lib::Task<std::shared_ptr<Vt::Device::Models::IPresetCollection>>
    GetProductPresets(std::shared_ptr<Vt::Device::Models::IPresetFactory> factory) override
    {
        // The factory must not be null. It is recorded even when noPresets is set; the task then
        // completes normally with a null collection instead of failing.
        asked.push_back("presets " + factory->ProductName());
        factories.push_back(factory);
        return Vt::Lib::Task<std::shared_ptr<Vt::Device::Models::IPresetCollection>>::FromResult(
            noPresets ? nullptr : collection);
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

    std::vector<std::string> asked;
    std::map<std::string, std::shared_ptr<MemoryStorage>> storages;
    std::vector<std::shared_ptr<Vt::Device::Models::IPresetFactory>> factories;
    std::shared_ptr<ViewModelTests::FakePresetCollection> collection =
        std::make_shared<ViewModelTests::FakePresetCollection>();
    bool noPresets = false;
};

} // namespace TarnTests
