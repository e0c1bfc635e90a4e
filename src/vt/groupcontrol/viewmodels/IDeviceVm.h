#pragma once
// One row of the group control page's device list: a listed device with its master choice (the
// descriptor's selection, which the device manager sets), its slave choice, and the slave's
// state and last update result. Raises "IsSlave", "SlaveDeviceState" and "SlaveUpdateState".
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"
#include "vt/groupcontrol/models/SlaveDeviceState.h"
#include "vt/groupcontrol/models/SlaveUpdateState.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <memory>

namespace Vt::GroupControl::ViewModels
{

class IDeviceVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cIsSlaveProperty = "IsSlave";
    static constexpr const char* cSlaveDeviceStateProperty = "SlaveDeviceState";
    static constexpr const char* cSlaveUpdateStateProperty = "SlaveUpdateState";

    ~IDeviceVm() override = default;

    // The discovered device; the same object is its IDeviceDescriptor.
    virtual const std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm>& DeviceDescriptor() const = 0;
    virtual bool IsSlave() const = 0;
    // Opens or closes the row's slave; a slave that cannot be opened leaves it false.
    virtual void SetIsSlave(bool isSlave) = 0;
    // None while the row has no slave.
    virtual Models::SlaveDeviceState SlaveDeviceState() const = 0;
    virtual Models::SlaveUpdateState SlaveUpdateState() const = 0;
};

} // namespace Vt::GroupControl::ViewModels
