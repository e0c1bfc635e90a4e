#pragma once
// A discovered device as the device framework reads it: identity, product, versions and end
// points. Implemented by the discovery list's entry, which raises a property change with the
// member's name ("FriendlyName", "UnicastEp0", ...) whenever a value changes, on the UI thread.
#include "vt/common/Endpoint.h"
#include "vt/lib/INotifyPropertyChanged.h"
#include "vt/products/IProductInfo.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vt::Device::ViewModels
{

class IDeviceDescriptorVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    ~IDeviceDescriptorVm() override = default;

    virtual std::uint64_t DanteId() const = 0;
    // The product's row; null for a product the table does not know.
    virtual std::shared_ptr<const Vt::Products::IProductInfo> ProductInfo() const = 0;
    virtual std::string FriendlyName() const = 0;
    // Also the key of the device's settings record.
    virtual std::string HostName() const = 0;
    virtual std::uint32_t VariantId() const = 0;
    virtual std::uint8_t ProtocolVersion() const = 0;
    // Short versions (major 4 bits, minor 4 bits, patch 8 bits).
    virtual std::uint16_t DntVersion() const = 0;
    virtual std::uint16_t DfuVersion() const = 0;
    virtual std::uint16_t Dfu2Version() const = 0;
    // The device's end points on the primary and the secondary network (port 41161); address 0
    // when the device was not seen on that network.
    virtual Vt::Common::Endpoint UnicastEp0() const = 0;
    virtual Vt::Common::Endpoint UnicastEp1() const = 0;
    virtual Vt::Common::Endpoint MulticastEp() const = 0;
    virtual bool IsDntUpdateable() const = 0;
    virtual bool IsDfuUpdateable() const = 0;
    virtual bool IsDfu2Updateable() const = 0;
    // A demonstration device that exists only in the application.
    virtual bool IsFake() const = 0;
    virtual bool IsDetected() const = 0;
    virtual bool IsSelected() const = 0;
};

} // namespace Vt::Device::ViewModels
