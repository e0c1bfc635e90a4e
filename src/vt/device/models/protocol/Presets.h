#pragma once
// The framework's own preset parts, which every product's presets start with.
#include "vt/device/models/PresetDescriptor.h"
#include "vt/device/models/protocol/PresetType.h"

#include <array>

namespace Vt::Device::Models::Protocol
{

struct Presets
{
    Presets() = delete;

    // At most this many parts, one selection bit each.
    static constexpr std::int32_t cMaxPresetParts = 32;
    // The longest part name.
    static constexpr std::size_t cPresetPartNameLength = 20;

    static inline const std::array<PresetDescriptor, 2> presetDescriptors{{
        {static_cast<std::uint8_t>(PresetType::Device), "Audio settings", true},
        {static_cast<std::uint8_t>(PresetType::ChannelNames), "Channel names", true},
    }};
};

} // namespace Vt::Device::Models::Protocol
