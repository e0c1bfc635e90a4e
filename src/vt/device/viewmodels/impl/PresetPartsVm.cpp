/*
 * Lists the parts a chosen preset offers and forwards Apply to the presets view model, with the
 * part count telling it how to read the selection.
 */
#include "vt/device/viewmodels/impl/PresetPartsVm.h"

namespace Vt::Device::ViewModels::Impl
{

namespace
{

std::vector<PresetPart> PartsOf(std::span<const Models::PresetDescriptor> descriptors)
{
    std::vector<PresetPart> parts;
    parts.reserve(descriptors.size());
    for (const auto& d : descriptors)
        parts.push_back({d.name, d.type, d.isAdvanced, false});
    return parts;
}

} // namespace

PresetPartsVm::PresetPartsVm(IPresetsVm& presetsVm, std::span<const Models::PresetDescriptor> descriptors)
    : m_presetsVm(presetsVm), m_parts(PartsOf(descriptors)), m_whole{{cWholeName, 0, false, false}}
{
}

void PresetPartsVm::SetPreset(std::shared_ptr<Models::IPreset> preset)
{
    m_preset = std::move(preset);
    const auto* data = m_preset ? &m_preset->RawData() : nullptr;
    // Only data that is present, non-empty and without parts counts as whole. Parts() then has one
    // entry, so Apply passes 1; a missing or empty preset keeps the descriptor list.
    m_isWhole = data != nullptr && *data && !(*data)->empty() && !m_preset->HasParts();
}

Vt::Lib::Task<bool> PresetPartsVm::Apply(std::uint32_t selection)
{
    if (!m_preset)
        return Vt::Lib::Task<bool>::FromResult(false);
    return m_presetsVm.Apply(m_preset, selection, static_cast<std::int32_t>(Parts().size()));
}

} // namespace Vt::Device::ViewModels::Impl
