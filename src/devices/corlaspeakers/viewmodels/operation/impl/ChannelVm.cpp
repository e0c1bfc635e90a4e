/*
 * Carries a mix strip's selection and enable both ways: the view's changes go to the channels
 * state, and the state's codes refresh the strip.
 */
#include "devices/corlaspeakers/viewmodels/operation/impl/ChannelVm.h"

namespace Devices::CorlaSpeakers::ViewModels::Operation::Impl
{

void ChannelVm::SetIsSelected(bool selected)
{
    // A deselection is stored too, but ends here, since the speaker is only ever told which mix to
    // select.
    if (!SetIfDifferent(m_isSelected, selected) || !selected)
        return;
    m_state.SendSelectedMix(MixByte());
}

void ChannelVm::SetIsEnabled(bool enabled)
{
    if (SetAndNotify(m_isEnabled, enabled, cIsEnabledProperty))
        m_state.SendMixEnable(MixByte(), enabled);
}

void ChannelVm::Subscribe()
{
    m_mixSubscription =
        m_state.OnMixReport().Subscribe([this](Models::MixChannelReportType code) { OnMixReport(code); });
}

void ChannelVm::Unsubscribe()
{
    m_mixSubscription.Unsubscribe();
}

void ChannelVm::OnMixReport(Models::MixChannelReportType code)
{
    switch (code)
    {
    case Models::MixChannelReportType::Enables:
        // Goes around SetIsEnabled, so a reported value is stored and raised but not sent back.
        SetAndNotify(m_isEnabled, m_state.GetMixEnable(MixByte()), cIsEnabledProperty);
        break;
    case Models::MixChannelReportType::Selection:
        // The code reaches every subscribed strip, and each compares the mix with its own; the
        // strip selected before turns false this way.
        SetAndNotify(m_isSelected, m_state.SelectedMix() == MixByte(), cIsSelectedProperty);
        break;
    }
}

} // namespace Devices::CorlaSpeakers::ViewModels::Operation::Impl
