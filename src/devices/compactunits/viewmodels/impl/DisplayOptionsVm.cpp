#include "devices/compactunits/viewmodels/impl/DisplayOptionsVm.h"

#include "vt/lib/NotNull.h"

namespace Devices::CompactUnits::ViewModels::Impl
{

using Flags = ViewModels::DisplayOptions;

DisplayOptionsVm::DisplayOptionsVm(std::shared_ptr<Models::IDeviceSettings> settings)
    : m_settings(std::move(settings))
{
    Vt::Lib::NotNull(m_settings, "settings");
    m_displayOptions = m_settings->DisplayNarrowChannels() ? Flags::Narrow : Flags::None;
}

Vt::Lib::Task<> DisplayOptionsVm::SetMicPanelOpen(bool open)
{
    // The record stays alive while it is saved, even if this view model goes meanwhile; nothing
    // touches this object after the save.
    const auto settings = m_settings;
    if (!settings->SetMicPanelOpen(open))
        co_return;
    NotifyChanged(cIsMicPanelOpenProperty);
    co_await settings->Save();
}

Vt::Lib::Task<> DisplayOptionsVm::SetDisplayNarrowChannels(bool narrow)
{
    const auto settings = m_settings;
    if (!settings->SetDisplayNarrowChannels(narrow))
        co_return;
    m_displayOptions = narrow ? (m_displayOptions | Flags::Narrow) : (m_displayOptions & ~Flags::Narrow);
    NotifyChanged(cDisplayNarrowChannelsProperty);
    m_changed.Raise(m_displayOptions);
    co_await settings->Save();
}

} // namespace Devices::CompactUnits::ViewModels::Impl
