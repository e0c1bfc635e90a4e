#pragma once
// One talk button of Vennic's operation page: its label, LED, button mode and PGM-mute option.
#include "vt/device/types/ButtonModeEx.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <string>

namespace Devices::Vennic::ViewModels::Operation
{

class ITxChannelVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    // The names it raises, for the raising and the bindings alike.
    static constexpr const char* cIsLedLitProperty = "IsLedLit";
    static constexpr const char* cShowSettingsProperty = "ShowSettings";
    static constexpr const char* cMutesPgmProperty = "MutesPgm";
    static constexpr const char* cButtonModeIndexProperty = "ButtonModeIndex";

    ~ITxChannelVm() override = default;

    virtual std::string Label() const = 0; // "PGM", "TB 1", "TB 2", "TB 3"
    virtual bool IsLedLit() const = 0;
    virtual bool ShowSettings() const = 0;
    virtual bool MutesPgm() const = 0;
    virtual void SetMutesPgm(bool mutes) = 0;
    virtual Vt::Device::Types::ButtonModeEx ButtonModeIndex() const = 0;
    virtual void SetButtonModeIndex(Vt::Device::Types::ButtonModeEx mode) = 0;
    // The button pressed or released; the control id is ignored.
    virtual void OnButtonPress(std::int32_t controlId, bool pressed) = 0;
};

} // namespace Devices::Vennic::ViewModels::Operation
