#pragma once
// One talk channel of Brennic's operation page: its label ("CH 1" to "CH 4"), the device's alive
// state, the button, call and presence LEDs, the pot's volume, pan and limit option, and the
// button mode.
#include "vt/common/PotParams.h"
#include "vt/device/types/ButtonModeEx.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <string>

namespace Devices::Brennic::ViewModels::Operation
{

class IChannelVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    // The names it raises, for the raising and the bindings alike.
    static constexpr const char* cIsAliveProperty = "IsAlive";
    static constexpr const char* cIsButtonLedLitProperty = "IsButtonLedLit";
    static constexpr const char* cIsCallLedLitProperty = "IsCallLedLit";
    static constexpr const char* cIsPresenceLedLitProperty = "IsPresenceLedLit";
    static constexpr const char* cVolumeProperty = "Volume";
    static constexpr const char* cPanProperty = "Pan";
    static constexpr const char* cShowSettingsProperty = "ShowSettings";
    static constexpr const char* cIsPotLimitedProperty = "IsPotLimited";
    static constexpr const char* cButtonModeProperty = "ButtonMode";

    ~IChannelVm() override = default;

    virtual std::string Label() const = 0;
    virtual bool IsAlive() const = 0;
    virtual bool IsButtonLedLit() const = 0;
    virtual bool IsCallLedLit() const = 0;
    virtual bool IsPresenceLedLit() const = 0;
    virtual std::int32_t Volume() const = 0;
    virtual std::int32_t Pan() const = 0;
    virtual const Vt::Common::PotParams& PotParams() const = 0;
    virtual bool ShowSettings() const = 0;
    virtual bool IsPotLimited() const = 0;
    virtual void SetIsPotLimited(bool limited) = 0;
    virtual Vt::Device::Types::ButtonModeEx ButtonMode() const = 0;
    virtual void SetButtonMode(Vt::Device::Types::ButtonModeEx mode) = 0;
    // The control ids are ignored.
    virtual void OnButtonPress(std::int32_t controlId, bool pressed) = 0;
    virtual void OnVolumeChanged(std::int32_t controlId, std::int32_t value) = 0;
    virtual void OnPanChanged(std::int32_t controlId, std::int32_t value) = 0;
};

} // namespace Devices::Brennic::ViewModels::Operation
