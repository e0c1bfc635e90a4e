#pragma once
// A Halvek station's device model as its view models use it.
#include "devices/halvekfamily/models/FamilyLayout.h"
#include "devices/halvekfamily/models/ICommandSender.h"
#include "devices/halvekfamily/models/IDeviceState.h"
#include "devices/halvekfamily/models/ModelTables.h"
#include "vt/device/models/DeviceInfo.h"

namespace Devices::HalvekFamily::Models
{

class IDevice
{
public:
    virtual ~IDevice() = default;

    virtual const Vt::Device::Models::DeviceInfo& DeviceInfo() const = 0;
    virtual ICommandSender& CommandSender() = 0;
    virtual IDeviceState& DeviceState() = 0;
    // The model's sizes and numbering.
    virtual const FamilyLayout& Layout() const = 0;
    // What the panels name and meter.
    virtual const ModelTables& Tables() const = 0;
    // The product id the unit was opened as.
    std::uint32_t ProductId() const
    {
        const auto product = DeviceInfo().DeviceIdentity().ProductInfo();
        return product ? product->ProductId() : 0;
    }
};

} // namespace Devices::HalvekFamily::Models
