#pragma once
// What the operation pages read of the display options: the current flags, and an event with
// the new flags after each change.
#include "devices/compactunits/viewmodels/DisplayOptions.h"
#include "vt/lib/Event.h"

namespace Devices::CompactUnits::ViewModels
{

class IDisplayOptions
{
public:
    virtual ~IDisplayOptions() = default;

    // Raised synchronously on the UI thread by the setter that changed an option, before the
    // settings are saved.
    virtual const Vt::Lib::Event<ViewModels::DisplayOptions>& Changed() const = 0;
    virtual ViewModels::DisplayOptions DisplayOptions() const = 0;
};

} // namespace Devices::CompactUnits::ViewModels
