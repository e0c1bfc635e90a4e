#pragma once
// The Solvane's "Audio Mixer" page: the family's page with its master strip, its unit map and
// the restores of the direct gains and of the pot and button assignments.
#include "devices/solvane/viewmodels/mixer/IUnitMapVm.h"
#include "devices/solvanecommon/viewmodels/mixer/IFunctionVm.h"

namespace Devices::Solvane::ViewModels::Mixer
{

class IFunctionVm : public virtual SolvaneCommon::ViewModels::Mixer::IFunctionVm
{
public:
    virtual SolvaneCommon::ViewModels::Mixer::IStripVm& MasterStripVm() = 0;
    virtual Mixer::IUnitMapVm& SolvaneUnitMapVm() = 0;
    virtual void SendRestoreDefaultGains() = 0;
    virtual void SendRestoreDefaultPotAssignments() = 0;
    virtual void SendRestoreDefaultButtonAssignments() = 0;
};

} // namespace Devices::Solvane::ViewModels::Mixer
