#pragma once
// The devices page's view model over the page's device selector: the pane's view (the device
// list or the settings selector) and the page's life, forwarded to the selector.
#include "vt/devicescontrol/viewmodels/IDeviceSelector.h"
#include "vt/devicescontrol/viewmodels/IMainPageVm.h"
#include "vt/lib/Notifier.h"

namespace Vt::DevicesControl::ViewModels::Impl
{

class MainPageVm final : public Vt::Lib::Notifier, public IMainPageVm
{
public:
    // The selector outlives the page's view model (both belong to the page's factory).
    explicit MainPageVm(IDeviceSelector& deviceSelector);

    ViewType MainViewType() const override { return ViewType::Devices; }
    ViewType PaneViewType() const override { return m_paneViewType; }
    bool IsPaneOpen() const override;
    // Closing the pane also puts the device list back in it, so it reopens on the list.
    void SetIsPaneOpen(bool isOpen) override;
    void Activate() override;
    Vt::Lib::Task<> Deactivate() override;
    void ToggleSettingsSelector() override;
    Vt::Lib::Task<> Refresh(std::uint32_t now) override;

private:
    void SetPaneViewType(ViewType viewType);

    IDeviceSelector& m_deviceSelector;
    ViewType m_paneViewType = ViewType::DeviceSelector;
};

} // namespace Vt::DevicesControl::ViewModels::Impl
