/*
 * Wraps the preset store so that its callers get a usable object where the store returns null. The
 * two getters await the store and replace a null result with an in-memory one; export and import
 * go straight through. Only null is replaced: an exception from the store still reaches the
 * caller.
 */
#include "app/core/models/impl/FallbackPresetManager.h"

#include "app/core/models/impl/MemoryStorage.h"
#include "app/core/models/impl/PresetCollection.h"

#include <stdexcept>
#include <utility>

namespace ToberController::Models::Impl
{

FallbackPresetManager::FallbackPresetManager(std::shared_ptr<Vt::Device::Models::IPresetManager> store)
    : m_store(std::move(store))
{
    // Checks the member, since store has been moved from by now. The methods then use m_store
    // without checking it.
    if (!m_store)
        throw std::invalid_argument("FallbackPresetManager needs the preset store");
}

Vt::Lib::Task<std::shared_ptr<Vt::Common::Models::IStorage>>
FallbackPresetManager::GetSettingsStorage(const std::string& deviceId)
{
    auto storage = co_await m_store->GetSettingsStorage(deviceId);
    // Made anew for each null result, so two failed calls for one device do not share their
    // settings.
    if (!storage)
        storage = std::make_shared<MemoryStorage>("the settings file could not be opened");
    co_return storage;
}

Vt::Lib::Task<std::shared_ptr<Vt::Device::Models::IPresetCollection>>
FallbackPresetManager::GetProductPresets(std::shared_ptr<Vt::Device::Models::IPresetFactory> factory)
{
    // The factory is copied here, not moved, because the fallback collection below still needs it.
    std::shared_ptr<Vt::Device::Models::IPresetCollection> presets =
        co_await m_store->GetProductPresets(factory);
    if (!presets)
        presets = std::make_shared<PresetCollection>(
            std::make_shared<MemoryStorage>("the presets file could not be opened"), std::move(factory));
    co_return presets;
}

Vt::Lib::Task<>
FallbackPresetManager::ExportMarked(std::shared_ptr<Vt::Device::Models::IPresetCollection> collection,
                                    Platform::StorageFile file)
{
    return m_store->ExportMarked(std::move(collection), std::move(file));
}

Vt::Lib::Task<>
FallbackPresetManager::Import(std::vector<std::shared_ptr<Vt::Device::Models::IPreset>>& presets,
                              Platform::StorageFile file,
                              std::shared_ptr<Vt::Device::Models::IPresetFactory> factory)
{
    return m_store->Import(presets, std::move(file), std::move(factory));
}

} // namespace ToberController::Models::Impl
