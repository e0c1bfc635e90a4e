#pragma once
// The display options of a compact unit over its settings record. UI thread only.
#include "devices/compactunits/models/IDeviceSettings.h"
#include "devices/compactunits/viewmodels/IDisplayOptionsEx.h"
#include "vt/lib/Notifier.h"

#include <memory>

namespace Devices::CompactUnits::ViewModels::Impl
{

class DisplayOptionsVm : public Vt::Lib::Notifier, public virtual IDisplayOptionsEx
{
public:
    explicit DisplayOptionsVm(std::shared_ptr<Models::IDeviceSettings> settings);

    bool IsMicPanelOpen() const override { return m_settings->IsMicPanelOpen(); }
    Vt::Lib::Task<> SetMicPanelOpen(bool open) override;
    bool DisplayNarrowChannels() const override { return m_settings->DisplayNarrowChannels(); }
    // A change sets or clears Narrow and raises Changed with the new flags before the save.
    Vt::Lib::Task<> SetDisplayNarrowChannels(bool narrow) override;

    const Vt::Lib::Event<ViewModels::DisplayOptions>& Changed() const override { return m_changed; }
    ViewModels::DisplayOptions DisplayOptions() const override { return m_displayOptions; }

private:
    std::shared_ptr<Models::IDeviceSettings> m_settings;
    ViewModels::DisplayOptions m_displayOptions = ViewModels::DisplayOptions::None;
    Vt::Lib::Event<ViewModels::DisplayOptions> m_changed;
};

} // namespace Devices::CompactUnits::ViewModels::Impl
