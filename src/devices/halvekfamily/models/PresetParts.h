#pragma once
// The parts a Halvek preset holds besides the framework's two, as the preset dialogs list them.
#include "devices/halvekfamily/models/PresetType.h"
#include "vt/device/models/PresetDescriptor.h"

#include <array>
#include <span>

namespace Devices::HalvekFamily::Models
{

inline const std::array<Vt::Device::Models::PresetDescriptor, 3> cPresetDescriptors{{
    {static_cast<std::uint8_t>(PresetType::System), "System settings", false},
    {static_cast<std::uint8_t>(PresetType::Logic), "Logic settings", false},
    {static_cast<std::uint8_t>(PresetType::Mixer), "Mixer settings", true},
}};

inline const std::span<const Vt::Device::Models::PresetDescriptor> cPresetParts{cPresetDescriptors};

} // namespace Devices::HalvekFamily::Models
