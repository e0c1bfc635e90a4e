#pragma once
// The preset factory a module uses: framework presets named and versioned by the product, with
// the module's own parts from a table it keeps (which outlives the factory, usually a constant
// array). A module whose presets select their parts in a way of their own hands the maker of its
// empty preset; the framework's preset is the default.
#include "vt/device/models/IPresetFactory.h"
#include "vt/products/IProductInfo.h"

#include <functional>
#include <memory>

namespace Vt::Device::Models::Impl
{

class PresetFactory : public IPresetFactory
{
public:
    using EmptyMaker = std::function<std::shared_ptr<IPreset>()>;

    PresetFactory(std::shared_ptr<const Products::IProductInfo> productInfo,
                  std::span<const PresetDescriptor> descriptors, EmptyMaker makeEmpty = nullptr);

    std::shared_ptr<IPreset> CreateEmpty() const override;
    std::string ProductName() const override { return m_productInfo->ProductName(); }
    std::uint32_t Version() const override { return m_productInfo->PresetVersion(); }
    std::span<const PresetDescriptor> Descriptors() const override { return m_descriptors; }

private:
    std::shared_ptr<const Products::IProductInfo> m_productInfo;
    std::span<const PresetDescriptor> m_descriptors;
    EmptyMaker m_makeEmpty;
};

} // namespace Vt::Device::Models::Impl
