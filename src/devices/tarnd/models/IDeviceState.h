#pragma once
// What the view models read of a TarnD's state: one stream of change events for every kind of
// value, the meters, and the Dante names the channels carry.
#include "devices/tarnd/models/ReportArgs.h"
#include "vt/device/models/IDanteChannelNamesState.h"
#include "vt/lib/Event.h"

#include <cstdint>
#include <span>

namespace Devices::TarnD::Models
{

class IDeviceState
{
public:
    virtual ~IDeviceState() = default;

    // Raised on the UI thread.
    virtual const Vt::Lib::Event<ReportArgs>& OnChanged() const = 0;
    // Announces the whole known state now (where the model keeps one) and every status value
    // with the next status.
    virtual void InvalidateCache() = 0;
    // The 32 level peaks (255 = full scale) since the previous call: inputs 0-15, outputs
    // 16-31. The same array every time; capturing clears the peaks.
    virtual std::span<const std::uint8_t> CaptureMeters() = 0;
    virtual Vt::Device::Models::IDanteChannelNamesState& DanteChannelNamesState() = 0;
};

} // namespace Devices::TarnD::Models
