#include "vt/devicescontrol/viewmodels/impl/MaintenanceSettingsVm.h"

#include "vt/products/ProductManager.h"

namespace Vt::DevicesControl::ViewModels::Impl
{

using Products::ProductManager;

MaintenanceSettingsVm::MaintenanceSettingsVm(Lib::AppSettings::ISetter& settingsSetter)
    : m_settingsSetter(&settingsSetter)
{
    // Already registered in the program; registering again keeps the stored value.
    ProductManager::InitialiseSettings(settingsSetter);
}

std::string MaintenanceSettingsVm::FirmwareBaseUrl() const
{
    return m_settingsSetter->Get<std::string>(ProductManager::cFirmwareBaseUrlKey);
}

bool MaintenanceSettingsVm::SetFirmwareBaseUrl(const std::string& text)
{
    // What is stored is kept as it is, even the empty default (a box left without a change).
    if (text == FirmwareBaseUrl())
    {
        SetAndNotify(m_refusal, std::string(), cRefusalProperty);
        return true;
    }
    ProductManager::BaseUrlCheck check = ProductManager::CheckBaseUrl(text);
    SetAndNotify(m_refusal, std::move(check.refusal), cRefusalProperty);
    if (!m_refusal.empty())
        return false;
    if (m_settingsSetter->Set<std::string>(ProductManager::cFirmwareBaseUrlKey, std::move(check.url)))
        NotifyChanged(cFirmwareBaseUrlProperty);
    return true;
}

} // namespace Vt::DevicesControl::ViewModels::Impl
