#pragma once
// What the page drives on a strip: its highlight, its settings, the display options, and the
// strip's events.
#include "devices/solvanecommon/viewmodels/mixer/StripEvent.h"
#include "vt/device/types/StripType.h"
#include "vt/lib/Event.h"

#include <cstdint>

namespace Devices::SolvaneCommon::ViewModels::Mixer
{

class IBasicStrip
{
public:
    virtual ~IBasicStrip() = default;

    virtual std::uint32_t Position() const = 0;
    virtual Vt::Device::Types::StripType StripType() const = 0;
    virtual void SetIsHighlit(bool isHighlit) = 0;
    virtual bool IsSettingsOpen() const = 0;
    virtual void SetIsSettingsOpen(bool isOpen) = 0;
    // Bits of DisplayOptions.
    virtual void SetDisplayOptions(std::int32_t options) = 0;
    virtual const Vt::Lib::Event<IBasicStrip&, StripEvent>& OnStripEvent() const = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer
