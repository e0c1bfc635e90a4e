#pragma once
// The four inputs and the mix selection of the local copy, local-first as ISpeakerState. UI
// thread only.
#include "devices/corlaspeakers/models/ReportTypes.h"
#include "vt/lib/Event.h"

#include <cstdint>

namespace Devices::CorlaSpeakers::Models
{

class IChannelsState
{
public:
    virtual ~IChannelsState() = default;

    virtual const Vt::Lib::Event<MixChannelReportType>& OnMixReport() const = 0;
    virtual const Vt::Lib::Event<InputChannelReportType>& OnInputReport() const = 0;

    virtual std::uint8_t SelectedMix() const = 0;
    virtual void SendSelectedMix(std::uint8_t mixType) = 0;
    // The trim as a control index 0-127 (trim + 64).
    virtual std::int32_t GetTrim(std::uint32_t ch) const = 0;
    virtual void SendTrim(std::uint32_t ch, std::int32_t index) = 0;
    // In ms.
    virtual std::int32_t GetDelay(std::uint32_t ch) const = 0;
    virtual void SendDelay(std::uint32_t ch, std::int32_t ms) = 0;
    virtual bool GetMixEnable(std::uint8_t mixType) const = 0;
    virtual void SendMixEnable(std::uint8_t mixType, bool on) = 0;
    virtual bool GetFilter(std::uint32_t ch) const = 0;
    virtual void SendFilter(std::uint32_t ch, bool on) = 0;
    // Raises Enables, Selection, then Delays, Filters, Trims.
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::CorlaSpeakers::Models
