#include "devices/tarninputs/models/impl/Presets.h"

#include "devices/tarninputs/models/ProtocolDefs.h"
#include "vt/device/models/impl/Preset.h"

#include <array>
#include <stdexcept>

namespace Devices::TarnInputs::Models::Impl
{

namespace
{

const std::array<Vt::Device::Models::PresetDescriptor, 1> cPresetDescriptors{{
    {static_cast<std::uint8_t>(PresetType::Inputs), "Input settings", false},
}};

} // namespace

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
    return cPresetDescriptors;
}

} // namespace Devices::TarnInputs::Models::Impl
