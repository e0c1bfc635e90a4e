#pragma once
// The parts an Orvik preset holds besides the framework's two, as the preset dialogs list them.
// Blocks are written in type order, so a part's block type is also its selection bit.
#include "devices/orvik/models/PresetType.h"
#include "vt/device/models/PresetDescriptor.h"

#include <array>
#include <span>

namespace Devices::Orvik::Models
{

inline const std::array<Vt::Device::Models::PresetDescriptor, 13> cPresetDescriptors{{
    {ToByte(SolvaneCommon::Models::SettingsType::Labels), "Labels", false},
    {ToByte(PresetType::Volumes), "Volumes/Pans", false},
    {ToByte(SolvaneCommon::Models::SettingsType::PotSettings), "Pot settings", false},
    {ToByte(SolvaneCommon::Models::SettingsType::ButtonModes), "Button modes", false},
    {ToByte(PresetType::MicInputs), "Mic input settings", true},
    {ToByte(SolvaneCommon::Models::SettingsType::ButtonLinks), "Button relations", true},
    {ToByte(SolvaneCommon::Models::SettingsType::ButtonAssignments), "Button assignments", true},
    {ToByte(SolvaneCommon::Models::SettingsType::PotAssignments), "Pot assignments", true},
    {ToByte(SolvaneCommon::Models::SettingsType::DcIo), "DC inputs/outputs", true},
    {ToByte(SolvaneCommon::Models::SettingsType::ChannelPairings), "Channel pairings", true},
    {ToByte(SolvaneCommon::Models::SettingsType::DirectGains), "Direct mixer gains", true},
    {ToByte(PresetType::DirectMutes), "Direct mixer mutes", true},
    {ToByte(PresetType::Monitor), "Monitor settings", true},
}};

inline const std::span<const Vt::Device::Models::PresetDescriptor> cPresetParts{cPresetDescriptors};

} // namespace Devices::Orvik::Models
