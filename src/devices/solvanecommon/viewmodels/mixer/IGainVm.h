#pragma once
// A strip's level and pan in the controller's own units, and the formatters that show them.
// Setting them hands the value to the controller, which sends it.
#include "devices/solvanecommon/viewmodels/mixer/IAudioParamVm.h"
#include "vt/common/PotParams.h"
#include "vt/device/types/ChannelPairing.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer
{

class IGainVm : public virtual IAudioParamVm
{
public:
    static constexpr const char* cVolumeProperty = "Volume";
    static constexpr const char* cPanProperty = "Pan";

    virtual Vt::Device::Types::ChannelPairing Pairing() const = 0;
    virtual const Vt::Common::PotParams& PotParams() const = 0;
    virtual std::int32_t Volume() const = 0;
    virtual void SetVolume(std::int32_t volume) = 0;
    virtual std::int32_t Pan() const = 0;
    virtual void SetPan(std::int32_t pan) = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer
