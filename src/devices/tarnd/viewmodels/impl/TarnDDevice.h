#pragma once
// The TarnD face of a device model the panel holds as the framework's device: either
// firmware's model is both. Anything else is refused.
#include "devices/tarnd/models/IDevice.h"
#include "vt/device/models/impl/Device.h"
#include "vt/lib/NotNull.h"

#include <memory>
#include <stdexcept>

namespace Devices::TarnD::ViewModels::Impl
{

inline std::shared_ptr<Models::IDevice>
TarnDDevice(const std::shared_ptr<Vt::Device::Models::Impl::Device>& device)
{
    Vt::Lib::NotNull(device, "device");
    auto tarnD = std::dynamic_pointer_cast<Models::IDevice>(device);
    if (!tarnD)
        throw std::invalid_argument("device is not a TarnD");
    return tarnD;
}

} // namespace Devices::TarnD::ViewModels::Impl
