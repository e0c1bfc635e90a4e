#pragma once
// A Halvek station's own per-device setting: whether the mic input panel's folding part is open.
#include "vt/lib/Task.h"

namespace Devices::HalvekFamily::Models
{

class IDeviceSettings
{
public:
    virtual ~IDeviceSettings() = default;

    virtual bool IsMicPanelOpen() const = 0;
    // Returns whether it changed.
    virtual bool SetMicPanelOpen(bool open) = 0;
    virtual Vt::Lib::Task<bool> Save() = 0;
};

} // namespace Devices::HalvekFamily::Models
