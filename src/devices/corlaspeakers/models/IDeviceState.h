#pragma once
// A speaker's state as its view models use it: the status receiver, the three state objects
// over the local copy, the meters, and the framework's unit state.
#include "devices/corlaspeakers/models/IChannelsState.h"
#include "devices/corlaspeakers/models/IOutputState.h"
#include "devices/corlaspeakers/models/ISpeakerState.h"
#include "devices/corlaspeakers/models/IStatusReceiver.h"
#include "vt/device/models/IUnitState.h"

#include <cstdint>
#include <span>

namespace Devices::CorlaSpeakers::Models
{

class IDeviceState
{
public:
    virtual ~IDeviceState() = default;

    virtual IStatusReceiver& StatusReceiver() = 0;
    virtual IChannelsState& ChannelsState() = 0;
    virtual ISpeakerState& SpeakerState() = 0;
    virtual IOutputState& OutputState() = 0;
    virtual Vt::Device::Models::IUnitState& UnitState() = 0;
    // The framework's: the next status asks for every report again.
    virtual void InvalidateCache() = 0;
    // The eight level peaks since the previous call (inputs 0-3, mixes 4-6, output 7); the same
    // array every time; capturing clears the peaks.
    virtual std::span<const std::uint8_t> CaptureMeters() = 0;
};

} // namespace Devices::CorlaSpeakers::Models
