#pragma once
// The preset store: one ".presets" file per product and one ".settings" file per device in the
// local data folder, and the ".tcpreset" export files (little-endian, texts UTF-8):
//   u32 storage version, u32 L1, the application stamp, u32 L2, the product name,
//   u32 preset version, u32 count N, N preset records, MD5 digest (16 bytes) of all before it.
// A product's collection is shared by every open panel of the product and read again from its
// file once no panel holds it. UI thread.
#include "app/core/models/impl/PresetCollection.h"
#include "vt/common/models/ILocalStorage.h"
#include "vt/device/models/IPresetManager.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ToberController::Models::Impl
{

class PresetManager final : public Vt::Device::Models::IPresetManager
{
public:
    // No export file of ours is larger (1000 records of the largest kind): a larger one is
    // refused before it is read.
    static constexpr std::uint64_t cMaxImportFileSize = 32u * 1024u * 1024u;
    static constexpr std::string_view cPresetsExtension = ".presets";
    static constexpr std::string_view cSettingsExtension = ".settings";
    // What a presets file that was not read whole is kept as, before the next store replaces it.
    static constexpr std::string_view cUnreadCopySuffix = ".unread";

    explicit PresetManager(std::shared_ptr<Vt::Common::Models::ILocalStorage> localStorage);

    Vt::Lib::Task<std::shared_ptr<Vt::Common::Models::IStorage>>
    GetSettingsStorage(const std::string& deviceId) override;
    Vt::Lib::Task<std::shared_ptr<Vt::Device::Models::IPresetCollection>>
    GetProductPresets(std::shared_ptr<Vt::Device::Models::IPresetFactory> factory) override;
    Vt::Lib::Task<> ExportMarked(std::shared_ptr<Vt::Device::Models::IPresetCollection> collection,
                                 Platform::StorageFile file) override;
    // Runs to its end before it returns: the list is filled (or emptied) when the task is handed
    // back.
    Vt::Lib::Task<> Import(std::vector<std::shared_ptr<Vt::Device::Models::IPreset>>& presets,
                           Platform::StorageFile file,
                           std::shared_ptr<Vt::Device::Models::IPresetFactory> factory) override;

    // Whether two texts are equal when case is ignored (simple case folding).
    static bool EqualIgnoringCase(std::string_view a, std::string_view b);

private:
    struct Entry
    {
        std::weak_ptr<PresetCollection> collection;
        // A creation under way: a second request for the product waits for the same one.
        std::optional<Vt::Lib::Task<std::shared_ptr<PresetCollection>>> pending;
    };
    using Table = std::map<std::string, Entry, std::less<>>;

    static Vt::Lib::Task<std::shared_ptr<PresetCollection>>
    CreateCollection(std::shared_ptr<Vt::Common::Models::ILocalStorage> localStorage,
                     std::shared_ptr<Vt::Device::Models::IPresetFactory> factory);
    static Vt::Lib::Task<std::shared_ptr<Vt::Device::Models::IPresetCollection>>
    FindOrCreate(std::shared_ptr<Table> table,
                 std::shared_ptr<Vt::Common::Models::ILocalStorage> localStorage,
                 std::shared_ptr<Vt::Device::Models::IPresetFactory> factory);
    void ReadExport(std::vector<std::shared_ptr<Vt::Device::Models::IPreset>>& presets,
                    const Platform::StorageFile& file, const Vt::Device::Models::IPresetFactory& factory,
                    const PresetCollection& collection) const;

    std::shared_ptr<Vt::Common::Models::ILocalStorage> m_localStorage;
    std::shared_ptr<Table> m_presetCollections = std::make_shared<Table>();
};

} // namespace ToberController::Models::Impl
