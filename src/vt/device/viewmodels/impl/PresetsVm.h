#pragma once
// The presets of one open device: the product's stored presets (shared by every device of the
// product) listed with this device's favourites, and every preset operation of the preset
// boxes, through the device, the preset store and the device's settings.
#include "vt/device/models/IBasicSettings.h"
#include "vt/device/models/IDevice.h"
#include "vt/device/models/IPresetCollection.h"
#include "vt/device/models/IPresetManager.h"
#include "vt/device/viewmodels/IPresetsVm.h"
#include "vt/device/viewmodels/impl/PresetPartsVm.h"
#include "vt/device/viewmodels/impl/UiGuard.h"
#include "vt/lib/SortedObservableCollection.h"

namespace Vt::Device::ViewModels::Impl
{

class PresetsVm : public IPresetsVm
{
public:
    PresetsVm(std::shared_ptr<Models::IPresetManager> manager,
              std::shared_ptr<Models::IPresetCollection> presets,
              std::shared_ptr<Models::IBasicSettings> settings, std::shared_ptr<Models::IDevice> device);
    PresetsVm(const PresetsVm&) = delete;
    PresetsVm& operator=(const PresetsVm&) = delete;

    const Vt::Lib::IReadOnlyObservableCollection<PresetVmPtr>& PresetVms() const override
    {
        return m_presetVms;
    }
    const Vt::Lib::IReadOnlyObservableCollection<PresetPtr>& Presets() const override;
    const Vt::Lib::IReadOnlyObservableCollection<std::string>& FavouritePresetNames() const override;
    const std::vector<PresetPtr>& ImportedPresets() const override { return m_importedPresets; }
    PresetPtr CurrentPreset() const override { return m_currentPreset; }
    PresetPtr SelectedPreset() const override { return m_selectedPreset; }
    void SetSelectedPreset(PresetPtr preset) override { m_selectedPreset = std::move(preset); }
    IPresetPartsVm& SelectedPresetVm() override;

    void OnViewLoaded() override;
    void OnViewUnloaded() override;

    bool Contains(const std::string& name) const override { return Find(name) != nullptr; }
    PresetPtr Find(const std::string& name) const override;
    Vt::Lib::Task<bool> CreatePreset(std::string name) override;
    std::string StoreFailure() const override;
    Vt::Lib::Task<bool> Apply(PresetPtr preset, std::uint32_t selection, std::int32_t numParts) override;
    Vt::Lib::Task<bool> DeleteMarked() override;
    Vt::Lib::Task<> ExportMarked(Platform::StorageFile file) override;
    Vt::Lib::Task<> Import(Platform::StorageFile file) override;
    Vt::Lib::Task<bool> MergeMarked() override;

    bool IsFavourite(const std::string& name) const override;
    Vt::Lib::Task<> SetFavourite(std::string name, bool favourite) override;
    Vt::Lib::Task<> SetFavourite(PresetVmPtr presetVm, bool favourite) override;
    Vt::Lib::Task<> SetFavourites(std::vector<PresetVmPtr> presetVms, bool favourite) override;
    Vt::Lib::Task<> SetFavourites(std::vector<std::string> names, bool favourite) override;

    void UnmarkAll() override;
    void CancelImport() override { m_importedPresets.clear(); }

private:
    // Makes the list again from the stored presets.
    void FillList();
    void AddRow(const PresetPtr& preset);
    // The row of the named preset shows whether it is a favourite now.
    void MarkFavouriteRow(const std::string& name);
    void OnPresetsChanged(const Vt::Lib::CollectionChange& change);
    bool ChangeFavourite(const std::string& name, bool favourite);

    const std::shared_ptr<Models::IPresetManager> m_manager;
    const std::shared_ptr<Models::IBasicSettings> m_settings;
    const std::shared_ptr<Models::IDevice> m_device;
    const std::shared_ptr<Models::IPresetCollection> m_presets;
    Vt::Lib::SortedObservableCollection<PresetVmPtr> m_presetVms;
    std::vector<PresetPtr> m_importedPresets;
    PresetPtr m_selectedPreset;
    PresetPtr m_currentPreset;
    PresetPartsVm m_selectedPresetVm;
    // The stored presets as last seen, so a removal names the preset it removed.
    std::vector<PresetPtr> m_seenPresets;
    Vt::Lib::Subscription m_presetsSubscription;
    // An operation that resumes after this view model is gone touches nothing.
    UiGuard m_alive;
};

} // namespace Vt::Device::ViewModels::Impl
