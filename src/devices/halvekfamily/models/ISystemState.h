/*
 * Gives a panel one enable flag to read and set. The report event carries a change code and not
 * the value, so a listener calls UsbEtherEnable again to learn the state.
 */
#pragma once
// The HalvekMx's USB-Ethernet switch. UI thread.
#include "devices/halvekfamily/models/ReportCodes.h"
#include "vt/device/types/EnableState.h"
#include "vt/lib/Event.h"

namespace Devices::HalvekFamily::Models
{

class ISystemState
{
public:
    virtual ~ISystemState() = default;

    virtual const Vt::Lib::Event<SystemReportType>& OnSystemReport() const = 0;
    virtual Vt::Device::Types::EnableState UsbEtherEnable() const = 0;
    virtual void SetUsbEtherEnable(Vt::Device::Types::EnableState state) = 0;
    // Announces UsbEther.
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::HalvekFamily::Models
