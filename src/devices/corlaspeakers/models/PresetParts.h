#pragma once
// The part a speaker preset holds besides the framework's two: the 36 bytes of the report.
#include "devices/corlaspeakers/models/ProtocolDefs.h"
#include "vt/device/models/PresetDescriptor.h"

#include <array>
#include <span>

namespace Devices::CorlaSpeakers::Models
{

inline const std::array<Vt::Device::Models::PresetDescriptor, 1> cPresetDescriptors{{
    {static_cast<std::uint8_t>(PresetType::All), "Speaker settings", false},
}};

inline const std::span<const Vt::Device::Models::PresetDescriptor> cPresetParts{cPresetDescriptors};

} // namespace Devices::CorlaSpeakers::Models
