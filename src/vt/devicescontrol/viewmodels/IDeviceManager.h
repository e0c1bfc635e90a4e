#pragma once
// Opens and closes the devices of the devices page. Opening marks the descriptor selected;
// deselecting it closes the device again.
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"
#include "vt/lib/Task.h"

#include <memory>
#include <string>

namespace Vt::DevicesControl::ViewModels
{

class IDeviceManager
{
public:
    virtual ~IDeviceManager() = default;

    // descriptor: a discovered device (its object is also its IDeviceDescriptor).
    virtual Vt::Lib::Task<>
    OpenDevice(std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor) = 0;
    virtual Vt::Lib::Task<> CloseAllDevices() = 0;
    // Why the last opening left its device closed, for the user; empty after one that opened.
    virtual const std::string& LastOpenFailure() const = 0;
};

} // namespace Vt::DevicesControl::ViewModels
