#pragma once
// The direct level controllers of one family of mixer locations (bus nodes, input trims or
// outputs), or of all three. UI thread.
#include "devices/solvanecommon/models/IGainController.h"
#include "vt/device/types/StripType.h"

#include <cstdint>

namespace Devices::SolvaneCommon::Models
{

class IGainsState
{
public:
    virtual ~IGainsState() = default;

    // The bus whose nodes and output the controllers show.
    virtual void SetCurrentBus(std::int32_t bus) = 0;
    // The direct controller of a strip position; none beyond the state's controllers.
    virtual IGainController* GetController(Vt::Device::Types::StripType stripType, std::int32_t index) = 0;
    // Refreshes the controllers from the stored values.
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::SolvaneCommon::Models
