#pragma once
// The audio settings page: the sample rate and clock source in use, the clock lock, and the
// choices of clock source and converter filters the model offers. A setter sends the device
// one command per change; values the device reports only update the page. Raises
// "ActualSampleRate", "SrateChoice", "ActualClockSource", "ClockSourceChoice",
// "IsClockLocked", "AdcFilter" and "DacFilter".
#include "vt/device/types/AdcFilter.h"
#include "vt/device/types/ClockSource.h"
#include "vt/device/types/DacFilter.h"
#include "vt/device/types/Srate.h"
#include "vt/device/viewmodels/IFunctionVm.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vt::Device::ViewModels::AudioSettings
{

class IFunctionVm : public virtual ViewModels::IFunctionVm
{
public:
    // The names it raises, for the raising and the bindings alike.
    static constexpr const char* cActualSampleRateProperty = "ActualSampleRate";
    static constexpr const char* cSrateChoiceProperty = "SrateChoice";
    static constexpr const char* cActualClockSourceProperty = "ActualClockSource";
    static constexpr const char* cClockSourceChoiceProperty = "ClockSourceChoice";
    static constexpr const char* cIsClockLockedProperty = "IsClockLocked";
    static constexpr const char* cAdcFilterProperty = "AdcFilter";
    static constexpr const char* cDacFilterProperty = "DacFilter";

    // "48000 Hz"; "Unknown" until the device reported it.
    virtual std::string ActualSampleRate() const = 0;
    // Each choice list is empty when the model offers no such choice (its row is hidden).
    virtual const std::vector<Types::Srate>& SrateChoices() const = 0;
    virtual Types::Srate SrateChoice() const = 0;
    virtual void SetSrateChoice(Types::Srate value) = 0;
    virtual Types::ClockSource ActualClockSource() const = 0;
    virtual const std::vector<Types::ClockSource>& ClockSourceChoices() const = 0;
    virtual Types::ClockSource ClockSourceChoice() const = 0;
    virtual void SetClockSourceChoice(Types::ClockSource value) = 0;
    virtual bool IsClockLocked() const = 0;
    virtual Types::AdcFilter AdcFilter() const = 0;
    virtual void SetAdcFilter(Types::AdcFilter value) = 0;
    virtual const std::vector<Types::AdcFilter>& AdcFilterChoices() const = 0;
    virtual Types::DacFilter DacFilter() const = 0;
    virtual void SetDacFilter(Types::DacFilter value) = 0;
    virtual const std::vector<Types::DacFilter>& DacFilterChoices() const = 0;
    // The view id of the module's own audio view placed into the page; 0 for none.
    virtual std::int32_t DeviceSpecificViewId() const = 0;
    // Asks the device to restore its audio settings to the defaults.
    virtual void SendRestoreDefaults() = 0;
};

} // namespace Vt::Device::ViewModels::AudioSettings
