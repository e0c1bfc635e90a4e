#pragma once
// What the pages' view models read of a mixer's display options: the current flags (bits of
// DisplayOptions) and an event with the new flags after a change.
#include "devices/solvanecommon/viewmodels/DisplayOptions.h"
#include "vt/lib/Event.h"

#include <cstdint>

namespace Devices::SolvaneCommon::ViewModels
{

class IDisplayOptions
{
public:
    virtual ~IDisplayOptions() = default;

    // Raised on the UI thread by the setter that changed an option, before the settings are saved.
    virtual const Vt::Lib::Event<std::int32_t>& Changed() const = 0;
    virtual std::int32_t DisplayOptions() const = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels
