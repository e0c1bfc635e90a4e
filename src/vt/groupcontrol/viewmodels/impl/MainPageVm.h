#pragma once
// The group control page's view model: the master area and the pane, and the page's life and
// poll, passed to the device selector.
#include "vt/groupcontrol/viewmodels/IDeviceSelector.h"
#include "vt/groupcontrol/viewmodels/IMainPageVm.h"
#include "vt/lib/Notifier.h"

namespace Vt::GroupControl::ViewModels::Impl
{

class MainPageVm final : public Vt::Lib::Notifier, public IMainPageVm
{
public:
    // Both outlive the page's view model (all belong to the page's factory).
    MainPageVm(IDeviceSelector& deviceSelector, Vt::Lib::IRefreshable& refreshable)
        : m_deviceSelector(deviceSelector), m_refreshable(refreshable)
    {
    }

    ViewType MainViewType() const override { return ViewType::MasterDevice; }
    ViewType PaneViewType() const override { return ViewType::DeviceSelector; }
    void Activate() override { m_deviceSelector.Activate(); }
    void Deactivate() override { m_deviceSelector.Deactivate(); }
    void Refresh(std::uint32_t now) override { m_refreshable.Refresh(now); }

private:
    IDeviceSelector& m_deviceSelector;
    Vt::Lib::IRefreshable& m_refreshable;
};

} // namespace Vt::GroupControl::ViewModels::Impl
