#pragma once
// An input strip (CH 1 to CH 4): its trim (a control index 0-127 with its dB formatter), its
// delay and its speech filter, as the local copy holds them.
#include "devices/corlaspeakers/viewmodels/operation/IChannelVm.h"
#include "vt/common/ValueFormatter.h"

#include <memory>
#include <span>

namespace Devices::CorlaSpeakers::ViewModels::Operation
{

class IInputChannelVm : public virtual IChannelVm
{
public:
    static constexpr const char* cTrimProperty = "Trim";
    static constexpr const char* cDelayProperty = "Delay";
    static constexpr const char* cFilterEnabledProperty = "FilterEnabled";

    ~IInputChannelVm() override = default;

    // dB per index ("-32.0" to "15.8"), one decimal.
    virtual std::shared_ptr<const Vt::Common::ValueFormatter> TrimPotFormatter() const = 0;
    virtual std::int32_t Trim() const = 0;
    // The delays offered, in ms.
    virtual std::span<const std::int32_t> Delays() const = 0;
    virtual std::int32_t Delay() const = 0;
    virtual void SetDelay(std::int32_t ms) = 0;
    virtual bool FilterEnabled() const = 0;
    virtual void SetFilterEnabled(bool enabled) = 0;
    // The trim knob turned to index.
    virtual void OnTrimChanged(std::int32_t index) = 0;
};

} // namespace Devices::CorlaSpeakers::ViewModels::Operation
