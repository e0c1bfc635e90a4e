#pragma once
// The Orvik's preset factory: framework presets named and versioned by the product, with the
// thirteen parts of cPresetParts.
#include "vt/device/models/impl/PresetFactory.h"

#include <memory>

namespace Devices::Orvik::Models::Impl
{

class Presets final : public Vt::Device::Models::Impl::PresetFactory
{
public:
    explicit Presets(std::shared_ptr<const Vt::Products::IProductInfo> productInfo);
};

} // namespace Devices::Orvik::Models::Impl
