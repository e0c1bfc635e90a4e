#pragma once
// What a strip's controls bind: its level and its mute.
#include "devices/solvanecommon/viewmodels/mixer/IBasicStripVm.h"
#include "devices/solvanecommon/viewmodels/mixer/IGainVm.h"
#include "devices/solvanecommon/viewmodels/mixer/IMuteVm.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer
{

class IStripVm : public virtual IBasicStripVm
{
public:
    static constexpr const char* cChannelNameProperty = "ChannelName";

    virtual IGainVm& GainVm() = 0;
    virtual IMuteVm& MuteVm() = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer
