#pragma once
// Where the application shell keeps the presets of every product and the settings of every
// device, and how presets travel between installations. UI thread.
#include "platform/StorageFile.h"
#include "vt/common/models/IStorage.h"
#include "vt/device/models/IPresetCollection.h"
#include "vt/device/models/IPresetFactory.h"
#include "vt/lib/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace Vt::Device::Models
{

class IPresetManager
{
public:
    virtual ~IPresetManager() = default;

    // The storage of the device's settings record; null when its file cannot be had.
    virtual Vt::Lib::Task<std::shared_ptr<Vt::Common::Models::IStorage>>
    GetSettingsStorage(const std::string& deviceId) = 0;
    // The product's stored presets; null when they cannot be had.
    virtual Vt::Lib::Task<std::shared_ptr<IPresetCollection>>
    GetProductPresets(std::shared_ptr<IPresetFactory> factory) = 0;
    // Writes the collection's marked presets to an export file; a file failure faults the task
    // with the system's message.
    virtual Vt::Lib::Task<> ExportMarked(std::shared_ptr<IPresetCollection> collection,
                                         Platform::StorageFile file) = 0;
    // Appends the presets of an export file to presets (marked when the product already has one
    // of that name). On failure presets is left empty and the task faults with an error whose
    // message is "File error", "File format error" or "Wrong product". presets must outlive the
    // task.
    virtual Vt::Lib::Task<> Import(std::vector<std::shared_ptr<IPreset>>& presets, Platform::StorageFile file,
                                   std::shared_ptr<IPresetFactory> factory) = 0;
};

} // namespace Vt::Device::Models
