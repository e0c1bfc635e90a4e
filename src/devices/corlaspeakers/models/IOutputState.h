#pragma once
// The output's volume and limits of the local copy, local-first as ISpeakerState. UI thread
// only.
#include "devices/corlaspeakers/models/ReportTypes.h"
#include "vt/lib/Event.h"

#include <cstdint>

namespace Devices::CorlaSpeakers::Models
{

class IOutputState
{
public:
    virtual ~IOutputState() = default;

    virtual const Vt::Lib::Event<OutputStateReportType>& OnReport() const = 0;

    virtual std::uint8_t MinVolume() const = 0;
    virtual void SendMinVolume(std::uint8_t index) = 0;
    // 0-127.
    virtual std::int32_t Volume() const = 0;
    virtual void SendVolume(std::int32_t volume) = 0;
    virtual std::uint8_t VolumeBoost() const = 0;
    virtual void SendVolumeBoost(std::uint8_t index) = 0;
    virtual std::uint8_t VolumeLimit() const = 0;
    virtual void SendVolumeLimit(std::uint8_t index) = 0;
    // Raises VolumeBoost, VolumeLimit, MinVolume, Volume.
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::CorlaSpeakers::Models
