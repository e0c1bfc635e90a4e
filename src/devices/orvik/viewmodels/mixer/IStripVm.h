#pragma once
// What an Orvik strip's metered box binds besides the family's level and mute: whether the
// strip is a stereo pair and which meters show it (indexes into the 94 meter bytes). Setting
// IsStereo asks the device to join or split the pair.
#include "devices/solvanecommon/viewmodels/mixer/IStripVm.h"

#include <cstdint>

namespace Devices::Orvik::ViewModels::Mixer
{

class IStripVm : public virtual SolvaneCommon::ViewModels::Mixer::IStripVm
{
public:
    static constexpr const char* cIsStereoProperty = "IsStereo";

    virtual bool IsStereo() const = 0;
    virtual void SetIsStereo(bool isStereo) = 0;
    // The left and right meters of a stereo strip, the one meter of a mono strip.
    virtual std::uint32_t MeterIndexL() const = 0;
    virtual std::uint32_t MeterIndexR() const = 0;
    virtual std::uint32_t MeterIndexMono() const = 0;
};

} // namespace Devices::Orvik::ViewModels::Mixer
