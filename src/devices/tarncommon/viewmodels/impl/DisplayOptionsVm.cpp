/*
 * Keeps the five options in two forms that must agree: booleans in the settings record, and one
 * flag set built from them for those who listen to Changed. The constructor builds the set through
 * Apply; after that every setter goes through SetOption, which writes the record first and updates
 * the flag, raises the events and saves only if the record reports a change.
 */
#include "devices/tarncommon/viewmodels/impl/DisplayOptionsVm.h"

#include "vt/lib/NotNull.h"

namespace Devices::TarnCommon::ViewModels::Impl
{

using Models::IDeviceSettings;
using Flags = ViewModels::DisplayOptions;

DisplayOptionsVm::DisplayOptionsVm(std::shared_ptr<IDeviceSettings> settings)
{
    Vt::Lib::NotNull(settings, "settings");
    Apply(std::move(settings));
}

void DisplayOptionsVm::Apply(std::shared_ptr<IDeviceSettings> settings)
{
    // Stored first, because the reads below go through m_settings.
    m_settings = std::move(settings);
    Flags flags = Flags::None;
    if (m_settings->DisplayNarrowChannels())
        flags = flags | Flags::Narrow;
    if (m_settings->DisplayChannelNames())
        flags = flags | Flags::ChannelNames;
    if (m_settings->DisplayControls())
        flags = flags | Flags::Controls;
    if (m_settings->DisplayInputMeters())
        flags = flags | Flags::InputMeters;
    if (m_settings->DisplayOutputMeters())
        flags = flags | Flags::OutputMeters;
    m_displayOptions = flags;
    // Called from the constructor, this reaches nobody, as no one can have subscribed yet.
    m_changed.Raise(m_displayOptions);
}

Vt::Lib::Task<> DisplayOptionsVm::SetDisplayNarrowChannels(bool value)
{
    return SetOption(&IDeviceSettings::SetDisplayNarrowChannels, Flags::Narrow,
                     cDisplayNarrowChannelsProperty, value);
}

Vt::Lib::Task<> DisplayOptionsVm::SetDisplayChannelNames(bool value)
{
    return SetOption(&IDeviceSettings::SetDisplayChannelNames, Flags::ChannelNames,
                     cDisplayChannelNamesProperty, value);
}

Vt::Lib::Task<> DisplayOptionsVm::SetDisplayControls(bool value)
{
    return SetOption(&IDeviceSettings::SetDisplayControls, Flags::Controls, cDisplayControlsProperty, value);
}

Vt::Lib::Task<> DisplayOptionsVm::SetDisplayInputMeters(bool value)
{
    return SetOption(&IDeviceSettings::SetDisplayInputMeters, Flags::InputMeters, cDisplayInputMetersProperty,
                     value);
}

Vt::Lib::Task<> DisplayOptionsVm::SetDisplayOutputMeters(bool value)
{
    return SetOption(&IDeviceSettings::SetDisplayOutputMeters, Flags::OutputMeters,
                     cDisplayOutputMetersProperty, value);
}

Vt::Lib::Task<> DisplayOptionsVm::SetOption(Setter setter, Flags flag, const char* property, bool value)
{
    // The record stays alive while it is saved, even if this view model goes meanwhile; nothing
    // touches this object after the save.
    const auto settings = m_settings;
    // A false result from the record's setter means there is nothing to announce or save, so the
    // task ends here.
    if (!((*settings).*setter)(value))
        co_return;
    // Only this option's bit moves: clearing Controls in Narrow | Controls leaves Narrow. It is
    // done before both notifications, so a handler that reads DisplayOptions() gets the new set.
    m_displayOptions = value ? (m_displayOptions | flag) : (m_displayOptions & ~flag);
    NotifyChanged(property);
    m_changed.Raise(m_displayOptions);
    co_await settings->Save();
}

} // namespace Devices::TarnCommon::ViewModels::Impl
