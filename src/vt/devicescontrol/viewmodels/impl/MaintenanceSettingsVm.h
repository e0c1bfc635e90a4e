#pragma once
// The maintenance pane's firmware source over the settings store: the address is checked, then
// written through the setter (an unchanged one writes nothing). Whoever follows the setting
// (the product catalogue, wired by the shell) moves to the new folder.
#include "vt/devicescontrol/viewmodels/IMaintenanceSettingsVm.h"
#include "vt/lib/AppSettings.h"
#include "vt/lib/Notifier.h"

namespace Vt::DevicesControl::ViewModels::Impl
{

class MaintenanceSettingsVm final : public Lib::Notifier, public IMaintenanceSettingsVm
{
public:
    // The setter outlives the view model.
    explicit MaintenanceSettingsVm(Lib::AppSettings::ISetter& settingsSetter);

    std::string FirmwareBaseUrl() const override;
    bool SetFirmwareBaseUrl(const std::string& text) override;
    const std::string& Refusal() const override { return m_refusal; }

private:
    Lib::AppSettings::ISetter* m_settingsSetter;
    std::string m_refusal;
};

} // namespace Vt::DevicesControl::ViewModels::Impl
