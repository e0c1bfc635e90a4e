/*
 * Gives the framework's factory the product, the parts table and a static maker, so its empty
 * presets are of the kind that converts older records.
 */
#include "devices/solvane/models/impl/Presets.h"

#include "devices/solvane/models/PresetParts.h"
#include "devices/solvane/models/impl/Preset.h"

namespace Devices::Solvane::Models::Impl
{

Presets::Presets(std::shared_ptr<const Vt::Products::IProductInfo> productInfo)
    : PresetFactory(std::move(productInfo), cPresetParts, &Presets::CreateEmptyPreset)
{
}

std::shared_ptr<Vt::Device::Models::IPreset> Presets::CreateEmptyPreset()
{
    return std::make_shared<Impl::Preset>();
}

} // namespace Devices::Solvane::Models::Impl
