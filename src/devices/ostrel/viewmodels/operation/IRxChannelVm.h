#pragma once
// A listen strip of Ostrel (cue or feedback): its volume (0 to 127) and limit option.
#include "devices/ostrel/viewmodels/operation/IStripVm.h"

namespace Devices::Ostrel::ViewModels::Operation
{

class IRxChannelVm : public virtual IStripVm
{
public:
    static constexpr const char* cVolumeProperty = "Volume";
    static constexpr const char* cIsPotLimitedProperty = "IsPotLimited";

    virtual std::int32_t Volume() const = 0;
    virtual bool IsPotLimited() const = 0;
    virtual void SetIsPotLimited(bool limited) = 0;
    // The control id is ignored.
    virtual void OnVolumeChanged(std::int32_t controlId, std::int32_t value) = 0;
};

} // namespace Devices::Ostrel::ViewModels::Operation
