#pragma once
// The display options of a Tarn device over its settings record: the five options as one flag
// set, announced after every change and saved with the record. UI thread only.
#include "devices/tarncommon/models/IDeviceSettings.h"
#include "devices/tarncommon/viewmodels/IDisplayOptionsEx.h"
#include "vt/lib/Notifier.h"

#include <memory>

namespace Devices::TarnCommon::ViewModels::Impl
{

class DisplayOptionsVm : public Vt::Lib::Notifier, public virtual IDisplayOptionsEx
{
public:
    explicit DisplayOptionsVm(std::shared_ptr<Models::IDeviceSettings> settings);

    // IDisplayOptionsVm: the getters answer from the record.
    bool DisplayNarrowChannels() const override { return m_settings->DisplayNarrowChannels(); }
    bool DisplayChannelNames() const override { return m_settings->DisplayChannelNames(); }
    bool DisplayControls() const override { return m_settings->DisplayControls(); }
    bool DisplayInputMeters() const override { return m_settings->DisplayInputMeters(); }
    bool DisplayOutputMeters() const override { return m_settings->DisplayOutputMeters(); }
    Vt::Lib::Task<> SetDisplayNarrowChannels(bool value) override;
    Vt::Lib::Task<> SetDisplayChannelNames(bool value) override;
    Vt::Lib::Task<> SetDisplayControls(bool value) override;
    Vt::Lib::Task<> SetDisplayInputMeters(bool value) override;
    Vt::Lib::Task<> SetDisplayOutputMeters(bool value) override;

    // IDisplayOptions.
    const Vt::Lib::Event<ViewModels::DisplayOptions>& Changed() const override { return m_changed; }
    ViewModels::DisplayOptions DisplayOptions() const override { return m_displayOptions; }

private:
    using Setter = bool (Models::IDeviceSettings::*)(bool);

    // Takes the record and makes the flag set from it.
    void Apply(std::shared_ptr<Models::IDeviceSettings> settings);
    // Stores the option in the record; when it changed, sets or clears its flag, raises its
    // property, announces the new set and saves the record.
    Vt::Lib::Task<> SetOption(Setter setter, ViewModels::DisplayOptions flag, const char* property,
                              bool value);

    std::shared_ptr<Models::IDeviceSettings> m_settings;
    ViewModels::DisplayOptions m_displayOptions = ViewModels::DisplayOptions::None;
    Vt::Lib::Event<ViewModels::DisplayOptions> m_changed;
};

} // namespace Devices::TarnCommon::ViewModels::Impl
