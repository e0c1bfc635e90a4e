#pragma once
// The TarnE's operation page as its pairs, channels and views use it: the commands, the display
// options chosen, the pairs and the meters.
#include "devices/tarncommon/viewmodels/IDisplayOptions.h"
#include "devices/tarne/models/ICommandSender.h"
#include "vt/device/viewmodels/IFunctionVm.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Devices::TarnE::ViewModels::Operation
{

class IChannelPairVm;

class IFunctionVm : public virtual Vt::Device::ViewModels::IFunctionVm
{
public:
    ~IFunctionVm() override = default;

    // Pair p at index p.
    virtual const std::vector<std::shared_ptr<IChannelPairVm>>& ChannelPairVms() const = 0;
    virtual Models::ICommandSender& CommandSender() const = 0;
    virtual TarnCommon::ViewModels::IDisplayOptions& DisplayOptions() const = 0;
    // The 32 peaks since the previous call (outputs 0-15, inputs 16-31).
    virtual std::span<const std::uint8_t> CaptureMeters() = 0;
};

} // namespace Devices::TarnE::ViewModels::Operation
