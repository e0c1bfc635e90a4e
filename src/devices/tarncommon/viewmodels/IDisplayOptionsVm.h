#pragma once
// What the options boxes bind: the five display options of a Tarn device. A setter that changes
// an option raises its property, announces the new flag set (IDisplayOptions::Changed) and saves
// the device's settings.
#include "vt/lib/INotifyPropertyChanged.h"
#include "vt/lib/Task.h"

namespace Devices::TarnCommon::ViewModels
{

class IDisplayOptionsVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    // The names it raises, for the raising and the bindings alike.
    static constexpr const char* cDisplayNarrowChannelsProperty = "DisplayNarrowChannels";
    static constexpr const char* cDisplayChannelNamesProperty = "DisplayChannelNames";
    static constexpr const char* cDisplayControlsProperty = "DisplayControls";
    static constexpr const char* cDisplayInputMetersProperty = "DisplayInputMeters";
    static constexpr const char* cDisplayOutputMetersProperty = "DisplayOutputMeters";

    ~IDisplayOptionsVm() override = default;

    virtual bool DisplayNarrowChannels() const = 0;
    virtual bool DisplayChannelNames() const = 0;
    virtual bool DisplayControls() const = 0;
    virtual bool DisplayInputMeters() const = 0;
    virtual bool DisplayOutputMeters() const = 0;

    // Each completes once the settings are saved (at once when nothing changed), on the UI thread.
    virtual Vt::Lib::Task<> SetDisplayNarrowChannels(bool value) = 0;
    virtual Vt::Lib::Task<> SetDisplayChannelNames(bool value) = 0;
    virtual Vt::Lib::Task<> SetDisplayControls(bool value) = 0;
    virtual Vt::Lib::Task<> SetDisplayInputMeters(bool value) = 0;
    virtual Vt::Lib::Task<> SetDisplayOutputMeters(bool value) = 0;
};

} // namespace Devices::TarnCommon::ViewModels
