#pragma once
// The Solvane's preset factory: presets named and versioned by the product, the eleven parts of
// cPresetParts, and empty presets of the Solvane's kind (which convert older records).
#include "vt/device/models/impl/PresetFactory.h"

#include <memory>

namespace Devices::Solvane::Models::Impl
{

class Presets final : public Vt::Device::Models::Impl::PresetFactory
{
public:
    explicit Presets(std::shared_ptr<const Vt::Products::IProductInfo> productInfo);

    // An empty Solvane preset; what the panel builder's maker hands the framework's factory.
    static std::shared_ptr<Vt::Device::Models::IPreset> CreateEmptyPreset();
};

} // namespace Devices::Solvane::Models::Impl
