#pragma once
// The panel choices of a compact unit kept with its settings: whether the microphone settings
// panel is open and, on Brennic, narrow channel strips. A setter that changes a choice raises
// its property and saves the settings; one that changes nothing saves nothing.
#include "vt/lib/INotifyPropertyChanged.h"
#include "vt/lib/Task.h"

namespace Devices::CompactUnits::ViewModels
{

class IDisplayOptionsVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    // The names it raises, for the raising and the bindings alike.
    static constexpr const char* cIsMicPanelOpenProperty = "IsMicPanelOpen";
    static constexpr const char* cDisplayNarrowChannelsProperty = "DisplayNarrowChannels";

    ~IDisplayOptionsVm() override = default;

    virtual bool IsMicPanelOpen() const = 0;
    // Completes once the settings are saved (at once when nothing changed), on the UI thread.
    virtual Vt::Lib::Task<> SetMicPanelOpen(bool open) = 0;
    // Brennic; always false on Vennic and Ostrel, whose records have no such option.
    virtual bool DisplayNarrowChannels() const = 0;
    virtual Vt::Lib::Task<> SetDisplayNarrowChannels(bool narrow) = 0;
};

} // namespace Devices::CompactUnits::ViewModels
