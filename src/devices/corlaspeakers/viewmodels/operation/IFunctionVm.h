#pragma once
// The speaker's operation page: four input strips, three mix strips and the output strip, the
// presentation (four channels below 60 kHz, two above), the speaker group and the meters.
#include "devices/corlaspeakers/viewmodels/operation/IChannelVm.h"
#include "devices/corlaspeakers/viewmodels/operation/IInputChannelVm.h"
#include "devices/corlaspeakers/viewmodels/operation/IOutputVm.h"
#include "vt/device/viewmodels/IFunctionVm.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Devices::CorlaSpeakers::ViewModels::Operation
{

class IFunctionVm : public virtual Vt::Device::ViewModels::IFunctionVm
{
public:
    static constexpr const char* cIsFourChannelsProperty = "IsFourChannels";
    static constexpr const char* cSpeakerGroupProperty = "SpeakerGroup";

    ~IFunctionVm() override = default;

    virtual const std::vector<std::shared_ptr<IInputChannelVm>>& InputChannelVms() const = 0;
    virtual const std::vector<std::shared_ptr<IChannelVm>>& MixChannelVms() const = 0;
    virtual IOutputVm& MasterChannelVm() const = 0;
    virtual bool IsFourChannels() const = 0;
    // Empty for no group, else "Group 3".
    virtual std::string SpeakerGroup() const = 0;
    virtual std::int32_t GetMeterIndex(std::int32_t i) const = 0;
    // The eight level peaks since the previous call (index = meter number).
    virtual std::span<const std::uint8_t> CaptureMeters() = 0;
    // Shows or hides every strip's settings.
    virtual void ToggleSettings() = 0;
};

} // namespace Devices::CorlaSpeakers::ViewModels::Operation
