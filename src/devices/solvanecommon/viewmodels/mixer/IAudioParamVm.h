#pragma once
// What a strip's level or mute shows of its controller: the controllers the user may assign,
// the one assigned (0: none) and the view that shows the parameter.
#include "devices/solvanecommon/models/IAudioController.h"
#include "vt/common/viewmodels/ViewDescriptor.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Devices::SolvaneCommon::ViewModels::Mixer
{

class IAudioParamVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cAssignmentIndexProperty = "AssignmentIndex";
    static constexpr const char* cControllerNameProperty = "ControllerName";
    static constexpr const char* cViewDescriptorProperty = "ViewDescriptor";

    // Entry n is controller n; entry 0 stands for none.
    virtual std::vector<const Models::IAudioController*> ControllersMenu() const = 0;
    virtual std::int32_t AssignmentIndex() const = 0;
    // The user's choice: sent to the device, shown once it reports the assignment.
    virtual void SetAssignmentIndex(std::int32_t index) = 0;
    virtual std::string ControllerName() const = 0;
    virtual Vt::Common::ViewModels::ViewDescriptor ViewDescriptor() const = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer
