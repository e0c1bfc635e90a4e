#pragma once
// The display options a mixer keeps in its settings record: whether strips show the Dante
// channel names, and which voices have their microphone panel open. Each setter returns whether
// the value changed; none saves (Save does).
#include "vt/lib/Task.h"

#include <cstdint>

namespace Devices::SolvaneCommon::Models
{

class IDeviceSettings
{
public:
    virtual ~IDeviceSettings() = default;

    virtual bool DisplayChannelNames() const = 0;
    virtual bool SetDisplayChannelNames(bool value) = 0;
    // Voices 0 to 7; a voice beyond them is closed and cannot be opened.
    virtual bool IsMicPanelOpen(std::uint32_t voiceNum) const = 0;
    virtual bool SetMicPanelOpen(std::uint32_t voiceNum, bool isOpen) = 0;

    // Stores the whole record (the framework's part and these options); false when the storage
    // failed, which the storage logs.
    virtual Vt::Lib::Task<bool> Save() = 0;
};

} // namespace Devices::SolvaneCommon::Models
