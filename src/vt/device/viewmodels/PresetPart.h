#pragma once
// One part of a product's presets as the apply box offers it.
#include <cstdint>
#include <string>

namespace Vt::Device::ViewModels
{

struct PresetPart
{
    std::string name;
    std::uint8_t type = 0; // the part's preset type: bit `type` of a selection picks it
    bool isAdvanced = false;
    bool isSelected = false;

    bool operator==(const PresetPart&) const = default;
};

} // namespace Vt::Device::ViewModels
