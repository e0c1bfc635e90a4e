#pragma once
// One DC pin on the "DC Inputs" page: a tap selects it unless it is an output; its mode is sent
// and shown once the device reports it.
#include "vt/device/types/ButtonMode.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <string>

namespace Devices::SolvaneCommon::ViewModels::DcInputs
{

class IInputVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cIsOutputProperty = "IsOutput";
    static constexpr const char* cIsSelectedProperty = "IsSelected";
    static constexpr const char* cHasOperationsProperty = "HasOperations";
    static constexpr const char* cModeProperty = "Mode";

    ~IInputVm() override = default;

    virtual bool IsOutput() const = 0;
    virtual bool IsSelected() const = 0;
    virtual bool HasOperations() const = 0;
    virtual Vt::Device::Types::ButtonMode Mode() const = 0;
    virtual void SetMode(Vt::Device::Types::ButtonMode mode) = 0;
    virtual const std::string& Label() const = 0;
    virtual void OnTapped() = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::DcInputs
