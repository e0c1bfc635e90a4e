#pragma once
// The TarnE's box in the framework's audio settings page: the AES3 transmitter's clock source
// and the DAC output level as the device reports them (a choice sends its command), the
// transmitter's lock and sample rate. Follows the device only between OnViewLoaded and
// OnViewUnloaded.
#include "devices/tarne/DeviceDefs.h"
#include "vt/device/types/ClockSource.h"
#include "vt/device/types/Srate.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <span>

namespace Devices::TarnE::ViewModels
{

class IAudioSettingsVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cClockSourceChoiceProperty = "ClockSourceChoice";
    static constexpr const char* cDacLevelProperty = "DacLevel";
    static constexpr const char* cIsClockLockedProperty = "IsClockLocked";
    static constexpr const char* cSrateProperty = "Srate";

    ~IAudioSettingsVm() override = default;

    // Dante, ExtWck, Input: the device takes no Internal.
    virtual std::span<const Vt::Device::Types::ClockSource> ClockSourceChoices() const = 0;
    // The reported source; setting one that differs from it sends it (no change is raised).
    virtual Vt::Device::Types::ClockSource ClockSourceChoice() const = 0;
    virtual void SetClockSourceChoice(Vt::Device::Types::ClockSource source) = 0;
    virtual std::span<const TarnE::DacLevel> DacLevels() const = 0;
    // The reported level; setting another sends it (no change is raised).
    virtual TarnE::DacLevel DacLevel() const = 0;
    virtual void SetDacLevel(TarnE::DacLevel level) = 0;
    virtual bool IsClockLocked() const = 0;
    virtual Vt::Device::Types::Srate Srate() const = 0;
    virtual void OnViewLoaded() = 0;
    virtual void OnViewUnloaded() = 0;
};

} // namespace Devices::TarnE::ViewModels
