#pragma once
// The stored presets of one product over its ".presets" file (little-endian):
//   u32 preset version, u32 count N, N preset records in the collection's order.
// Every change that stores writes the whole collection; writes of the file are queued, so the
// file always ends with the latest state. UI thread.
#include "vt/common/models/IStorage.h"
#include "vt/device/models/IPresetCollection.h"
#include "vt/lib/IPersistent.h"
#include "vt/lib/SortedObservableCollection.h"

#include <memory>
#include <vector>

namespace ToberController::Models::Impl
{

class PresetCollection final : public Vt::Device::Models::IPresetCollection, public Vt::Lib::IPersistent
{
public:
    using PresetPtr = std::shared_ptr<Vt::Device::Models::IPreset>;

    PresetCollection(std::shared_ptr<Vt::Common::Models::IStorage> storage,
                     std::shared_ptr<Vt::Device::Models::IPresetFactory> presetFactory);

    const Vt::Lib::IReadOnlyObservableCollection<PresetPtr>& Presets() const override { return m_presets; }
    std::span<const Vt::Device::Models::PresetDescriptor> Descriptors() const override
    {
        return m_descriptors;
    }
    const std::shared_ptr<Vt::Device::Models::IPresetFactory>& PresetFactory() const override
    {
        return m_presetFactory;
    }
    Vt::Lib::Task<bool> Add(PresetPtr preset) override;
    void Update(PresetPtr preset) override;
    Vt::Lib::Task<bool> AddMarked(std::span<const PresetPtr> presets) override;
    Vt::Lib::Task<bool> DeleteMarked() override;
    void UnmarkAll() override;
    PresetPtr Get(std::string_view name) const override;
    std::string StoreFailure() const override;
    bool IsReadWhole() const override { return !m_leftRecordsUnread && !m_readFailed; }
    // Its file could not be read at all.
    void SetReadFailed() { m_readFailed = true; }

    // At most 1000 records are read; a record of another version is taken only when the
    // product converts it. A record that cannot be read ends the reading with an error; the
    // presets read before it stay.
    void RestoreFrom(Vt::Lib::NativeReader& reader) override;
    void StoreTo(Vt::Lib::NativeWriter& writer) const override;

    // Whether reading left records behind (refused or unreadable), so the file holds more than
    // the collection.
    bool LeftRecordsUnread() const { return m_leftRecordsUnread; }

private:
    void Replace(PresetPtr preset);
    Vt::Lib::Task<bool> Store();

    Vt::Lib::SortedObservableCollection<PresetPtr> m_presets;
    std::shared_ptr<Vt::Common::Models::IStorage> m_storage;
    std::shared_ptr<Vt::Device::Models::IPresetFactory> m_presetFactory;
    std::vector<Vt::Device::Models::PresetDescriptor> m_descriptors;
    bool m_leftRecordsUnread = false;
    bool m_readFailed = false;
};

} // namespace ToberController::Models::Impl
