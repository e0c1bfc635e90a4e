/*
 * Lets the preset boxes run without a store, a device or a file dialog. A test fills the public
 * lists and answer fields first, drives a box, and then reads back the recorded calls. Presets and
 * their rows are two parallel lists sorted by name, and the favourite names form a third sorted
 * list; Store brings a preset into all of them, and CreatePreset goes through it. Marks set on the
 * presets decide what is deleted, exported or merged, while imported presets wait in a list of
 * their own until they are merged or cancelled.
 */
#pragma once
// A presets view model for the preset box tests: real presets and observable lists, whose
// operations record what they were asked and answer as the test says (at once, later through a
// completion source, or with an error).
#include "platform/IFilePicker.h"
#include "vt/device/models/impl/Preset.h"
#include "vt/device/viewmodels/IPresetsVm.h"
#include "vt/lib/Notifier.h"
#include "vt/lib/ObservableCollection.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace DeviceViewTests
{

using PresetPtr = Vt::Device::ViewModels::IPresetsVm::PresetPtr;
using PresetVmPtr = Vt::Device::ViewModels::IPresetsVm::PresetVmPtr;

// The presets made here all carry the same data and differ by name alone, so tests can tell them
// apart only by name or by pointer.
inline PresetPtr MakePreset(const std::string& name)
{
    return std::make_shared<Vt::Device::Models::Impl::Preset>(
        name, std::vector<std::uint8_t>{0, 0, 1, 0, 1, 2, 3, 4});
}

class FakePresetVm final : public Vt::Lib::Notifier, public Vt::Device::ViewModels::IPresetVm
{
public:
    explicit FakePresetVm(PresetPtr preset) : m_preset(std::move(preset)) {}
    const PresetPtr& Preset() const override { return m_preset; }
    bool IsFavourite() const override { return m_isFavourite; }
    void SetIsFavourite(bool value) override { SetAndNotify(m_isFavourite, value, cIsFavouriteProperty); }
    int CompareTo(const IPresetVm& other) const override
    {
        // The comparison goes by character code, so "Zulu" comes before "alpha". Store sorts with
        // the same string order.
        return m_preset->Name().compare(other.Preset()->Name());
    }

private:
    PresetPtr m_preset;
    bool m_isFavourite = false;
};

class FakePartsVm final : public Vt::Device::ViewModels::IPresetPartsVm
{
public:
    std::string PresetName() const override { return preset ? preset->Name() : std::string(); }
    const std::vector<Vt::Device::ViewModels::PresetPart>& Parts() const override { return parts; }
    Vt::Lib::Task<bool> Apply(std::uint32_t selection) override
    {
        // The selection is recorded whatever the answer will be. A pending source wins over
        // applyError, and applyError wins over applyResult. With pending set, the box stays
        // waiting until the test completes that source.
        selections.push_back(selection);
        if (pending)
            return pending->GetTask();
        if (applyError)
            return Vt::Lib::Task<bool>::FromException(
                std::make_exception_ptr(std::runtime_error(*applyError)));
        return Vt::Lib::Task<bool>::FromResult(applyResult);
    }

    PresetPtr preset;
    std::vector<Vt::Device::ViewModels::PresetPart> parts;
    std::vector<std::uint32_t> selections;
    bool applyResult = true;
    std::optional<std::string> applyError;
    std::optional<Vt::Lib::TaskCompletionSource<bool>> pending;
};

class FakePresetsVm final : public Vt::Device::ViewModels::IPresetsVm
{
public:
    const Vt::Lib::IReadOnlyObservableCollection<PresetVmPtr>& PresetVms() const override
    {
        return presetVms;
    }
    const Vt::Lib::IReadOnlyObservableCollection<PresetPtr>& Presets() const override { return presets; }
    const Vt::Lib::IReadOnlyObservableCollection<std::string>& FavouritePresetNames() const override
    {
        return favourites;
    }
    const std::vector<PresetPtr>& ImportedPresets() const override { return imported; }
    PresetPtr CurrentPreset() const override { return current; }
    PresetPtr SelectedPreset() const override { return selected; }
    void SetSelectedPreset(PresetPtr preset) override { selected = std::move(preset); }
    Vt::Device::ViewModels::IPresetPartsVm& SelectedPresetVm() override
    {
        // The parts take over the selection on this call, not in SetSelectedPreset. A test that
        // reads parts.PresetName() directly after changing the selection still sees the earlier
        // preset.
        parts.preset = selected;
        return parts;
    }
    void OnViewLoaded() override { ++loads; }
    void OnViewUnloaded() override { ++unloads; }
    bool Contains(const std::string& name) const override { return Find(name) != nullptr; }
    PresetPtr Find(const std::string& name) const override
    {
        for (const PresetPtr& preset : presets)
            if (preset->Name() == name)
                return preset;
        return nullptr;
    }
    Vt::Lib::Task<bool> CreatePreset(std::string name) override
    {
        // While pendingCreate is set only the name is recorded. Nothing is stored when the test
        // completes the source, so a test that wants the preset in the lists calls Store itself.
        created.push_back(name);
        if (pendingCreate)
            return pendingCreate->GetTask();
        // A store failure still puts the preset in the lists, as one held in memory. With
        // createResult false and storeFailure "disk full" the preset appears and the answer is
        // false; with an empty storeFailure the lists stay as they were.
        if (createResult || !storeFailure.empty())
            Store(name);
        return Vt::Lib::Task<bool>::FromResult(createResult);
    }
    std::string StoreFailure() const override { return storeFailure; }
    Vt::Lib::Task<bool> Apply(PresetPtr, std::uint32_t, std::int32_t) override
    {
        // Answers false and records nothing. Applying a preset is observed through
        // FakePartsVm::Apply.
        return Vt::Lib::Task<bool>::FromResult(false);
    }
    Vt::Lib::Task<bool> DeleteMarked() override
    {
        // Going backwards keeps the indexes still to be visited valid after RemoveAt. The names
        // are therefore recorded last first: with A and C marked among A, B, C, deleted becomes C,
        // A. The favourite names are not touched.
        for (std::size_t i = presets.Count(); i-- > 0;)
            if (presets[i]->IsMarked())
            {
                deleted.push_back(presets[i]->Name());
                presets.RemoveAt(i);
                presetVms.RemoveAt(i);
            }
        return Vt::Lib::Task<bool>::FromResult(true);
    }
    Vt::Lib::Task<> ExportMarked(Platform::StorageFile file) override
    {
        exportedTo.push_back(file.Path());
        // exportedMarks describes the latest export, while exportedTo grows with each one. The
        // marks are gathered before the error is answered, so a failing export can be checked as
        // well.
        exportedMarks.clear();
        for (const PresetPtr& preset : presets)
            if (preset->IsMarked())
                exportedMarks.push_back(preset->Name());
        if (exportError)
            return Vt::Lib::Task<>::FromException(std::make_exception_ptr(std::runtime_error(*exportError)));
        return Vt::Lib::Task<>::Completed();
    }
    Vt::Lib::Task<> Import(Platform::StorageFile file) override
    {
        importedFrom.push_back(file.Path());
        if (importError)
            return Vt::Lib::Task<>::FromException(std::make_exception_ptr(std::runtime_error(*importError)));
        // The presets are added to those already in imported, so a second import without a merge
        // or cancel in between makes the list longer. An import that answers an error adds none.
        for (const std::string& name : importNames)
        {
            auto preset = MakePreset(name);
            // A mark on a fresh import says that the name is stored already. With "B" stored and
            // importNames A, B, only B arrives marked.
            preset->SetMarked(Contains(name));
            imported.push_back(preset);
        }
        return Vt::Lib::Task<>::Completed();
    }
    Vt::Lib::Task<bool> MergeMarked() override
    {
        // Only the names are recorded; nothing moves into presets. The imported list is emptied
        // afterwards, unmarked presets included.
        merged.clear();
        for (const PresetPtr& preset : imported)
            if (preset->IsMarked())
                merged.push_back(preset->Name());
        imported.clear();
        return Vt::Lib::Task<bool>::FromResult(true);
    }
    bool IsFavourite(const std::string& name) const override { return favourites.Contains(name); }
    Vt::Lib::Task<> SetFavourite(std::string name, bool favourite) override
    {
        // Changes the list of names only. The flag of a matching row stays as it is, unlike in the
        // overload that takes the row.
        SetName(name, favourite);
        return Vt::Lib::Task<>::Completed();
    }
    Vt::Lib::Task<> SetFavourite(PresetVmPtr presetVm, bool favourite) override
    {
        // Counts calls for one row, so a test can tell a click on a single star from a change of
        // several rows through SetFavourites.
        ++singleToggles;
        SetName(presetVm->Preset()->Name(), favourite);
        presetVm->SetIsFavourite(favourite);
        return Vt::Lib::Task<>::Completed();
    }
    Vt::Lib::Task<> SetFavourites(std::vector<PresetVmPtr> rows, bool favourite) override
    {
        for (const PresetVmPtr& row : rows)
        {
            row->SetIsFavourite(favourite);
            SetName(row->Preset()->Name(), favourite);
        }
        return Vt::Lib::Task<>::Completed();
    }
    Vt::Lib::Task<> SetFavourites(std::vector<std::string> names, bool favourite) override
    {
        // Holds the names of the latest call, whichever way the favourite flag goes.
        removedFavourites = names;
        for (const std::string& name : names)
            SetName(name, favourite);
        return Vt::Lib::Task<>::Completed();
    }
    void UnmarkAll() override
    {
        ++unmarks;
        for (const PresetPtr& preset : presets)
            preset->SetMarked(false);
    }
    void CancelImport() override { imported.clear(); }

    // A stored preset with its row; a favourite when asked.
    PresetPtr Store(const std::string& name, bool favourite = true)
    {
        auto preset = MakePreset(name);
        std::size_t index = 0;
        // Finds the place that keeps the list sorted. With A and C stored, B stops at index 1 and
        // is inserted between them.
        while (index < presets.Count() && presets[index]->Name() < name)
            ++index;
        if (index < presets.Count() && presets[index]->Name() == name)
        {
            // A stored name is replaced, not doubled. The old preset and its row leave both lists,
            // so pointers a test took earlier no longer refer to anything listed.
            presets.RemoveAt(index);
            presetVms.RemoveAt(index);
        }
        presets.Insert(index, preset);
        auto row = std::make_shared<FakePresetVm>(preset);
        // The flag is set before the row is inserted, so whoever observes the list sees the right
        // star at once.
        row->SetIsFavourite(favourite);
        presetVms.Insert(index, row);
        // With favourite false the names are left alone, so a name that was a favourite before
        // stays in the list.
        if (favourite)
            SetName(name, true);
        current = preset;
        return preset;
    }

    void SetName(const std::string& name, bool favourite)
    {
        // A negative index means that the name is absent. Adding a present name or removing an
        // absent one changes nothing, so the list stays free of duplicates.
        const int index = favourites.IndexOf(name);
        if (favourite && index < 0)
        {
            std::size_t at = 0;
            while (at < favourites.Count() && favourites[at] < name)
                ++at;
            favourites.Insert(at, name);
        }
        else if (!favourite && index >= 0)
        {
            favourites.RemoveAt(static_cast<std::size_t>(index));
        }
    }

    // Index i here and in presets must mean the same preset, since Store and DeleteMarked use one
    // index for both lists. Tests should add through Store.
    Vt::Lib::ObservableCollection<PresetVmPtr> presetVms;
    Vt::Lib::ObservableCollection<PresetPtr> presets;
    Vt::Lib::ObservableCollection<std::string> favourites;
    std::vector<PresetPtr> imported;
    PresetPtr current;
    PresetPtr selected;
    FakePartsVm parts;
    int loads = 0;
    int unloads = 0;
    int unmarks = 0;
    int singleToggles = 0;
    std::vector<std::string> created;
    bool createResult = true;
    std::string storeFailure; // the presets are in memory only, and why
    std::optional<Vt::Lib::TaskCompletionSource<bool>> pendingCreate;
    std::vector<std::string> deleted;
    std::vector<std::string> removedFavourites;
    std::vector<std::filesystem::path> exportedTo;
    std::vector<std::string> exportedMarks;
    std::optional<std::string> exportError;
    std::vector<std::filesystem::path> importedFrom;
    std::vector<std::string> importNames;
    std::optional<std::string> importError;
    std::vector<std::string> merged;
};

// Answers the pickers with the files the test names; none means the user cancelled.
class FakeFilePicker final : public Platform::IFilePicker
{
public:
    std::optional<Platform::StorageFile>
    PickSaveFile(const std::string& defaultExtension,
                 const std::vector<Platform::FileTypeChoice>& choices) override
    {
        // The request is recorded even when the answer is a cancel. saveFile is not used up, so
        // each later pick answers the same file until the test changes it.
        ++saves;
        lastExtension = defaultExtension;
        lastChoices = choices;
        return saveFile;
    }
    std::optional<Platform::StorageFile> PickOpenFile(const std::vector<std::string>& extensions) override
    {
        ++opens;
        lastFilter = extensions;
        return openFile;
    }

    std::optional<Platform::StorageFile> saveFile;
    std::optional<Platform::StorageFile> openFile;
    int saves = 0;
    int opens = 0;
    std::string lastExtension;
    std::vector<Platform::FileTypeChoice> lastChoices;
    std::vector<std::string> lastFilter;
};

} // namespace DeviceViewTests
