#pragma once
// The device's two controller sets, handed to every strip so that its level and its mute
// register with them.
#include "devices/solvanecommon/models/IGainControllers.h"
#include "devices/solvanecommon/models/IMuteControllers.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

struct StripInitData
{
    StripInitData(Models::IGainControllers& gains, Models::IMuteControllers& mutes)
        : gainControllers(gains), muteControllers(mutes)
    {
    }

    Models::IGainControllers& gainControllers;
    Models::IMuteControllers& muteControllers;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
