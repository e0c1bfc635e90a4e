#pragma once
// The control face of a compact unit's panel: the unit's temperature as a text, empty until
// the first temperature arrives, and the panel's display options.
#include "devices/compactunits/viewmodels/IDisplayOptionsEx.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <string>

namespace Devices::CompactUnits::ViewModels
{

class IControlVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cTemperatureProperty = "Temperature";

    ~IControlVm() override = default;

    // "Temperature: 45.5°C".
    virtual std::string Temperature() const = 0;
    virtual IDisplayOptionsEx& DisplayOptionsVm() = 0;
};

} // namespace Devices::CompactUnits::ViewModels
