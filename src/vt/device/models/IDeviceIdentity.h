#pragma once
// The identity of the device being controlled. Raises "FriendlyName", "Ep0" and "Ep1" property
// changes; the transport follows the end points.
#include "vt/common/Endpoint.h"
#include "vt/lib/INotifyPropertyChanged.h"
#include "vt/products/IProductInfo.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vt::Device::Models
{

class IDeviceIdentity : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    ~IDeviceIdentity() override = default;

    virtual std::string FriendlyName() const = 0;
    // The unicast end points on the primary and the secondary network; address 0 when the
    // device is not on that network.
    virtual Vt::Common::Endpoint Ep0() const = 0;
    virtual Vt::Common::Endpoint Ep1() const = 0;
    virtual std::uint64_t DanteId() const = 0;
    virtual std::shared_ptr<const Vt::Products::IProductInfo> ProductInfo() const = 0;
    // A demonstration device that exists only in the application.
    virtual bool IsFake() const = 0;
};

} // namespace Vt::Device::Models
