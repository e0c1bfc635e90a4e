#pragma once
// The strip of the current bus's own output: the page points it at the bus it shows and loads
// it with the page.
#include "devices/solvanecommon/viewmodels/mixer/IBusItemVm.h"
#include "devices/solvanecommon/viewmodels/mixer/IStrip.h"

#include <memory>

namespace Devices::SolvaneCommon::ViewModels::Mixer
{

class IMasterStrip : public virtual IStrip
{
public:
    virtual void SetSelectedBus(std::shared_ptr<IBusItemVm> bus) = 0;
    virtual void OnViewLoaded() = 0;
    virtual void OnViewUnloaded() = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer
