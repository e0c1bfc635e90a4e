#pragma once
// The parts a TarnD preset holds besides the framework's two: the input choices and the input
// settings, each in the layout of its report.
#include "devices/tarnd/models/PresetType.h"
#include "vt/device/models/PresetDescriptor.h"

#include <array>
#include <span>

namespace Devices::TarnD::Models
{

inline const std::array<Vt::Device::Models::PresetDescriptor, 2> cPresetDescriptors{{
    {static_cast<std::uint8_t>(PresetType::InputChoices), "Input choices", false},
    {static_cast<std::uint8_t>(PresetType::InputSettings), "Input settings", false},
}};

inline const std::span<const Vt::Device::Models::PresetDescriptor> cPresetParts{cPresetDescriptors};

} // namespace Devices::TarnD::Models
