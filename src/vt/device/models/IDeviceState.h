#pragma once
// The model-side mirror of one device's settings.
#include "vt/device/models/IDanteChannelNamesState.h"
#include "vt/device/models/IStatusReceiver.h"
#include "vt/device/models/IUnitState.h"
#include "vt/lib/Event.h"

#include <cstdint>
#include <span>

namespace Vt::Device::Models
{

class IDeviceState
{
public:
    virtual ~IDeviceState() = default;

    // The preset generation the device announced after applying a preset; UI thread.
    virtual const Vt::Lib::Event<std::int32_t>& OnPresetApplied() const = 0;
    // A legacy device's Preset report, on the network receive thread; the bytes are valid
    // during the call only.
    virtual const Vt::Lib::Event<std::span<const std::uint8_t>>& OnLegacyPresetReceived() const = 0;
    virtual IStatusReceiver& StatusReceiver() = 0;
    virtual IUnitState& UnitState() = 0;
    virtual IDanteChannelNamesState& DanteChannelNamesState() = 0;
};

} // namespace Vt::Device::Models
