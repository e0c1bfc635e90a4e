#pragma once
// Gives each strip of the mixer page its mute controller: the assigned button, else the
// location's direct controller. UI thread.
#include "devices/solvanecommon/models/IMuteClient.h"

#include <span>

namespace Devices::SolvaneCommon::Models
{

class IMuteControllers
{
public:
    virtual ~IMuteControllers() = default;

    virtual void RegisterClient(IMuteClient& client) = 0;
    // Assigns entry `choice` of the controller list (0: none) to the client's location.
    virtual void AssignController(std::int32_t choice, IMuteClient& client) = 0;
    // What a strip's assignment list shows: entry n is button n.
    virtual std::span<IMuteController* const> ControllerList() const = 0;
};

} // namespace Devices::SolvaneCommon::Models
