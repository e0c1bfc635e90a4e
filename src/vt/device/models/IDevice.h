#pragma once
// What a model module's device offers beyond the protocol basics.
#include "vt/device/models/DeviceInfo.h"
#include "vt/device/models/IBaseDevice.h"
#include "vt/device/models/ICommandSender.h"
#include "vt/device/models/IDeviceState.h"
#include "vt/device/models/IPreset.h"
#include "vt/lib/Task.h"

#include <memory>
#include <string>

namespace Vt::Device::Models
{

class IDevice : public virtual IBaseDevice
{
public:
    virtual const Models::DeviceInfo& DeviceInfo() const = 0;
    virtual ICommandSender& CommandSender() = 0;
    virtual IDeviceState& DeviceState() = 0;
    // Sends the password change and then a configuration request, whose answer shows at once
    // whether access is granted.
    virtual void SendNewPassword(std::string_view password) = 0;

    // A preset of the device's current settings under that name, or nothing (UI thread).
    virtual Vt::Lib::Task<std::shared_ptr<IPreset>> CreatePreset(const std::string& name) = 0;
    // Applies the selected parts of a preset; true once the device confirmed it (UI thread).
    virtual Vt::Lib::Task<bool> ApplyPreset(const IPreset& preset, std::uint32_t selection,
                                            std::int32_t numParts) = 0;
};

} // namespace Vt::Device::Models
