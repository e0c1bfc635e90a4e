#pragma once
// The operation page of a mixer: the framework's page (device name, alive state) with the
// on-air lamp and the main level meter, whose index among the device's meter peaks the model
// gives.
#include "vt/device/viewmodels/IFunctionVm.h"

#include <cstdint>
#include <span>

namespace Devices::SolvaneCommon::ViewModels::Operation
{

class IFunctionVm : public virtual Vt::Device::ViewModels::IFunctionVm
{
public:
    static constexpr const char* cOnAirProperty = "OnAir";

    ~IFunctionVm() override = default;

    virtual bool OnAir() const = 0;
    // The main meter's lamp thresholds on the meter scale (255 = full scale, 0.5 dB a step).
    virtual std::span<const std::uint32_t> MainMeterThresholds() const = 0;
    virtual std::uint32_t MainMeterIndex() const = 0;
    virtual std::uint32_t GetVoiceMeterIndex(std::uint32_t voiceNum) const = 0;
    // The meter peaks since the previous call (which clears them).
    virtual std::span<const std::uint8_t> CaptureMeters() = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::Operation
