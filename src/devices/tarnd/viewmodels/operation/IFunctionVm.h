#pragma once
// The TarnD's operation page as its pairs and their views use it: the framework's page (its
// alive state), the commands, the display options chosen and the meters.
#include "devices/tarncommon/viewmodels/DisplayOptions.h"
#include "devices/tarnd/models/ICommandSender.h"
#include "vt/device/viewmodels/IFunctionVm.h"

#include <cstdint>
#include <span>

namespace Devices::TarnD::ViewModels::Operation
{

class IFunctionVm : public virtual Vt::Device::ViewModels::IFunctionVm
{
public:
    ~IFunctionVm() override = default;

    virtual Models::ICommandSender& CommandSender() const = 0;
    virtual TarnCommon::ViewModels::DisplayOptions DisplayOptions() const = 0;
    // The 32 peaks since the previous call (inputs 0-15, outputs 16-31).
    virtual std::span<const std::uint8_t> CaptureMeters() = 0;
};

} // namespace Devices::TarnD::ViewModels::Operation
