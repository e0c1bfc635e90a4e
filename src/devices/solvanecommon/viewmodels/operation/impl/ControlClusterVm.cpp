/*
 * Turns the events of a pot and a button into property notifications. Volume, pan and lamp are
 * read from the pot and button at each call, so the handlers store nothing and only say which
 * property to read again. The label goes another way: SetLabel hands the text to the voice for
 * sending, and m_label changes only in UpdateLabel.
 */
#include "devices/solvanecommon/viewmodels/operation/impl/ControlClusterVm.h"

#include "devices/solvanecommon/viewmodels/operation/impl/VoiceVm.h"

namespace Devices::SolvaneCommon::ViewModels::Operation::Impl
{

ControlClusterVm::ControlClusterVm(std::uint32_t mixNumber, VoiceVm& voiceVm, Models::IGainController& pot,
                                   Models::IMuteController& button,
                                   std::shared_ptr<const Vt::Common::PotParams> potParams)
    : m_mixNumber(mixNumber), m_voiceVm(voiceVm), m_pot(pot), m_button(button),
      m_potParams(std::move(potParams))
{
}

void ControlClusterVm::SetLabel(const std::string& text)
{
    // The voice combines this number, which counts within the voice, with its own to address the
    // cluster on the device.
    m_voiceVm.SendLabel(m_mixNumber, text);
}

void ControlClusterVm::UpdateLabel(std::string text)
{
    SetAndNotify(m_label, std::move(text), cLabelProperty);
}

void ControlClusterVm::OnViewLoaded()
{
    // Assigning replaces an earlier subscription, so a second load still follows once.
    m_potSubscription =
        m_pot.Changed().Subscribe([this](Models::GainControllerEvent event) { OnPotChanged(event); });
    m_buttonSubscription =
        m_button.Changed().Subscribe([this](Models::MuteControllerEvent event) { OnButtonChanged(event); });
}

void ControlClusterVm::OnViewUnloaded()
{
    // After this the getters still give current values, but changes are no longer announced.
    m_potSubscription.Unsubscribe();
    m_buttonSubscription.Unsubscribe();
}

void ControlClusterVm::OnPotChanged(Models::GainControllerEvent event)
{
    if (event == Models::GainControllerEvent::Volume)
        NotifyChanged(cVolumeProperty);
    else if (event == Models::GainControllerEvent::Pan)
        NotifyChanged(cPanProperty);
}

void ControlClusterVm::OnButtonChanged(Models::MuteControllerEvent event)
{
    if (event == Models::MuteControllerEvent::LedState)
        NotifyChanged(cIsLedLitProperty);
}

} // namespace Devices::SolvaneCommon::ViewModels::Operation::Impl
