#pragma once
// What the controller asks of its control view model: a preset, the poll and closing.
#include "vt/lib/IPollable.h"

#include <memory>
#include <string>

namespace Vt::Device::Models
{
class IPreset;
}

namespace Vt::Device::ViewModels
{

class IDeviceControl : public virtual Vt::Lib::IPollable
{
public:
    ~IDeviceControl() override = default;

    // A preset of that name built from the device's current state; null when the device
    // cannot make one itself or its state has not been read from it yet.
    virtual std::shared_ptr<Models::IPreset> GetPreset(const std::string& name) = 0;
    // Whether every report of the device has been read once (a demonstration device: always).
    virtual bool IsStateRead() const = 0;
    // Stops the device and stops following the descriptor.
    virtual void Close() = 0;
};

} // namespace Vt::Device::ViewModels
