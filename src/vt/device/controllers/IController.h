#pragma once
// One open device as the application shell holds it: shown through its view source (the
// device panel), polled about once a second, closed by the shell.
#include "vt/common/views/IViewSource.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"
#include "vt/lib/IPollable.h"

#include <memory>
#include <string>

namespace Vt::Device::Models
{
class IPreset;
}

namespace Vt::Device::Controllers
{

class IController : public virtual Vt::Common::Views::IViewSource, public virtual Vt::Lib::IPollable
{
public:
    ~IController() override = default;

    // The discovered device it was opened from.
    virtual const std::shared_ptr<ViewModels::IDeviceDescriptorVm>& DeviceDescriptor() const = 0;
    // A preset of that name from the device's current state; null when the device cannot make
    // one itself or its state has not been read from it yet.
    virtual std::shared_ptr<Models::IPreset> GetPreset(const std::string& name) = 0;
    // Whether every report of the device has been read once (a demonstration device: always).
    virtual bool IsStateRead() const = 0;
    // Stops the device.
    virtual void Close() = 0;
};

} // namespace Vt::Device::Controllers
