#pragma once
// The three monitors (source bus and line-out flag each), the test tone and the bus on the main
// meter, as the monitor report tells them; the sends of the monitor commands.
#include "vt/lib/Event.h"

#include <cstdint>

namespace Devices::Orvik::Models
{

class IMonitorState
{
public:
    virtual ~IMonitorState() = default;

    // From a report: on the UI thread, queued. From a send: on the sending (UI) thread.
    virtual const Vt::Lib::Event<std::int32_t, std::int32_t>& OnSourceBusChanged() const = 0;
    virtual const Vt::Lib::Event<std::int32_t, bool>& OnLineOutEnableChanged() const = 0;
    virtual const Vt::Lib::Event<bool>& OnTestToneEnableChanged() const = 0;
    virtual const Vt::Lib::Event<std::int32_t>& OnMainMeterIndexChanged() const = 0;

    virtual std::int32_t GetSourceBus(std::int32_t monitor) const = 0;
    virtual bool GetLineOutEnabled(std::int32_t monitor) const = 0;
    virtual bool IsTestToneEnabled() const = 0;
    virtual std::int32_t MainMeterIndex() const = 0;

    // UI thread: each sends its command and raises its event only for a changed value.
    virtual void SendSourceBusNum(std::int32_t monitor, std::int32_t bus) = 0;
    virtual void SendLineOutEnabled(std::int32_t monitor, bool enabled) = 0;
    virtual void SendTestToneEnabled(bool enabled) = 0;
    virtual void SendMainMeterIndex(std::int32_t index) = 0;
    // UI thread: every monitor's bus then line-out flag, then the test tone and the main meter.
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::Orvik::Models
