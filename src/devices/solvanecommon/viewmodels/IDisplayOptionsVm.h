#pragma once
// What the options box and the operation page bind: the channel-names option and each voice's
// microphone panel, kept in the device's settings record. UI thread only.
#include "vt/lib/INotifyPropertyChanged.h"
#include "vt/lib/Task.h"

#include <cstdint>

namespace Devices::SolvaneCommon::ViewModels
{

class IDisplayOptionsVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cDisplayChannelNamesProperty = "DisplayChannelNames";

    ~IDisplayOptionsVm() override = default;

    virtual bool DisplayChannelNames() const = 0;
    // A change raises DisplayChannelNames, announces the new flags (IDisplayOptions::Changed)
    // and saves the settings; the task completes once they are saved, at once when nothing
    // changed. A failed save keeps the new value in memory.
    virtual Vt::Lib::Task<> SetDisplayChannelNames(bool value) = 0;

    virtual bool IsMicPanelOpen(std::uint32_t voiceNum) const = 0;
    // A change saves the settings (the task of that save: false when it failed) and announces
    // nothing; no change completes at once with false.
    virtual Vt::Lib::Task<bool> SetMicPanelOpen(std::uint32_t voiceNum, bool isOpen) = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels
