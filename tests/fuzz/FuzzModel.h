#pragma once
// A device model the device fuzz program can pick (DeviceProtocolFuzz.cpp): the module's device
// for an identity of the model's product, and what its states must hold after every datagram.
#include "vt/device/models/IDeviceIdentity.h"
#include "vt/device/models/impl/Device.h"

#include <cstdint>
#include <memory>

namespace Fuzz
{

struct FuzzModel
{
    std::uint32_t productId;
    std::shared_ptr<Vt::Device::Models::Impl::Device> (*make)(
        std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity);
    // Aborts (Fuzz::Check) when a value the device took is outside what its state may hold.
    void (*check)(Vt::Device::Models::Impl::Device& device);
    // Once after the last datagram, for what is too costly after every one (none: nothing).
    void (*finish)(Vt::Device::Models::Impl::Device& device) = nullptr;
};

} // namespace Fuzz
