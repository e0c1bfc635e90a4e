#pragma once
// A talk strip of Ostrel (PGM or TB): its LED, button mode and the option that the button mutes
// the other one (its link).
#include "devices/ostrel/viewmodels/operation/IStripVm.h"
#include "vt/device/types/ButtonModeEx.h"

namespace Devices::Ostrel::ViewModels::Operation
{

class ITxChannelVm : public virtual IStripVm
{
public:
    static constexpr const char* cIsLedLitProperty = "IsLedLit";
    static constexpr const char* cButtonModeIndexProperty = "ButtonModeIndex";
    static constexpr const char* cIsSoloModeProperty = "IsSoloMode";

    virtual bool IsLedLit() const = 0;
    virtual Vt::Device::Types::ButtonModeEx ButtonModeIndex() const = 0;
    virtual void SetButtonModeIndex(Vt::Device::Types::ButtonModeEx mode) = 0;
    virtual bool IsSoloMode() const = 0;
    virtual void SetIsSoloMode(bool solo) = 0;
    virtual std::string SoloModeLabel() const = 0; // "Mute TB" on PGM, "Mute PGM" on TB
    // The control id is ignored.
    virtual void OnButtonPress(std::int32_t controlId, bool pressed) = 0;
};

} // namespace Devices::Ostrel::ViewModels::Operation
