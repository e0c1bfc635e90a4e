#pragma once
// A TarnE preset: the framework's preset, whose selection of parts takes the Audio block (the
// transmit clock source and DAC level, the fourth block) with the "Audio settings" part (bit 0).
// The product offers three parts for the preset's four blocks.
#include "vt/device/models/impl/Preset.h"

namespace Devices::TarnE::Models::Impl
{

class PresetSet : public Vt::Device::Models::Impl::Preset
{
public:
    using Preset::Preset;

    // numParts 0 keeps the framework's meaning: the blocks are not counted.
    std::optional<std::vector<std::uint8_t>> GetSelectedParts(std::uint32_t selection,
                                                              std::int32_t numParts) const override;
};

} // namespace Devices::TarnE::Models::Impl
