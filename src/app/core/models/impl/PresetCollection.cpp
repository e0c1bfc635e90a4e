/*
 * Keeps one product's presets in memory and writes the whole list to its storage after a change.
 * Add, AddMarked and DeleteMarked change the list and end in Store, which hands the collection
 * itself to the storage as the object to persist; Update, UnmarkAll and RestoreFrom touch memory
 * only. A preset is known by its name, so adding one with a name already in the list replaces the
 * older one.
 */
#include "app/core/models/impl/PresetCollection.h"

#include "vt/common/Defs.h"
#include "vt/device/models/InvalidDataError.h"
#include "vt/device/models/protocol/Presets.h"
#include "vt/lib/NativeReader.h"
#include "vt/lib/NativeWriter.h"

#include <stdexcept>

namespace ToberController::Models::Impl
{

using Vt::Device::Models::InvalidDataError;
using Vt::Lib::Task;

PresetCollection::PresetCollection(std::shared_ptr<Vt::Common::Models::IStorage> storage,
                                   std::shared_ptr<Vt::Device::Models::IPresetFactory> presetFactory)
    : m_storage(std::move(storage)), m_presetFactory(std::move(presetFactory))
{
    if (!m_presetFactory)
        throw std::invalid_argument("presetFactory");
    // The shared descriptors go first and the product's own follow, so a shared one has the same
    // position for every product.
    const auto& shared = Vt::Device::Models::Protocol::Presets::presetDescriptors;
    m_descriptors.assign(shared.begin(), shared.end());
    const auto own = m_presetFactory->Descriptors();
    m_descriptors.insert(m_descriptors.end(), own.begin(), own.end());
}

void PresetCollection::Replace(PresetPtr preset)
{
    // The parameter keeps the preset alive while its old entry goes, so adding an object that is
    // already listed works.
    const std::string name = preset->Name();
    m_presets.RemoveAll([&](const PresetPtr& p) { return p->Name() == name; });
    m_presets.Add(std::move(preset));
}

Task<bool> PresetCollection::Add(PresetPtr preset)
{
    if (!preset)
        throw std::invalid_argument("preset");
    Replace(std::move(preset));
    return Store();
}

void PresetCollection::Update(PresetPtr preset)
{
    if (!preset)
        throw std::invalid_argument("preset");
    // A preset that is not in the list is ignored, not added.
    const int index = m_presets.Find(preset);
    if (index >= 0)
        m_presets.UpdateAt(std::move(preset), static_cast<std::size_t>(index));
}

Task<bool> PresetCollection::AddMarked(std::span<const PresetPtr> presets)
{
    // Null and unmarked entries are skipped. The file is written once, after the loop, and also
    // when nothing was taken.
    for (const auto& preset : presets)
    {
        if (preset && preset->IsMarked())
            Replace(preset);
    }
    return Store();
}

Task<bool> PresetCollection::DeleteMarked()
{
    m_presets.RemoveAll([](const PresetPtr& p) { return p->IsMarked(); });
    return Store();
}

void PresetCollection::UnmarkAll()
{
    for (const auto& preset : m_presets)
        preset->SetMarked(false);
}

PresetCollection::PresetPtr PresetCollection::Get(std::string_view name) const
{
    return m_presets.Find([&](const PresetPtr& p) { return p->Name() == name; });
}

std::string PresetCollection::StoreFailure() const
{
    return m_storage ? m_storage->StoreFailure() : std::string("it has no file");
}

Task<bool> PresetCollection::Store()
{
    // The change made before this call stays in memory although the result is false.
    if (!m_storage)
        return Task<bool>::FromResult(false);
    return m_storage->StoreAsync(*this);
}

void PresetCollection::RestoreFrom(Vt::Lib::NativeReader& reader)
{
    bool ok = false;
    const auto version = reader.ConsumeAs<std::uint32_t>(ok);
    const auto stored = ok ? reader.ConsumeAs<std::uint32_t>(ok) : 0;
    if (!ok)
        throw InvalidDataError("Presets file ends inside its header");
    // With a limit of 1000 and a stored count of 1200, 1000 records are read and the flag tells
    // that 200 were left.
    const std::uint32_t count = std::min(stored, Vt::Common::Defs::MaxProductPresets);
    m_leftRecordsUnread = count < stored;
    try
    {
        for (std::uint32_t i = 0; i < count; ++i)
        {
            auto preset = m_presetFactory->CreateEmpty();
            // The header of this file holds no storage version, so 0 is passed in its place when a
            // record is converted.
            if (version == m_presetFactory->Version())
            {
                preset->RestoreFrom(reader);
                m_presets.Add(std::move(preset));
            }
            else if (preset->ConvertFrom(0, version, reader))
            {
                m_presets.Add(std::move(preset));
            }
            else
            {
                m_leftRecordsUnread = true;
            }
        }
    }
    catch (...)
    {
        m_leftRecordsUnread = true;
        throw;
    }
}

void PresetCollection::StoreTo(Vt::Lib::NativeWriter& writer) const
{
    // The factory's own version is written, so records converted on reading are stored in the
    // current format.
    writer.Write(m_presetFactory->Version());
    writer.Write(static_cast<std::uint32_t>(m_presets.Count()));
    for (const auto& preset : m_presets)
        preset->StoreTo(writer);
}

} // namespace ToberController::Models::Impl
