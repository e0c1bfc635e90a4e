#pragma once
// A strip of the mixer page that shows a mute: what it is and where, the controller a controller
// set gives it, and what it does with that controller's events while it follows them.
#include "devices/solvanecommon/models/IMuteController.h"
#include "vt/device/types/StripType.h"

namespace Devices::SolvaneCommon::Models
{

class IMuteClient
{
public:
    virtual ~IMuteClient() = default;

    virtual Vt::Device::Types::StripType StripType() const = 0;
    virtual std::int32_t Position() const = 0;
    virtual IMuteController* Controller() const = 0;
    virtual void SetController(IMuteController* controller) = 0;
    virtual void OnControllerEvent(IMuteController& sender, MuteControllerEvent e) = 0;
};

} // namespace Devices::SolvaneCommon::Models
