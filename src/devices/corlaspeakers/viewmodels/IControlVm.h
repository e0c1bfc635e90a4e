#pragma once
// The control view model of a speaker's panel: the framework's, plus the amplifier temperature
// for the dashboard ("Temperature: 54.0°C"; empty until the speaker first reported it).
#include "vt/device/viewmodels/IControlEx.h"

#include <string>

namespace Devices::CorlaSpeakers::ViewModels
{

class IControlVm : public virtual Vt::Device::ViewModels::IControlEx
{
public:
    static constexpr const char* cTemperatureProperty = "Temperature";

    ~IControlVm() override = default;

    virtual std::string Temperature() const = 0;
};

} // namespace Devices::CorlaSpeakers::ViewModels
