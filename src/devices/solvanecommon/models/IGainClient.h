#pragma once
// A strip of the mixer page that shows a level: what it is and where, and the controller a
// controller set gives it (none while it has none).
#include "devices/solvanecommon/models/IGainController.h"
#include "vt/device/types/StripType.h"

namespace Devices::SolvaneCommon::Models
{

class IGainClient
{
public:
    virtual ~IGainClient() = default;

    virtual Vt::Device::Types::StripType StripType() const = 0;
    virtual std::int32_t Position() const = 0;
    virtual void SetController(IGainController* controller) = 0;
};

} // namespace Devices::SolvaneCommon::Models
