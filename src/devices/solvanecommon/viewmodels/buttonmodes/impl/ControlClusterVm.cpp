/*
 * The user's setters and the device's reports share one stored value for each setting. The setters
 * compare with it to decide whether to send through the voice, so a report also changes what
 * counts as a new choice.
 */
#include "devices/solvanecommon/viewmodels/buttonmodes/impl/ControlClusterVm.h"

#include "devices/solvanecommon/viewmodels/impl/VoiceNames.h"

namespace Devices::SolvaneCommon::ViewModels::ButtonModes::Impl
{

ControlClusterVm::ControlClusterVm(std::uint32_t mixControlNum, IVoiceVm& voice)
    : ControlClusterVmBase(mixControlNum), m_voiceVm(voice)
{
}

std::string ControlClusterVm::Id() const
{
    return ViewModels::Impl::VoiceNames::ControlClusterId(m_voiceVm.Index(), MixControlNum());
}

void ControlClusterVm::SetPotRange(Vt::Device::Types::RangeType range)
{
    // With Normal stored, choosing Normal sends nothing; another range is sent once, and repeating
    // it stops here.
    if (range == m_potRange)
        return;
    m_potRange = range;
    m_voiceVm.SendPotRange(MixControlNum(), range);
}

void ControlClusterVm::SetButtonMode(Vt::Device::Types::ButtonMode mode)
{
    if (mode == m_buttonMode)
        return;
    // Stored before the send, so ButtonMode() already gives the new mode while the command goes
    // out.
    m_buttonMode = mode;
    m_voiceVm.SendButtonMode(MixControlNum(), mode);
}

void ControlClusterVm::StorePotRange(Vt::Device::Types::RangeType range)
{
    SetAndNotify(m_potRange, range, cPotRangeProperty);
}

void ControlClusterVm::StoreButtonMode(Vt::Device::Types::ButtonMode mode)
{
    SetAndNotify(m_buttonMode, mode, cButtonModeProperty);
}

} // namespace Devices::SolvaneCommon::ViewModels::ButtonModes::Impl
