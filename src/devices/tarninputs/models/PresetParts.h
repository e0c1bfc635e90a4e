#pragma once
// The input units' own preset parts: none. The layout of an input settings part on the wire is
// not known, so a unit's presets hold the framework's parts only, and the product offers no
// more than they hold.
#include "vt/device/models/PresetDescriptor.h"

#include <span>

namespace Devices::TarnInputs::Models
{

inline constexpr std::span<const Vt::Device::Models::PresetDescriptor> cPresetParts{};

} // namespace Devices::TarnInputs::Models
