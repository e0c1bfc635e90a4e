#pragma once
// The "Audio Mixer" page: the bus and input selectors, the strips of the current bus, the unit
// map, the filtered view (only the strips that pass audio are displayed) and the channel names.
#include "devices/solvanecommon/viewmodels/mixer/IBusSelectorVm.h"
#include "devices/solvanecommon/viewmodels/mixer/IInputSelectorVm.h"
#include "devices/solvanecommon/viewmodels/mixer/IStripListVm.h"
#include "devices/solvanecommon/viewmodels/mixer/IUnitMapVm.h"
#include "vt/device/viewmodels/IFunctionVm.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer
{

class IFunctionVm : public virtual Vt::Device::ViewModels::IFunctionVm
{
public:
    static constexpr const char* cShowChannelNamesProperty = "ShowChannelNames";
    // Bound by the page's switch, raised by none: the switch reads it when the page loads.
    static constexpr const char* cIsFilteredViewProperty = "IsFilteredView";

    virtual IBusSelectorVm& BusSelectorVm() = 0;
    virtual IInputSelectorVm& InputSelectorVm() = 0;
    virtual IStripListVm& MixerBusVm() = 0;
    virtual IUnitMapVm& UnitMapVm() = 0;
    virtual bool IsFilteredView() const = 0;
    virtual void SetIsFilteredView(bool isFilteredView) = 0;
    virtual bool ShowChannelNames() const = 0;
    // This page only: the stored display options are not written.
    virtual void SetShowChannelNames(bool show) = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer
