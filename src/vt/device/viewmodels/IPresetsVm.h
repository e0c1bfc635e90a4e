#pragma once
// A device's presets as the preset boxes use them: the product's stored presets with this
// device's favourites, creating a preset from the device, applying one (whole or in parts),
// deleting, exporting and importing. Marks (IPreset::IsMarked) hand a choice from a box to an
// operation; the box clears them afterwards (UnmarkAll). Operations resume on the UI thread.
#include "platform/StorageFile.h"
#include "vt/device/models/IPreset.h"
#include "vt/device/viewmodels/IPresetPartsVm.h"
#include "vt/device/viewmodels/IPresetVm.h"
#include "vt/lib/IReadOnlyObservableCollection.h"
#include "vt/lib/Task.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Vt::Device::ViewModels
{

class IPresetsVm
{
public:
    using PresetPtr = std::shared_ptr<Models::IPreset>;
    using PresetVmPtr = std::shared_ptr<IPresetVm>;

    virtual ~IPresetsVm() = default;

    // One row per stored preset, in name order; follows the store while a box that shows it is
    // loaded (OnViewLoaded .. OnViewUnloaded).
    virtual const Vt::Lib::IReadOnlyObservableCollection<PresetVmPtr>& PresetVms() const = 0;
    // The product's stored presets (shared by every open device of the product).
    virtual const Vt::Lib::IReadOnlyObservableCollection<PresetPtr>& Presets() const = 0;
    // This device's favourite preset names, sorted.
    virtual const Vt::Lib::IReadOnlyObservableCollection<std::string>& FavouritePresetNames() const = 0;
    // Read by Import, not yet merged or cancelled.
    virtual const std::vector<PresetPtr>& ImportedPresets() const = 0;
    // The preset last created or applied on this device; null at first.
    virtual PresetPtr CurrentPreset() const = 0;
    // The preset the presets box chose to apply.
    virtual PresetPtr SelectedPreset() const = 0;
    virtual void SetSelectedPreset(PresetPtr preset) = 0;
    // The parts of the selected preset.
    virtual IPresetPartsVm& SelectedPresetVm() = 0;

    virtual void OnViewLoaded() = 0;
    virtual void OnViewUnloaded() = 0;

    virtual bool Contains(const std::string& name) const = 0;
    virtual PresetPtr Find(const std::string& name) const = 0;
    // Takes the device's current settings as a preset of that name, without its outer white
    // space (replacing a stored one of the same name), makes it a favourite and stores it.
    // False for a name of white space only, when the device gave none or when the store failed
    // (the list then shows what is stored). Ends with Models::StateNotReadError, nothing stored,
    // while the device's reports are not all in.
    virtual Vt::Lib::Task<bool> CreatePreset(std::string name) = 0;
    // Why the stored presets, after the last change, are in memory only (empty: they are on
    // disk).
    virtual std::string StoreFailure() const { return {}; }
    // selection: bit n picks the part of type n; numParts: the product's part count.
    // True once the device confirmed it. Malformed preset data ends the task with its error.
    virtual Vt::Lib::Task<bool> Apply(PresetPtr preset, std::uint32_t selection, std::int32_t numParts) = 0;
    // Deletes the marked stored presets (and their favourite names). False when the store failed.
    virtual Vt::Lib::Task<bool> DeleteMarked() = 0;
    // Errors of the file operations end the task with their message.
    virtual Vt::Lib::Task<> ExportMarked(Platform::StorageFile file) = 0;
    // Fills ImportedPresets; a failed import ends with "File error", "File format error" or
    // "Wrong product" and leaves ImportedPresets empty.
    virtual Vt::Lib::Task<> Import(Platform::StorageFile file) = 0;
    // Stores the marked imported presets (favourites of this device) and empties
    // ImportedPresets. False when the store failed.
    virtual Vt::Lib::Task<bool> MergeMarked() = 0;

    virtual bool IsFavourite(const std::string& name) const = 0;
    // By name; the rows' flags are left as they are.
    virtual Vt::Lib::Task<> SetFavourite(std::string name, bool favourite) = 0;
    // One row: its flag and its name.
    virtual Vt::Lib::Task<> SetFavourite(PresetVmPtr presetVm, bool favourite) = 0;
    virtual Vt::Lib::Task<> SetFavourites(std::vector<PresetVmPtr> presetVms, bool favourite) = 0;
    // Names with or without a row; the rows of those names follow.
    virtual Vt::Lib::Task<> SetFavourites(std::vector<std::string> names, bool favourite) = 0;

    virtual void UnmarkAll() = 0;
    virtual void CancelImport() = 0;
};

} // namespace Vt::Device::ViewModels
