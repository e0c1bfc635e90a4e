#pragma once
// One control cluster on the "Pot Ranges and Button Modes" page: its id ("A1" to "C9"), label,
// pot range and button mode. The setters are the user's: they send the change at once and
// announce nothing (the control shows it already).
#include "vt/device/types/ButtonMode.h"
#include "vt/device/types/RangeType.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <string>

namespace Devices::SolvaneCommon::ViewModels::ButtonModes
{

class IControlClusterVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cLabelProperty = "Label";
    static constexpr const char* cPotRangeProperty = "PotRange";
    static constexpr const char* cButtonModeProperty = "ButtonMode";

    ~IControlClusterVm() override = default;

    virtual std::string Id() const = 0;
    virtual const std::string& Label() const = 0;
    virtual Vt::Device::Types::RangeType PotRange() const = 0;
    virtual void SetPotRange(Vt::Device::Types::RangeType range) = 0;
    virtual Vt::Device::Types::ButtonMode ButtonMode() const = 0;
    virtual void SetButtonMode(Vt::Device::Types::ButtonMode mode) = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::ButtonModes
