#pragma once
// The chosen tab of the settings selector, kept for the life of one devices page; a new page
// starts on the discovery tab.
#include "vt/devicescontrol/viewmodels/ISettingsSelectorVm.h"
#include "vt/lib/Notifier.h"

namespace Vt::DevicesControl::ViewModels::Impl
{

class SettingsSelectorVm final : public Lib::Notifier, public ISettingsSelectorVm
{
public:
    SettingsSelectorVm() = default;

    int ViewIndex() const override;
    void SetViewIndex(int index) override;
    ViewModels::ViewType ViewType() const override { return m_viewType; }

private:
    ViewModels::ViewType m_viewType = ViewModels::ViewType::DiscoverySettings;
};

} // namespace Vt::DevicesControl::ViewModels::Impl
