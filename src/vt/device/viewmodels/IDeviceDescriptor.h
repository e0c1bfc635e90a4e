#pragma once
// What the open device (and group control, the firmware updater) asks of a discovered device's
// entry. The same object implements IDeviceDescriptorVm.
#include "vt/common/Endpoint.h"

namespace Vt::Device::ViewModels
{

class IDeviceDescriptor
{
public:
    virtual ~IDeviceDescriptor() = default;

    // Stores the multicast end point the device reported and announces "MulticastEp".
    virtual void UpdateMulticastEp(Vt::Common::Endpoint endpoint) = 0;
    virtual void SetSelected(bool selected) = 0;
    virtual bool IsProtected() const = 0;
    virtual void SetIsProtected(bool isProtected) = 0;
    virtual void Select() = 0;
    // Clears the selection and announces "IsSelected"; the device list then closes the
    // device's panel.
    virtual void Deselect() = 0;
};

} // namespace Vt::Device::ViewModels
