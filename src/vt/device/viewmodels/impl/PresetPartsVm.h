#pragma once
// The parts of the product's presets, one per part descriptor, and the preset chosen to apply.
// A preset whose data does not read as parts (a legacy device's own data) is one item, applied
// whole.
#include "vt/device/models/PresetDescriptor.h"
#include "vt/device/viewmodels/IPresetPartsVm.h"
#include "vt/device/viewmodels/IPresetsVm.h"

#include <span>

namespace Vt::Device::ViewModels::Impl
{

class PresetPartsVm : public IPresetPartsVm
{
public:
    // The owner outlives this object (it is the owner's member).
    PresetPartsVm(IPresetsVm& presetsVm, std::span<const Models::PresetDescriptor> descriptors);

    std::string PresetName() const override { return m_preset ? m_preset->Name() : std::string(); }
    const std::vector<PresetPart>& Parts() const override { return m_isWhole ? m_whole : m_parts; }
    Vt::Lib::Task<bool> Apply(std::uint32_t selection) override;

    void SetPreset(std::shared_ptr<Models::IPreset> preset);

    // The one item of a preset applied whole.
    static constexpr const char* cWholeName = "All settings";

private:
    IPresetsVm& m_presetsVm;
    const std::vector<PresetPart> m_parts;
    const std::vector<PresetPart> m_whole;
    bool m_isWhole = false;
    std::shared_ptr<Models::IPreset> m_preset;
};

} // namespace Vt::Device::ViewModels::Impl
