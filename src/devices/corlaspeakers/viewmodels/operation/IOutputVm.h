/*
 * Describes what the output strip offers a view: a volume knob and three limits, each limit a list
 * of labels with the index of the current entry. Values are read through the getters, and the
 * property names tell a listener which getter to call again.
 */
#pragma once
// The output strip: the volume (0-127 with its percent formatter) and the output's limits.
#include "devices/corlaspeakers/DeviceDefs.h"
#include "devices/corlaspeakers/viewmodels/operation/IStripVm.h"
#include "vt/common/ValueFormatter.h"

#include <memory>

namespace Devices::CorlaSpeakers::ViewModels::Operation
{

class IOutputVm : public virtual IStripVm
{
public:
    // These strings are compared as text by listeners, so each must match the name the view is
    // bound to.
    static constexpr const char* cVolumeProperty = "Volume";
    static constexpr const char* cMinVolumeIndexProperty = "MinVolumeIndex";
    static constexpr const char* cVolumeLimitIndexProperty = "VolumeLimitIndex";
    static constexpr const char* cVolumeBoostIndexProperty = "VolumeBoostIndex";

    ~IOutputVm() override = default;

    // "0 %" to "100 %".
    virtual std::shared_ptr<const Vt::Common::ValueFormatter> PotFormatter() const = 0;
    virtual std::int32_t Volume() const = 0;
    // MinVolumeIndex counts into this list from 0; the other two lists pair with their indexes the
    // same way.
    virtual Labels MinVolumes() const = 0;
    virtual std::int32_t MinVolumeIndex() const = 0;
    virtual void SetMinVolumeIndex(std::int32_t index) = 0;
    virtual Labels VolumeLimits() const = 0;
    virtual std::int32_t VolumeLimitIndex() const = 0;
    virtual void SetVolumeLimitIndex(std::int32_t index) = 0;
    virtual Labels VolumeBoosts() const = 0;
    virtual std::int32_t VolumeBoostIndex() const = 0;
    virtual void SetVolumeBoostIndex(std::int32_t index) = 0;
    // The volume knob turned to value.
    virtual void OnVolumeChanged(std::int32_t value) = 0;
};

} // namespace Devices::CorlaSpeakers::ViewModels::Operation
