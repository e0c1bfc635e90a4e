#pragma once
// One control cluster of a voice: its pot and button (the device's, which outlive the page) and
// the label the device last reported. It follows the pot and the button only between the
// page's loaded and unloaded. UI thread only.
#include "devices/solvanecommon/models/IGainController.h"
#include "devices/solvanecommon/models/IMuteController.h"
#include "devices/solvanecommon/viewmodels/operation/IControlClusterVm.h"
#include "vt/lib/Event.h"
#include "vt/lib/Notifier.h"

namespace Devices::SolvaneCommon::ViewModels::Operation::Impl
{

class VoiceVm;

class ControlClusterVm final : public Vt::Lib::Notifier, public virtual IControlClusterVm
{
public:
    // mixNumber: the cluster within its voice. The voice outlives the cluster.
    ControlClusterVm(std::uint32_t mixNumber, VoiceVm& voiceVm, Models::IGainController& pot,
                     Models::IMuteController& button, std::shared_ptr<const Vt::Common::PotParams> potParams);

    const std::string& Id() const override { return m_pot.Name(); }
    const std::string& Label() const override { return m_label; }
    // Sends the label; the shown one changes when the device reports it.
    void SetLabel(const std::string& text) override;
    std::int32_t Volume() const override { return m_pot.Volume(); }
    void SetVolume(std::int32_t volume) override { m_pot.SetVolume(volume); }
    std::int32_t Pan() const override { return m_pot.Pan(); }
    void SetPan(std::int32_t pan) override { m_pot.SetPan(pan); }
    bool IsLedLit() const override { return m_button.IsLedLit(); }
    void SetIsButtonPressed(bool isPressed) override { m_button.SetIsPressed(isPressed); }
    const std::shared_ptr<const Vt::Common::PotParams>& PotParams() const override { return m_potParams; }

    // The label the device reported; raises "Label" on a change.
    void UpdateLabel(std::string text);
    void OnViewLoaded();
    void OnViewUnloaded();
    bool IsFollowing() const { return m_potSubscription.IsSubscribed(); }

private:
    void OnPotChanged(Models::GainControllerEvent event);
    void OnButtonChanged(Models::MuteControllerEvent event);

    std::uint32_t m_mixNumber;
    VoiceVm& m_voiceVm;
    Models::IGainController& m_pot;
    Models::IMuteController& m_button;
    std::shared_ptr<const Vt::Common::PotParams> m_potParams;
    std::string m_label;
    Vt::Lib::Subscription m_potSubscription;
    Vt::Lib::Subscription m_buttonSubscription;
};

} // namespace Devices::SolvaneCommon::ViewModels::Operation::Impl
