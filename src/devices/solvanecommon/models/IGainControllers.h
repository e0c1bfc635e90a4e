#pragma once
// Gives each strip of the mixer page its level controller: the assigned pot, else the
// location's direct controller. UI thread.
#include "devices/solvanecommon/models/IGainClient.h"

#include <span>

namespace Devices::SolvaneCommon::Models
{

class IGainControllers
{
public:
    virtual ~IGainControllers() = default;

    virtual void RegisterClient(IGainClient& client) = 0;
    // Assigns entry `choice` of the controller list (0: none) to the client's location.
    virtual void AssignController(std::int32_t choice, IGainClient& client) = 0;
    // What a strip's assignment list shows: entry n is pot n.
    virtual std::span<IGainController* const> ControllerList() const = 0;
};

} // namespace Devices::SolvaneCommon::Models
