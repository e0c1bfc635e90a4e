/*
 * Keeps a sorted list of rows, one for each stored preset, in step with a shared preset
 * collection, and runs the operations that change presets or favourites. Changes to the collection
 * come back through OnPresetsChanged while a view is loaded; FillList rebuilds everything when a
 * step cannot be followed. Favourites live in the settings as names, so a change there is followed
 * by a save and, where a row is at hand, by an update of its star. Operations that touch members
 * after a suspension take a token first and test it on resuming.
 */
#include "vt/device/viewmodels/impl/PresetsVm.h"

#include "vt/device/viewmodels/impl/PresetVm.h"

namespace Vt::Device::ViewModels::Impl
{

using Vt::Lib::CollectionChange;
using Vt::Lib::Task;

namespace
{

// Cuts white space from both ends and keeps it inside. For "  Live set\n" the first kept position
// is 2 and the last 9, so 9 - 2 + 1 = 8 characters remain: "Live set". Text of white space alone
// gives an empty string.
std::string Trimmed(const std::string& text)
{
    constexpr const char* cSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(cSpace);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(cSpace) - first + 1);
}

} // namespace

// The presets parameter has been moved from by the time the last initializer runs, so the
// descriptors are read through m_presets. That works because m_presets is declared before
// m_selectedPresetVm; keep that order in the class.
PresetsVm::PresetsVm(std::shared_ptr<Models::IPresetManager> manager,
                     std::shared_ptr<Models::IPresetCollection> presets,
                     std::shared_ptr<Models::IBasicSettings> settings,
                     std::shared_ptr<Models::IDevice> device)
    : m_manager(std::move(manager)), m_settings(std::move(settings)), m_device(std::move(device)),
      m_presets(std::move(presets)), m_selectedPresetVm(*this, m_presets->Descriptors())
{
    FillList();
}

const Vt::Lib::IReadOnlyObservableCollection<IPresetsVm::PresetPtr>& PresetsVm::Presets() const
{
    return m_presets->Presets();
}

const Vt::Lib::IReadOnlyObservableCollection<std::string>& PresetsVm::FavouritePresetNames() const
{
    return m_settings->FavouritePresetNames();
}

// One object serves every selection. It takes over the selected preset here, not in
// SetSelectedPreset, so a reference kept from earlier shows a new selection only after this is
// called again.
IPresetPartsVm& PresetsVm::SelectedPresetVm()
{
    m_selectedPresetVm.SetPreset(m_selectedPreset);
    return m_selectedPresetVm;
}

void PresetsVm::OnViewLoaded()
{
    // A change made while no box was shown is caught up with here.
    FillList();
    m_presetsSubscription = m_presets->Presets().CollectionChanged().Subscribe(
        [this](const CollectionChange& change) { OnPresetsChanged(change); });
}

void PresetsVm::OnViewUnloaded()
{
    m_presetsSubscription.Unsubscribe();
}

// The favourite state is read once, when the row is made. Later changes to the settings reach the
// row only through the methods that set it explicitly.
void PresetsVm::AddRow(const PresetPtr& preset)
{
    auto row = std::make_shared<PresetVm>(preset);
    m_presetVms.Add(row);
    row->SetIsFavourite(m_settings->IsFavourite(preset->Name()));
}

void PresetsVm::FillList()
{
    m_presetVms.Clear();
    // A copy, with null entries kept although they get no row: the index in a later change counts
    // them too.
    m_seenPresets = m_presets->Presets().Items();
    for (const auto& preset : m_seenPresets)
    {
        if (preset)
            AddRow(preset);
    }
}

// Follows one change of the collection, using its index on m_seenPresets and never on the rows,
// which have a sorted order of their own.
void PresetsVm::OnPresetsChanged(const CollectionChange& change)
{
    const auto& items = m_presets->Presets().Items();
    switch (change.kind)
    {
    case CollectionChange::Kind::Add:
        // With A, C seen and B added at 1, the collection holds A, B, C: 1 < 3 and 1 <= 2, so B
        // goes between them in the seen list. An index equal to the seen size appends.
        if (change.index < items.size() && change.index <= m_seenPresets.size())
        {
            const auto& added = items[change.index];
            m_seenPresets.insert(m_seenPresets.begin() + static_cast<std::ptrdiff_t>(change.index), added);
            if (added)
                AddRow(added);
            return;
        }
        break;
    case CollectionChange::Kind::Remove:
        if (change.index < m_seenPresets.size())
        {
            // The collection no longer holds this preset, so it comes from the seen list. The
            // pointer is copied because the erase destroys the list's own.
            const auto removed = m_seenPresets[change.index];
            m_seenPresets.erase(m_seenPresets.begin() + static_cast<std::ptrdiff_t>(change.index));
            if (removed)
            {
                const auto name = removed->Name();
                m_presetVms.RemoveAll([&](const PresetVmPtr& row) { return row->Preset()->Name() == name; });
            }
            return;
        }
        break;
    case CollectionChange::Kind::Reset:
        break;
    }
    // A reset, or a change that does not fit what was seen: start again from the store.
    FillList();
}

IPresetsVm::PresetPtr PresetsVm::Find(const std::string& name) const
{
    return m_presets->Get(name);
}

// The name is taken by value, so it stays valid across the suspensions.
Task<bool> PresetsVm::CreatePreset(std::string name)
{
    name = Trimmed(name);
    if (name.empty())
        co_return false; // a star on an empty row
    const auto alive = m_alive.GetToken();
    auto preset = co_await m_device->CreatePreset(name);
    if (!preset || alive.expired())
        co_return false;
    const bool stored = co_await m_presets->Add(preset);
    if (alive.expired())
        co_return stored;
    // Every new preset is a favourite of the device it was made on. Written after the preset,
    // so an end between the two never leaves a favourite naming a preset that is not there.
    m_settings->AddFavouritePresetName(name);
    // A row added while the preset was being stored read the favourites before this name was among
    // them, so its star is brought up to date.
    MarkFavouriteRow(name);
    co_await m_settings->Save();
    if (alive.expired())
        co_return stored;
    // Only a stored preset becomes the current one. After a failure the rows are made again from
    // what the collection holds.
    if (stored)
        m_currentPreset = preset;
    else
        FillList();
    co_return stored;
}

void PresetsVm::MarkFavouriteRow(const std::string& name)
{
    const auto row = m_presetVms.Find([&](const PresetVmPtr& r) { return r->Preset()->Name() == name; });
    if (row)
        row->SetIsFavourite(m_settings->IsFavourite(name));
}

std::string PresetsVm::StoreFailure() const
{
    return m_presets->StoreFailure();
}

// Holding the preset by value keeps it alive while the device works on it. The result is the
// device's answer even if this view model has gone meanwhile; only the note of the current preset
// is left out then.
Task<bool> PresetsVm::Apply(PresetPtr preset, std::uint32_t selection, std::int32_t numParts)
{
    if (!preset)
        co_return false;
    const auto alive = m_alive.GetToken();
    const bool applied = co_await m_device->ApplyPreset(*preset, selection, numParts);
    if (applied && !alive.expired())
        m_currentPreset = preset;
    co_return applied;
}

Task<bool> PresetsVm::DeleteMarked()
{
    const auto alive = m_alive.GetToken();
    if (m_currentPreset && m_currentPreset->IsMarked())
        m_currentPreset = nullptr;
    bool removed = false;
    const auto stored = m_presets->Presets().Items();
    for (const auto& preset : stored)
    {
        // The call stands before the "||" so that it runs for every marked preset. The other way
        // round, the first success would skip the remaining names.
        if (preset && preset->IsMarked())
            removed = m_settings->RemoveFavouritePresetName(preset->Name()) || removed;
    }
    // Favourites go before their presets, the reverse of CreatePreset, so an end between the two
    // does not leave a name without its preset.
    if (removed)
    {
        co_await m_settings->Save();
        if (alive.expired())
            co_return false;
    }
    const bool ok = co_await m_presets->DeleteMarked();
    if (!ok && !alive.expired())
        FillList();
    co_return ok;
}

// No coroutine: nothing here runs after the export, so the manager's task is handed straight to
// the caller and no token is needed.
Task<> PresetsVm::ExportMarked(Platform::StorageFile file)
{
    return m_manager->ExportMarked(m_presets, std::move(file));
}

Task<> PresetsVm::Import(Platform::StorageFile file)
{
    const auto alive = m_alive.GetToken();
    std::exception_ptr error;
    try
    {
        co_await m_manager->Import(m_importedPresets, std::move(file), m_presets->PresetFactory());
    }
    catch (...)
    {
        error = std::current_exception();
    }
    if (error)
    {
        // Whatever the failed import had already put in the list is dropped, so MergeMarked cannot
        // pick it up. The caller still gets the original exception.
        if (!alive.expired())
            m_importedPresets.clear();
        std::rethrow_exception(error);
    }
}

Task<bool> PresetsVm::MergeMarked()
{
    const auto alive = m_alive.GetToken();
    const bool ok = co_await m_presets->AddMarked(m_importedPresets);
    if (alive.expired())
        co_return ok;
    // The favourites after their presets (see CreatePreset).
    bool added = false;
    for (const auto& preset : m_importedPresets)
    {
        // Unmarked presets stop at the second test and leave the favourites alone. The last call
        // reports whether a save is needed.
        if (preset && preset->IsMarked() && m_settings->AddFavouritePresetName(preset->Name()))
        {
            MarkFavouriteRow(preset->Name());
            added = true;
        }
    }
    if (added)
    {
        co_await m_settings->Save();
        if (alive.expired())
            co_return ok;
    }
    m_importedPresets.clear();
    if (!ok)
        FillList();
    co_return ok;
}

bool PresetsVm::IsFavourite(const std::string& name) const
{
    return m_settings->IsFavourite(name);
}

// The result tells the caller whether the settings report a change, which some callers use to
// avoid a needless save.
bool PresetsVm::ChangeFavourite(const std::string& name, bool favourite)
{
    return favourite ? m_settings->AddFavouritePresetName(name) : m_settings->RemoveFavouritePresetName(name);
}

Task<> PresetsVm::SetFavourite(std::string name, bool favourite)
{
    if (ChangeFavourite(name, favourite))
        co_await m_settings->Save();
}

Task<> PresetsVm::SetFavourite(PresetVmPtr presetVm, bool favourite)
{
    if (!presetVm)
        co_return;
    ChangeFavourite(presetVm->Preset()->Name(), favourite);
    presetVm->SetIsFavourite(favourite);
    co_await m_settings->Save();
}

Task<> PresetsVm::SetFavourites(std::vector<PresetVmPtr> presetVms, bool favourite)
{
    for (const auto& presetVm : presetVms)
    {
        if (!presetVm)
            continue;
        presetVm->SetIsFavourite(favourite);
        ChangeFavourite(presetVm->Preset()->Name(), favourite);
    }
    co_await m_settings->Save();
}

// A name without a row still changes the favourites; only the star is left out. The whole batch is
// saved once, after the loop.
Task<> PresetsVm::SetFavourites(std::vector<std::string> names, bool favourite)
{
    for (const auto& name : names)
    {
        ChangeFavourite(name, favourite);
        const auto row = m_presetVms.Find([&](const PresetVmPtr& r) { return r->Preset()->Name() == name; });
        if (row)
            row->SetIsFavourite(favourite);
    }
    co_await m_settings->Save();
}

void PresetsVm::UnmarkAll()
{
    m_presets->UnmarkAll();
}

} // namespace Vt::Device::ViewModels::Impl
