/*
 * Keeps the flags and the settings record in step: a changed option goes into the record, then the
 * flags, then out to listeners, and is saved last. A microphone panel touches only the record, so
 * nothing is announced for it.
 */
#include "devices/solvanecommon/viewmodels/impl/DisplayOptionsVm.h"

#include "vt/lib/NotNull.h"

namespace Devices::SolvaneCommon::ViewModels::Impl
{

using Flag = ViewModels::DisplayOptions;

DisplayOptionsVm::DisplayOptionsVm(std::shared_ptr<Models::IDeviceSettings> settings)
    : m_settings(std::move(settings))
{
    Vt::Lib::NotNull(m_settings, "settings");
    SetFlags(ViewModels::Bits(Flag::ChannelNames), m_settings->DisplayChannelNames());
}

Vt::Lib::Task<> DisplayOptionsVm::SetDisplayChannelNames(bool value)
{
    // When the record answers false, nothing is announced or saved.
    if (!m_settings->SetDisplayChannelNames(value))
        return Vt::Lib::Task<>::Completed();
    SetFlags(ViewModels::Bits(Flag::ChannelNames), value);
    NotifyChanged(cDisplayChannelNamesProperty);
    return Commit();
}

Vt::Lib::Task<bool> DisplayOptionsVm::SetMicPanelOpen(std::uint32_t voiceNum, bool isOpen)
{
    // The record stays alive while it is saved, even if this view model goes meanwhile.
    const auto settings = m_settings;
    if (!settings->SetMicPanelOpen(voiceNum, isOpen))
        co_return false;
    co_return co_await settings->Save();
}

void DisplayOptionsVm::SetFlags(std::int32_t bits, bool on)
{
    // Other bits keep their value: with flags 5 and bits 4, off gives 1 and on gives 5.
    m_displayOptions = on ? (m_displayOptions | bits) : (m_displayOptions & ~bits);
}

Vt::Lib::Task<> DisplayOptionsVm::Commit()
{
    const auto settings = m_settings;
    // Raised before the save starts, so listeners do not wait for it.
    m_changed.Raise(m_displayOptions);
    // Nothing touches this object after the save.
    co_await settings->Save();
}

} // namespace Devices::SolvaneCommon::ViewModels::Impl
