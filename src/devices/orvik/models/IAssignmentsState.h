#pragma once
// The Orvik's assignments: the family's face, and the monitor whose headphone and line outputs
// the monitor strips show.
#include "devices/solvanecommon/models/IAssignmentsState.h"

namespace Devices::Orvik::Models
{

class IAssignmentsState : public SolvaneCommon::Models::IAssignmentsState
{
public:
    virtual std::int32_t CurrentMonitor() const = 0;
    virtual void SetCurrentMonitor(std::int32_t monitor) = 0;
};

} // namespace Devices::Orvik::Models
