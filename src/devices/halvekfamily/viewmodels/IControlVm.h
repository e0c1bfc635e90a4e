#pragma once
// The control view model of a Halvek station's panel as its boxes and pages use it: the
// framework's, the unit's temperature text and the display options.
#include "devices/halvekfamily/viewmodels/IDisplayOptionsVm.h"
#include "vt/device/viewmodels/IControlEx.h"

#include <string>

namespace Devices::HalvekFamily::ViewModels
{

class IControlVm : public virtual Vt::Device::ViewModels::IControlEx
{
public:
    // Raised at every temperature change the status brings, also for an equal text.
    static constexpr const char* cTemperatureProperty = "Temperature";

    ~IControlVm() override = default;

    // "Temperature: 43.0°C"; empty until the first change.
    virtual const std::string& Temperature() const = 0;
    virtual IDisplayOptionsVm& DisplayOptionsVm() = 0;
};

} // namespace Devices::HalvekFamily::ViewModels
