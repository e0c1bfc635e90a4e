#pragma once
// The TarnE's box in the audio settings page. A choice is sent when it differs from what the
// device reports, so any source or level the device does not have can be chosen; values the
// device reports outside the lists are dropped (the box keeps the last valid one). UI thread.
#include "devices/tarne/models/IDevice.h"
#include "devices/tarne/viewmodels/IAudioSettingsVm.h"
#include "vt/lib/Notifier.h"

#include <memory>

namespace Devices::TarnE::ViewModels::Impl
{

class AudioSettingsVm : public Vt::Lib::Notifier, public virtual IAudioSettingsVm
{
public:
    explicit AudioSettingsVm(std::shared_ptr<Models::IDevice> device);
    ~AudioSettingsVm() override;

    std::span<const Vt::Device::Types::ClockSource> ClockSourceChoices() const override;
    Vt::Device::Types::ClockSource ClockSourceChoice() const override { return m_actualClockSource; }
    void SetClockSourceChoice(Vt::Device::Types::ClockSource source) override;
    std::span<const TarnE::DacLevel> DacLevels() const override;
    TarnE::DacLevel DacLevel() const override { return m_dacLevel; }
    void SetDacLevel(TarnE::DacLevel level) override;
    bool IsClockLocked() const override { return m_isClockLocked; }
    Vt::Device::Types::Srate Srate() const override { return m_txSrate; }
    void OnViewLoaded() override;
    void OnViewUnloaded() override;

private:
    void OnReport(const Models::ReportArgs& args);

    std::shared_ptr<Models::IDevice> m_device;
    Vt::Device::Types::ClockSource m_actualClockSource = Vt::Device::Types::ClockSource::Dante;
    TarnE::DacLevel m_dacLevel = TarnE::DacLevel::Plus18;
    Vt::Device::Types::Srate m_txSrate = Vt::Device::Types::Srate::SrUnknown;
    bool m_isClockLocked = false;
    Vt::Lib::Subscription m_reportSubscription;
    Vt::Lib::Subscription m_txLockSubscription;
};

} // namespace Devices::TarnE::ViewModels::Impl
