#pragma once
// One part of a product's presets as the user is offered it.
#include <cstdint>
#include <string>

namespace Vt::Device::Models
{

struct PresetDescriptor
{
    std::uint8_t type = 0; // the part's PresetType
    std::string name;
    bool isAdvanced = false;

    bool operator==(const PresetDescriptor&) const = default;
};

} // namespace Vt::Device::Models
