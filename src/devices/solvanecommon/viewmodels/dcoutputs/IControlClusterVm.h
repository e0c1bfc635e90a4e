#pragma once
// One control cluster on the "DC Outputs" page: whether it drives the selected output. The
// user's switch is sent and shown once the device reports it; enabled only while the selected
// pin is an output.
#include "vt/lib/INotifyPropertyChanged.h"

#include <string>

namespace Devices::SolvaneCommon::ViewModels::DcOutputs
{

class IControlClusterVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cLabelProperty = "Label";
    static constexpr const char* cIsConnectedProperty = "IsConnected";
    static constexpr const char* cIsEnabledProperty = "IsEnabled";

    ~IControlClusterVm() override = default;

    virtual const std::string& Label() const = 0;
    virtual bool IsConnected() const = 0;
    virtual void SetIsConnected(bool isConnected) = 0;
    virtual bool IsEnabled() const = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::DcOutputs
