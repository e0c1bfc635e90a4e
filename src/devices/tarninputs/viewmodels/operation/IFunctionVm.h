#pragma once
// The operation page of an input unit: one channel view model per input, the display options
// the strips follow, and the meters.
#include "devices/tarncommon/viewmodels/IDisplayOptions.h"
#include "devices/tarninputs/viewmodels/operation/IChannelVm.h"
#include "vt/device/viewmodels/IFunctionVm.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Devices::TarnInputs::ViewModels::Operation
{

class IFunctionVm : public virtual Vt::Device::ViewModels::IFunctionVm
{
public:
    ~IFunctionVm() override = default;

    virtual std::uint32_t NumChannels() const = 0;
    virtual TarnCommon::ViewModels::IDisplayOptions& DisplayOptions() const = 0;
    // The index of a channel's level in what CaptureMeters returns.
    virtual std::int32_t GetMeterIndex(std::int32_t channel) const = 0;
    // The level peaks since the previous call, one per channel (255 = full scale).
    virtual std::span<const std::uint8_t> CaptureMeters() = 0;
    virtual const std::vector<std::shared_ptr<IChannelVm>>& ChannelViewModels() const = 0;
};

} // namespace Devices::TarnInputs::ViewModels::Operation
