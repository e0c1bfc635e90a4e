/*
 * Stores just the pane's view; whether the pane is open is asked of the device selector each time,
 * so no second copy can drift from it.
 */
#include "vt/devicescontrol/viewmodels/impl/MainPageVm.h"

namespace Vt::DevicesControl::ViewModels::Impl
{

MainPageVm::MainPageVm(IDeviceSelector& deviceSelector) : m_deviceSelector(deviceSelector)
{
}

bool MainPageVm::IsPaneOpen() const
{
    return m_deviceSelector.IsPaneOpen();
}

void MainPageVm::SetIsPaneOpen(bool isOpen)
{
    m_deviceSelector.SetIsPaneOpen(isOpen);
    // Follows the selector's update, so listeners told of the view change already read the pane as
    // closed.
    if (!isOpen)
        SetPaneViewType(ViewType::DeviceSelector);
}

void MainPageVm::Activate()
{
    m_deviceSelector.Activate();
}

Vt::Lib::Task<> MainPageVm::Deactivate()
{
    return m_deviceSelector.Deactivate();
}

void MainPageVm::ToggleSettingsSelector()
{
    // Leaves the pane open or closed as it is; only the view inside it changes.
    SetPaneViewType(m_paneViewType == ViewType::SettingsSelector ? ViewType::DeviceSelector
                                                                 : ViewType::SettingsSelector);
}

Vt::Lib::Task<> MainPageVm::Refresh(std::uint32_t now)
{
    return m_deviceSelector.Refresh(now);
}

void MainPageVm::SetPaneViewType(ViewType viewType)
{
    SetAndNotify(m_paneViewType, viewType, cPaneViewTypeProperty);
}

} // namespace Vt::DevicesControl::ViewModels::Impl
