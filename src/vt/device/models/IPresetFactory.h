#pragma once
// Made by each device module once per product: how the product's presets are made, named and
// versioned, and which parts of its own they hold.
#include "vt/device/models/IPreset.h"
#include "vt/device/models/PresetDescriptor.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Vt::Device::Models
{

class IPresetFactory
{
public:
    virtual ~IPresetFactory() = default;

    // A preset of the product with no name and no data, ready for RestoreFrom or ConvertFrom.
    virtual std::shared_ptr<IPreset> CreateEmpty() const = 0;
    // Names the product's presets file.
    virtual std::string ProductName() const = 0;
    // The current format version of the product's preset records.
    virtual std::uint32_t Version() const = 0;
    // The module's own parts (may be none), in the order they are offered to the user.
    virtual std::span<const PresetDescriptor> Descriptors() const = 0;
};

} // namespace Vt::Device::Models
