#pragma once
// The part a TarnE preset offers besides the framework's two: "Settings", the input choices.
// The transmit clock source and DAC level travel with the framework's "Audio settings"
// (PresetSet).
#include "devices/tarne/models/ProtocolDefs.h"
#include "vt/device/models/PresetDescriptor.h"

#include <array>
#include <span>

namespace Devices::TarnE::Models
{

inline const std::array<Vt::Device::Models::PresetDescriptor, 1> cPresetDescriptors{{
    {static_cast<std::uint8_t>(PresetType::Inputs), "Settings", false},
}};

inline const std::span<const Vt::Device::Models::PresetDescriptor> cPresetParts{cPresetDescriptors};

} // namespace Devices::TarnE::Models
