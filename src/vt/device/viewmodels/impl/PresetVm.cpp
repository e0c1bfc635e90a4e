/*
 * Orders presets by name through the shared text comparison; both sides must hold a preset.
 */
#include "vt/device/viewmodels/impl/PresetVm.h"

#include "vt/lib/TextCompare.h"

namespace Vt::Device::ViewModels::Impl
{

int PresetVm::CompareTo(const IPresetVm& other) const
{
    return Vt::Lib::CompareText(m_preset->Name(), other.Preset()->Name());
}

} // namespace Vt::Device::ViewModels::Impl
