#pragma once
// The display options of a Halvek station's panel: whether the mic input panel's folding part
// is open, kept in the device's settings. UI thread.
#include "vt/lib/Task.h"

namespace Devices::HalvekFamily::ViewModels
{

class IDisplayOptionsVm
{
public:
    virtual ~IDisplayOptionsVm() = default;

    virtual bool IsMicPanelOpen() const = 0;
    // Stores the state; a change saves the settings (the task of that save), no change
    // completes at once.
    virtual Vt::Lib::Task<bool> SetMicPanelOpen(bool open) = 0;
};

} // namespace Devices::HalvekFamily::ViewModels
