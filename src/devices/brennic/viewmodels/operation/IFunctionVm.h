#pragma once
// Brennic's operation page: four talk channels, the headphone master, the microphone input,
// the display options whose Changed event switches narrow strips, and the meters.
#include "devices/brennic/viewmodels/operation/IChannelVm.h"
#include "devices/brennic/viewmodels/operation/IHpMasterVm.h"
#include "devices/compactunits/viewmodels/IDisplayOptionsEx.h"
#include "devices/compactunits/viewmodels/operation/IMicInputVm.h"
#include "vt/device/viewmodels/IFunctionVm.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Devices::Brennic::ViewModels::Operation
{

class IFunctionVm : public virtual Vt::Device::ViewModels::IFunctionVm
{
public:
    ~IFunctionVm() override = default;

    virtual const std::vector<std::shared_ptr<IChannelVm>>& ChannelVms() const = 0; // channel c at c
    virtual CompactUnits::ViewModels::Operation::IMicInputVm& MicInputVm() = 0;
    virtual IHpMasterVm& HpMasterVm() = 0;
    virtual CompactUnits::ViewModels::IDisplayOptionsEx& DisplayOptions() = 0;
    // The 17 level peaks since the previous call, by meter point.
    virtual std::span<const std::uint8_t> CaptureMeters() = 0;
    // Shows or hides the settings of every channel and of the headphone master.
    virtual void ToggleSettings() = 0;
};

} // namespace Devices::Brennic::ViewModels::Operation
