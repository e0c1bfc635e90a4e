/*
 * Keeps the state of one pair and passes on to its two channels what they show of it. The page
 * calls the Update methods with device reports, and these send nothing back; only SetInputChoice
 * sends a command. The channels' input lock is derived from both the selected input and the
 * receiver's lock, so a change of either recomputes it.
 */
#include "devices/tarne/viewmodels/operation/impl/ChannelPairVm.h"

#include "devices/tarne/viewmodels/ViewType.h"
#include "devices/tarne/viewmodels/operation/IFunctionVm.h"
#include "vt/device/viewmodels/NavigateTo.h"

namespace Devices::TarnE::ViewModels::Operation::Impl
{

using Vt::Device::ViewModels::NavigateTo;
using Vt::Device::ViewModels::ToTarget;

ChannelPairVm::ChannelPairVm(Operation::IFunctionVm& functionVm, std::int32_t pair)
    : m_functionVm(functionVm), m_channelPairNumber(pair),
      m_cmdNavigate([this](const std::any& parameter) { OnCmdNavigate(parameter); })
{
    // Pair 3 gets channels 6 and 7. Each channel is held twice: as ChannelVm for the setters used
    // here, and as IChannelVm for the array ChannelVms returns by reference.
    for (std::size_t side = 0; side < m_channels.size(); ++side)
    {
        m_channels[side] = std::make_shared<ChannelVm>(2 * pair + static_cast<std::int32_t>(side), functionVm,
                                                       m_cmdNavigate);
        m_channelVms[side] = m_channels[side];
    }
}

void ChannelPairVm::SetInputChoice(Vt::Device::Types::InputChoice choice)
{
    // The choice is shown at once, without waiting for the device, and is sent only if it changed.
    if (SetAndNotify(m_inputChoice, choice, cInputChoiceProperty))
        m_functionVm.CommandSender().SendInputChoice(m_channelPairNumber, choice);
}

void ChannelPairVm::UpdateInputChoice(Vt::Device::Types::InputChoice choice)
{
    SetAndNotify(m_inputChoice, choice, cInputChoiceProperty);
}

void ChannelPairVm::UpdateSelectedInput(Vt::Device::Types::SelectedInput input)
{
    if (!SetAndNotify(m_selectedInput, input, cSelectedInputProperty))
        return;
    for (const auto& channel : m_channels)
        channel->SetSelectedInput(input);
    // The receiver's lock may not have changed, but its meaning has: with the receiver unlocked,
    // going from Analogue to Digital turns the channels' lock from true to false.
    SetInLockState();
}

void ChannelPairVm::UpdateAes3InSampleRate(Vt::Device::Types::Srate rate)
{
    SetAndNotify(m_aes3InSampleRate, rate, cAes3InSampleRateProperty);
}

void ChannelPairVm::UpdateAes3InLock(bool locked)
{
    if (SetAndNotify(m_isAes3InLocked, locked, cIsAes3InLockedProperty))
        SetInLockState();
}

void ChannelPairVm::UpdateAes3OutLock(bool locked)
{
    if (!SetAndNotify(m_isAes3OutLocked, locked, cIsAes3OutLockedProperty))
        return;
    for (const auto& channel : m_channels)
        channel->SetIsOutLocked(locked);
}

void ChannelPairVm::SetInLockState()
{
    // The pair's own IsAes3InLocked stays the plain receiver lock; only the channels get this
    // combined value.
    const bool locked = m_selectedInput == Vt::Device::Types::SelectedInput::Analogue || m_isAes3InLocked;
    for (const auto& channel : m_channels)
        channel->SetIsInLocked(locked);
}

void ChannelPairVm::OnCmdNavigate(const std::any& parameter)
{
    // The pointer form of any_cast gives null for another type instead of throwing, so a parameter
    // that is not exactly an int32 is ignored.
    const auto* value = std::any_cast<std::int32_t>(&parameter);
    if (!value)
        return;
    // Closing is harmless when already closed. Settings toggles the view id, 0 to 4 and back to 0;
    // other targets change nothing.
    if (*value == ToTarget(NavigateTo::ClosePanel))
        SetAndNotify(m_settingsViewId, ViewType::None, cSettingsViewIdProperty);
    else if (*value == ToTarget(NavigateTo::Settings))
        SetAndNotify(m_settingsViewId,
                     m_settingsViewId == ViewType::None ? ViewType::Settings : ViewType::None,
                     cSettingsViewIdProperty);
}

} // namespace Devices::TarnE::ViewModels::Operation::Impl
