#pragma once
// A strip's mute: its lamp (lit: the audio passes) and a press handed to its controller.
#include "devices/solvanecommon/viewmodels/mixer/IAudioParamVm.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer
{

class IMuteVm : public virtual IAudioParamVm
{
public:
    static constexpr const char* cIsLedLitProperty = "IsLedLit";

    virtual bool IsLedLit() const = 0;
    virtual void SetIsPressed(bool isPressed) = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer
