#pragma once
// What the devices page asks of its device selector: the side pane's open state, discovery on
// and off, and the poll that reaches discovery and every open device (its refresh side).
#include "vt/lib/IAsyncRefreshable.h"
#include "vt/lib/Task.h"

namespace Vt::DevicesControl::ViewModels
{

class IDeviceSelector : public virtual Vt::Lib::IAsyncRefreshable
{
public:
    virtual bool IsPaneOpen() const = 0;
    virtual void SetIsPaneOpen(bool isOpen) = 0;
    // Starts discovery.
    virtual void Activate() = 0;
    // Stops discovery, then closes every open device.
    virtual Vt::Lib::Task<> Deactivate() = 0;
};

} // namespace Vt::DevicesControl::ViewModels
