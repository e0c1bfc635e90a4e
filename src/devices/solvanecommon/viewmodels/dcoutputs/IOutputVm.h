#pragma once
// One DC pin on the "DC Outputs" page: a tap selects it whatever its direction; the user's
// direction switch is shown at once and sent.
#include "vt/lib/INotifyPropertyChanged.h"

#include <string>

namespace Devices::SolvaneCommon::ViewModels::DcOutputs
{

class IOutputVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cIsOutputProperty = "IsOutput";
    static constexpr const char* cIsSelectedProperty = "IsSelected";
    static constexpr const char* cHasSourcesProperty = "HasSources";

    ~IOutputVm() override = default;

    virtual bool IsOutput() const = 0;
    virtual void SetIsOutput(bool isOutput) = 0;
    virtual bool IsSelected() const = 0;
    virtual bool HasSources() const = 0;
    virtual const std::string& Label() const = 0;
    virtual void OnTapped() = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::DcOutputs
