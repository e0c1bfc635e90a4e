#pragma once
// The control view model of a Tarn device as its dashboard box binds it: the framework's, plus
// the master-channel switch.
#include "vt/device/viewmodels/IControlVm.h"

namespace Devices::TarnCommon::ViewModels
{

class IControlVm : public virtual Vt::Device::ViewModels::IControlVm
{
public:
    // Bound two-way by the dashboard; never raised (see IsMasterCh1).
    static constexpr const char* cIsMasterCh1Property = "IsMasterCh1";
    // Raised by a model with an AES3 transmitter when its clock lock changes.
    static constexpr const char* cIsTxClockLockedProperty = "IsTxClockLocked";

    ~IControlVm() override = default;

    // While true, a change made on channel 1 goes to every channel. Nothing is sent when it is
    // switched, and no property change is raised. A newly opened device has no master channel.
    virtual bool IsMasterCh1() const = 0;
    virtual void SetIsMasterCh1(bool isMaster) = 0;
};

} // namespace Devices::TarnCommon::ViewModels
