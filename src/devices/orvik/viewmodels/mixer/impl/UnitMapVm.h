#pragma once
// The Orvik's unit map: the family's over its 24 pots and 24 buttons. UI thread.
#include "devices/orvik/DeviceDefs.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/UnitMapVm.h"

namespace Devices::Orvik::ViewModels::Mixer::Impl
{

class UnitMapVm final : public SolvaneCommon::ViewModels::Mixer::Impl::UnitMapVm
{
public:
    UnitMapVm() : SolvaneCommon::ViewModels::Mixer::Impl::UnitMapVm(DeviceDefs::NumMixControls) {}
};

} // namespace Devices::Orvik::ViewModels::Mixer::Impl
