#pragma once
// What the rows of the device list ask of the device manager: to open and close their slaves.
#include "vt/groupcontrol/models/ISlaveDevice.h"
#include "vt/groupcontrol/viewmodels/IDeviceVm.h"
#include "vt/lib/Handler.h"

#include <memory>

namespace Vt::GroupControl::ViewModels
{

class IDeviceManager
{
public:
    virtual ~IDeviceManager() = default;

    // Opens the row's device as a slave and starts it: false (and slave null) when the device
    // is a slave already, is of another product than the master, or has no device model.
    // onDeviceStateChanged follows every change of the slave's state, onUpdateStateChanged
    // every setting of its update state.
    virtual bool OpenSlaveDevice(IDeviceVm& row, std::shared_ptr<Models::ISlaveDevice>& slave,
                                 Vt::Lib::Handler<> onDeviceStateChanged,
                                 Vt::Lib::Handler<> onUpdateStateChanged) = 0;
    // slave: one OpenSlaveDevice gave. Stops it; its state and update state become None.
    virtual void CloseSlaveDevice(const std::shared_ptr<Models::ISlaveDevice>& slave) = 0;
};

} // namespace Vt::GroupControl::ViewModels
