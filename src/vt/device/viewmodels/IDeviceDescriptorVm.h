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
    // The names it raises, for the raising and the bindings alike.
    static constexpr const char* cFriendlyNameProperty = "FriendlyName";
    static constexpr const char* cVariantIdProperty = "VariantId";
    static constexpr const char* cProtocolVersionProperty = "ProtocolVersion";
    static constexpr const char* cDntVersionProperty = "DntVersion";
    static constexpr const char* cDfuVersionProperty = "DfuVersion";
    static constexpr const char* cDfu2VersionProperty = "Dfu2Version";
    static constexpr const char* cUnicastEp0Property = "UnicastEp0";
    static constexpr const char* cUnicastEp1Property = "UnicastEp1";
    static constexpr const char* cMulticastEpProperty = "MulticastEp";
    static constexpr const char* cIsDntUpdateableProperty = "IsDntUpdateable";
    static constexpr const char* cIsDfuUpdateableProperty = "IsDfuUpdateable";
    static constexpr const char* cIsDfu2UpdateableProperty = "IsDfu2Updateable";
    static constexpr const char* cIsSelectedProperty = "IsSelected";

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
