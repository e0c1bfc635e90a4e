#pragma once
// What the operation pages read of the display options: the current flag set, and an event
// with the new set after each change.
#include "devices/tarncommon/viewmodels/DisplayOptions.h"
#include "vt/lib/Event.h"

namespace Devices::TarnCommon::ViewModels
{

class IDisplayOptions
{
public:
    virtual ~IDisplayOptions() = default;

    // Raised synchronously on the UI thread by the setter that changed an option.
    virtual const Vt::Lib::Event<ViewModels::DisplayOptions>& Changed() const = 0;
    virtual ViewModels::DisplayOptions DisplayOptions() const = 0;
};

} // namespace Devices::TarnCommon::ViewModels
