/*
 * Translates between a tab's position and its view type. Just the view type is stored; the index
 * is found by searching cTabs, so the order of that array alone decides which tab is which.
 */
#include "vt/devicescontrol/viewmodels/impl/SettingsSelectorVm.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Vt::DevicesControl::ViewModels::Impl
{

namespace
{

// The panes by tab index.
constexpr std::array<ViewType, 4> cTabs{ViewType::NetworkSettings, ViewType::DiscoverySettings,
                                        ViewType::MeteringSettings, ViewType::MaintenanceSettings};

} // namespace

int SettingsSelectorVm::ViewIndex() const
{
    for (std::size_t i = 0; i < cTabs.size(); ++i)
    {
        if (cTabs[i] == m_viewType)
            return static_cast<int>(i);
    }
    return -1; // never: only the tabs' view types are stored
}

// Index 2 stores MeteringSettings, while -1 or 4 throws and leaves the current tab alone. The
// event names the view type property.
void SettingsSelectorVm::SetViewIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(cTabs.size()))
        throw std::invalid_argument("no settings tab " + std::to_string(index));
    SetAndNotify(m_viewType, cTabs[static_cast<std::size_t>(index)], cViewTypeProperty);
}

} // namespace Vt::DevicesControl::ViewModels::Impl
