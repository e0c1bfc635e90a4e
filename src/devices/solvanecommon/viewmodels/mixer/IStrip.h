#pragma once
// A strip with a level and a mute: the pot and the button that drive them (0: none), and an
// event whenever either assignment changed.
#include "devices/solvanecommon/viewmodels/mixer/IBasicStrip.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer
{

class IStrip : public virtual IBasicStrip
{
public:
    virtual std::uint32_t PotAssignment() const = 0;
    virtual std::uint32_t ButtonAssignment() const = 0;
    virtual const Vt::Lib::Event<>& OnAssignmentChanged() const = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer
