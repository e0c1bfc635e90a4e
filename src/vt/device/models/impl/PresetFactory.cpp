/*
 * Hands out empty presets from the maker given at construction or, without one, as plain framework
 * presets; the product is checked for null up front because the name and version getters
 * dereference it.
 */
#include "vt/device/models/impl/PresetFactory.h"

#include "vt/device/models/impl/Preset.h"
#include "vt/lib/NotNull.h"

namespace Vt::Device::Models::Impl
{

PresetFactory::PresetFactory(std::shared_ptr<const Products::IProductInfo> productInfo,
                             std::span<const PresetDescriptor> descriptors, EmptyMaker makeEmpty)
    : m_productInfo(std::move(productInfo)), m_descriptors(descriptors), m_makeEmpty(std::move(makeEmpty))
{
    Lib::NotNull(m_productInfo, "productInfo");
}

std::shared_ptr<IPreset> PresetFactory::CreateEmpty() const
{
    return m_makeEmpty ? m_makeEmpty() : std::make_shared<Preset>();
}

} // namespace Vt::Device::Models::Impl
