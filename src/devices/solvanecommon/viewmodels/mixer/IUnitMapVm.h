#pragma once
// The unit map: which front-panel pot and button drive the highlighted strip (0: none). The
// usage arrays have an entry per mix control and one for none (index 0).
#include "devices/solvanecommon/viewmodels/mixer/IStripVm.h"
#include "vt/lib/Event.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <vector>

namespace Devices::SolvaneCommon::ViewModels::Mixer
{

class IUnitMapVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    virtual const std::vector<bool>& PotUsage() const = 0;
    virtual const std::vector<bool>& ButtonUsage() const = 0;
    virtual IStripVm* SelectedStrip() const = 0;
    virtual const Vt::Lib::Event<std::uint32_t>& OnPotSelected() const = 0;
    virtual const Vt::Lib::Event<std::uint32_t>& OnButtonSelected() const = 0;
    virtual void OnViewUnloaded() = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer
