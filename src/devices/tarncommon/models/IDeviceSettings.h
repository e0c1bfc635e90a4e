#pragma once
// The display options kept in a Tarn device's settings record. Each setter returns whether the
// value changed; none saves (the record's Save does).
#include "vt/lib/Task.h"

namespace Devices::TarnCommon::Models
{

class IDeviceSettings
{
public:
    virtual ~IDeviceSettings() = default;

    virtual bool DisplayNarrowChannels() const = 0;
    virtual bool SetDisplayNarrowChannels(bool value) = 0;
    virtual bool DisplayChannelNames() const = 0;
    virtual bool SetDisplayChannelNames(bool value) = 0;
    virtual bool DisplayControls() const = 0;
    virtual bool SetDisplayControls(bool value) = 0;
    virtual bool DisplayInputMeters() const = 0;
    virtual bool SetDisplayInputMeters(bool value) = 0;
    virtual bool DisplayOutputMeters() const = 0;
    virtual bool SetDisplayOutputMeters(bool value) = 0;

    // Stores the whole record (the framework's part and the display options); false when the
    // storage failed, which the storage logs.
    virtual Vt::Lib::Task<bool> Save() = 0;
};

} // namespace Devices::TarnCommon::Models
