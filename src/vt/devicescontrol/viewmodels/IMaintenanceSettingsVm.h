#pragma once
// The maintenance pane's firmware source: the web folder the firmware directory and images
// come from (the setting "firmwareBaseUrl"). Raises "FirmwareBaseUrl" and "Refusal".
#include "vt/lib/INotifyPropertyChanged.h"

#include <string>

namespace Vt::DevicesControl::ViewModels
{

class IMaintenanceSettingsVm : public virtual Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cFirmwareBaseUrlProperty = "FirmwareBaseUrl";
    static constexpr const char* cRefusalProperty = "Refusal";

    ~IMaintenanceSettingsVm() override = default;

    // The stored folder.
    virtual std::string FirmwareBaseUrl() const = 0;
    // Stores text (trimmed) as the folder when it is an http or https address with a host; the
    // program then reads the folder's directory afresh. The stored text is taken as it is;
    // anything else stores nothing and sets Refusal. True when taken.
    virtual bool SetFirmwareBaseUrl(const std::string& text) = 0;
    // Why the last text was refused; empty once one is taken.
    virtual const std::string& Refusal() const = 0;
};

} // namespace Vt::DevicesControl::ViewModels
