/*
 * Passes the product info and the fixed part list to the framework's factory, adding no behaviour.
 */
#include "devices/orvik/models/impl/Presets.h"

#include "devices/orvik/models/PresetParts.h"

namespace Devices::Orvik::Models::Impl
{

Presets::Presets(std::shared_ptr<const Vt::Products::IProductInfo> productInfo)
    : PresetFactory(std::move(productInfo), cPresetParts)
{
}

} // namespace Devices::Orvik::Models::Impl
