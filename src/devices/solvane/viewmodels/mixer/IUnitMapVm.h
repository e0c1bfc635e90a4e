#pragma once
// The Solvane's unit map: besides the pot and the button, the rear-panel socket of the
// highlighted input and of the current bus (the last input and output sockets stand for all
// Dante channels).
#include "devices/solvanecommon/viewmodels/mixer/IUnitMapVm.h"

namespace Devices::Solvane::ViewModels::Mixer
{

class IUnitMapVm : public virtual SolvaneCommon::ViewModels::Mixer::IUnitMapVm
{
public:
    static constexpr const char* cInputsProperty = "Inputs";
    static constexpr const char* cOutputsProperty = "Outputs";

    virtual const std::vector<bool>& Inputs() const = 0;
    virtual const std::vector<bool>& Outputs() const = 0;
    // For the views; the view models never raise it.
    virtual const Vt::Lib::Event<>& OnUsageChanged() const = 0;
};

} // namespace Devices::Solvane::ViewModels::Mixer
