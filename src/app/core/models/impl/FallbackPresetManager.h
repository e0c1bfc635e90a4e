#pragma once
// The preset store as the device modules see it while they open a device: where the store
// cannot give a device's settings file or a product's presets (it logs why), the device gets
// a record kept in memory or an empty collection instead, so that it still opens.
#include "vt/device/models/IPresetManager.h"

#include <memory>

namespace ToberController::Models::Impl
{

class FallbackPresetManager final : public Vt::Device::Models::IPresetManager
{
public:
    explicit FallbackPresetManager(std::shared_ptr<Vt::Device::Models::IPresetManager> store);

    Vt::Lib::Task<std::shared_ptr<Vt::Common::Models::IStorage>>
    GetSettingsStorage(const std::string& deviceId) override;
    Vt::Lib::Task<std::shared_ptr<Vt::Device::Models::IPresetCollection>>
    GetProductPresets(std::shared_ptr<Vt::Device::Models::IPresetFactory> factory) override;
    Vt::Lib::Task<> ExportMarked(std::shared_ptr<Vt::Device::Models::IPresetCollection> collection,
                                 Platform::StorageFile file) override;
    Vt::Lib::Task<> Import(std::vector<std::shared_ptr<Vt::Device::Models::IPreset>>& presets,
                           Platform::StorageFile file,
                           std::shared_ptr<Vt::Device::Models::IPresetFactory> factory) override;

private:
    std::shared_ptr<Vt::Device::Models::IPresetManager> m_store;
};

} // namespace ToberController::Models::Impl
