#pragma once
// The panel choices kept in a compact unit's settings record. Each setter returns whether the
// value changed; none saves (the record's Save does).
#include "vt/lib/Task.h"

namespace Devices::CompactUnits::Models
{

class IDeviceSettings
{
public:
    virtual ~IDeviceSettings() = default;

    virtual bool IsMicPanelOpen() const = 0;
    virtual bool SetMicPanelOpen(bool open) = 0;
    // Brennic only; false elsewhere, where the setter changes nothing.
    virtual bool DisplayNarrowChannels() const = 0;
    virtual bool SetDisplayNarrowChannels(bool narrow) = 0;

    // Stores the whole record; false when the storage failed, which the storage logs.
    virtual Vt::Lib::Task<bool> Save() = 0;
};

} // namespace Devices::CompactUnits::Models
