#pragma once
// One control cluster on the "DC Inputs" page: what the selected pin does to its button. The
// user's choice is sent and shown once the device reports it.
#include "devices/solvanecommon/models/DcInputOperation.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <string>

namespace Devices::SolvaneCommon::ViewModels::DcInputs
{

class IControlClusterVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cIsEnabledProperty = "IsEnabled";
    static constexpr const char* cLabelProperty = "Label";
    static constexpr const char* cOperationProperty = "Operation";

    ~IControlClusterVm() override = default;

    virtual bool IsEnabled() const = 0;
    virtual const std::string& Label() const = 0;
    virtual Models::DcInputOperation Operation() const = 0;
    virtual void SetOperation(Models::DcInputOperation operation) = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::DcInputs
