#pragma once
// Both firmware kinds of the TarnD share one presets file, so a preset's kind is read from its
// data: a current TarnD's preset is exactly the model's four parts in type order, each of its
// size (the channel names of any length); a legacy TarnD's own data is anything else.
#include <cstdint>
#include <span>

namespace Devices::TarnD::Models::Impl
{

inline constexpr const char* cOtherFirmwareText = "This preset was made on a TarnD with other firmware";

bool IsCurrentFirmwarePreset(std::span<const std::uint8_t> data);
// Throws Vt::Device::Models::PresetRefusedError unless the data is of the kind the device's
// firmware takes.
void CheckPresetKind(std::span<const std::uint8_t> data, bool currentFirmware);

} // namespace Devices::TarnD::Models::Impl
