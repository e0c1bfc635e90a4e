#pragma once
// A mixer's display options over its settings record: the channel-names option as a flag set,
// announced after every change and saved with the record; the microphone panels saved alone.
// UI thread only.
#include "devices/solvanecommon/models/IDeviceSettings.h"
#include "devices/solvanecommon/viewmodels/IDisplayOptionsEx.h"
#include "vt/lib/Notifier.h"

#include <memory>

namespace Devices::SolvaneCommon::ViewModels::Impl
{

class DisplayOptionsVm : public Vt::Lib::Notifier, public virtual IDisplayOptionsEx
{
public:
    // The settings are restored already; the flags start from them.
    explicit DisplayOptionsVm(std::shared_ptr<Models::IDeviceSettings> settings);

    // IDisplayOptionsVm: the getters answer from the record.
    bool DisplayChannelNames() const override { return m_settings->DisplayChannelNames(); }
    Vt::Lib::Task<> SetDisplayChannelNames(bool value) override;
    bool IsMicPanelOpen(std::uint32_t voiceNum) const override
    {
        return m_settings->IsMicPanelOpen(voiceNum);
    }
    Vt::Lib::Task<bool> SetMicPanelOpen(std::uint32_t voiceNum, bool isOpen) override;

    // IDisplayOptions.
    const Vt::Lib::Event<std::int32_t>& Changed() const override { return m_changed; }
    std::int32_t DisplayOptions() const override { return m_displayOptions; }

protected:
    // Sets or clears the bits in the flags; a model's own options use it before Commit.
    void SetFlags(std::int32_t bits, bool on);
    // Announces the flags, then saves the record.
    Vt::Lib::Task<> Commit();

private:
    std::shared_ptr<Models::IDeviceSettings> m_settings;
    std::int32_t m_displayOptions = ViewModels::Bits(ViewModels::DisplayOptions::None);
    Vt::Lib::Event<std::int32_t> m_changed;
};

} // namespace Devices::SolvaneCommon::ViewModels::Impl
