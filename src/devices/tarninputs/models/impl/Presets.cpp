#include "devices/tarninputs/models/impl/Presets.h"

#include "vt/device/models/impl/Preset.h"

#include <stdexcept>

namespace Devices::TarnInputs::Models::Impl
{

Presets::Presets(std::shared_ptr<const Vt::Products::IProductInfo> productInfo)
    : m_productInfo(std::move(productInfo))
{
    if (!m_productInfo)
        throw std::invalid_argument("productInfo");
}

std::shared_ptr<Vt::Device::Models::IPreset> Presets::CreateEmpty() const
{
    return std::make_shared<Vt::Device::Models::Impl::Preset>();
}

std::span<const Vt::Device::Models::PresetDescriptor> Presets::Descriptors() const
{
    // The layout of an input settings part on the wire is not known, so a unit's presets hold
    // the framework's parts only, and the product offers no more than they hold.
    return {};
}

} // namespace Devices::TarnInputs::Models::Impl
