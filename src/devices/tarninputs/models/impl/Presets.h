#pragma once
// The preset factory of an input unit: framework presets (audio settings and channel names)
// named and versioned by the product, with no part of the units' own.
#include "vt/device/models/IPresetFactory.h"
#include "vt/products/IProductInfo.h"

#include <memory>

namespace Devices::TarnInputs::Models::Impl
{

class Presets : public Vt::Device::Models::IPresetFactory
{
public:
    explicit Presets(std::shared_ptr<const Vt::Products::IProductInfo> productInfo);

    std::shared_ptr<Vt::Device::Models::IPreset> CreateEmpty() const override;
    std::string ProductName() const override { return m_productInfo->ProductName(); }
    std::uint32_t Version() const override { return m_productInfo->PresetVersion(); }
    std::span<const Vt::Device::Models::PresetDescriptor> Descriptors() const override;

private:
    std::shared_ptr<const Vt::Products::IProductInfo> m_productInfo;
};

} // namespace Devices::TarnInputs::Models::Impl
