#pragma once
// A discovered device's identity and information as the device framework's tests make them:
// "Stage Left", of the fake product row, at two addresses of the test's choosing.
#include "support/DeviceDatagrams.h"
#include "support/FakeProductInfo.h"
#include "vt/device/models/DeviceInfo.h"
#include "vt/device/models/impl/DeviceIdentity.h"

#include <memory>
#include <vector>

namespace TestSupport
{

inline const Vt::Common::Endpoint cEp0{IpBe(10, 0, 0, 2), 41161};
inline const Vt::Common::Endpoint cEp1{IpBe(10, 1, 0, 2), 41161};

inline std::shared_ptr<Vt::Device::Models::Impl::DeviceIdentity>
MakeIdentity(Vt::Common::Endpoint ep0 = cEp0, Vt::Common::Endpoint ep1 = cEp1,
             Vt::Products::HipType hip = Vt::Products::HipType::Bhip, bool isFake = false)
{
    return std::make_shared<Vt::Device::Models::Impl::DeviceIdentity>(
        0x1122334455667788ull, "Stage Left", std::make_shared<FakeProductInfo>(hip), ep0, ep1, isFake);
}

inline std::shared_ptr<Vt::Device::Models::DeviceInfo>
MakeInfo(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity, std::uint32_t rx = 2,
         std::uint32_t tx = 2, bool legacyTransport = false, bool legacyPresets = false)
{
    return std::make_shared<Vt::Device::Models::DeviceInfo>(
        std::move(identity), rx, tx, std::vector<Vt::Device::Types::AdcFilter>{},
        std::vector<Vt::Device::Types::DacFilter>{}, std::vector<Vt::Device::Types::Srate>{},
        std::vector<Vt::Device::Types::ClockSource>{}, legacyTransport, legacyPresets);
}

} // namespace TestSupport
