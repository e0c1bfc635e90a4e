#pragma once
// One opened device as far as the control protocol goes: alive polling, connection and access
// state, the multicast end point and the password and access wishes of every packet.
#include "vt/common/Endpoint.h"
#include "vt/device/models/ConnectionState.h"
#include "vt/device/models/DeviceEvents.h"
#include "vt/device/models/IDeviceIdentity.h"
#include "vt/lib/Event.h"
#include "vt/lib/IPollable.h"

#include <string_view>

namespace Vt::Device::Models
{

class IBaseDevice : public Vt::Lib::IPollable
{
public:
    // Connection and MulticastEp are raised on the network receive thread, Alive on the polling
    // (UI) thread; subscribers move their work to the UI thread themselves.
    virtual const Vt::Lib::Event<DeviceEvents>& OnDeviceEvent() const = 0;
    virtual const IDeviceIdentity& DeviceIdentity() const = 0;
    virtual Models::ConnectionState ConnectionState() const = 0;
    virtual bool IsAlive() const = 0;
    virtual Vt::Common::Endpoint MulticastEp() const = 0;
    // Used from the next packet on; empty text means no password.
    virtual void SetPassword(std::string_view password) = 0;
    virtual void SetDesiredExclusiveAccess(bool exclusive) = 0;
    virtual void SetDesiredNoMeter(bool noMeter) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

} // namespace Vt::Device::Models
