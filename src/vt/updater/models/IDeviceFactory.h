#pragma once
#include "vt/device/models/IDeviceIdentity.h"
#include "vt/updater/models/IDevice.h"

#include <memory>

namespace Vt::Updater::Models
{

class IDeviceFactory
{
public:
    virtual ~IDeviceFactory() = default;

    // A device for the identity, not started.
    virtual std::shared_ptr<IDevice>
    CreateDevice(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity) = 0;
};

} // namespace Vt::Updater::Models
