#pragma once
// The parts a Solvane preset holds besides the framework's two, as the preset dialogs list them.
// Blocks are written in type order, so a part's block type is also its selection bit.
#include "devices/solvane/models/PresetType.h"
#include "vt/device/models/PresetDescriptor.h"

#include <array>
#include <span>

namespace Devices::Solvane::Models
{

inline const std::array<Vt::Device::Models::PresetDescriptor, 11> cPresetDescriptors{{
    {static_cast<std::uint8_t>(PresetType::Labels), "Labels", false},
    {static_cast<std::uint8_t>(PresetType::Volumes), "Volumes/Pans", false},
    {static_cast<std::uint8_t>(PresetType::PotSettings), "Pot settings", false},
    {static_cast<std::uint8_t>(PresetType::ButtonModes), "Button modes", false},
    {static_cast<std::uint8_t>(PresetType::FrontInputs), "Mic input settings", true},
    {static_cast<std::uint8_t>(PresetType::ButtonLinks), "Button relations", true},
    {static_cast<std::uint8_t>(PresetType::ButtonAssignments), "Button assignments", true},
    {static_cast<std::uint8_t>(PresetType::PotAssignments), "Pot assignments", true},
    {static_cast<std::uint8_t>(PresetType::Mixer), "Mixer fixed gains", true},
    {static_cast<std::uint8_t>(PresetType::DcIo), "DC inputs/outputs", true},
    {static_cast<std::uint8_t>(PresetType::Alerter), "Alerts settings", true},
}};

inline const std::span<const Vt::Device::Models::PresetDescriptor> cPresetParts{cPresetDescriptors};

} // namespace Devices::Solvane::Models
