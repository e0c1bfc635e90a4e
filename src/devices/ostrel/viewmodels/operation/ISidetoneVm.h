#pragma once
// Ostrel's sidetone strip: volume, pan (-7 to 7) and limit option; its meter is the microphone.
#include "devices/ostrel/viewmodels/operation/IRxChannelVm.h"

namespace Devices::Ostrel::ViewModels::Operation
{

class ISidetoneVm : public virtual IRxChannelVm
{
public:
    static constexpr const char* cPanProperty = "Pan";

    virtual std::int32_t Pan() const = 0;
    // The control id is ignored.
    virtual void OnPanChanged(std::int32_t controlId, std::int32_t value) = 0;
};

} // namespace Devices::Ostrel::ViewModels::Operation
