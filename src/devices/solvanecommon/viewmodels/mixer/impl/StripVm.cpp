/*
 * Builds a mixer strip around one gain and one mute view model and takes its assignments and audio
 * state from those two. Its name and tooltip are worked out in UpdateNames from the stored type
 * name, id, channel name and show-names flag. The channel name and flag setters run it again when
 * their value changes, so these may arrive in either order.
 */
#include "devices/solvanecommon/viewmodels/mixer/impl/StripVm.h"

#include "devices/solvanecommon/viewmodels/DisplayOptions.h"
#include "devices/solvanecommon/viewmodels/ViewType.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

StripVm::StripVm(Vt::Device::Types::StripType type, std::uint32_t position, const StripInitData& init,
                 const Vt::Common::PotParams& potParams, std::string caption)
    : BasicStripVm(type, position, std::move(caption)),
      m_gainVm(std::make_unique<Impl::GainVm>(type, position, init.gainControllers, potParams)),
      m_muteVm(std::make_unique<Impl::MuteVm>(type, position, init.muteControllers))
{
    // One handler serves both parameters and lets only the assignment property through, so a moved
    // level or a switched mute raises nothing here.
    const auto onChange = [this](std::string_view name)
    {
        if (name == IAudioParamVm::cAssignmentIndexProperty)
            m_onAssignmentChanged.Raise();
    };
    m_gainChanges = m_gainVm->PropertyChanged().Subscribe(onChange);
    m_muteChanges = m_muteVm->PropertyChanged().Subscribe(onChange);
}

std::uint32_t StripVm::PotAssignment() const
{
    return static_cast<std::uint32_t>(m_gainVm->AssignmentIndex());
}

std::uint32_t StripVm::ButtonAssignment() const
{
    return static_cast<std::uint32_t>(m_muteVm->AssignmentIndex());
}

void StripVm::SetDisplayOptions(std::int32_t options)
{
    const bool showNames = (options & Bits(DisplayOptions::ChannelNames)) != 0;
    // The wide bit is added before the base class receives the options. Without channel names, the
    // caller's own choice of width passes unchanged.
    if (showNames)
        options |= Bits(DisplayOptions::Wide);
    SetShowChannelNames(showNames);
    BasicStripVm::SetDisplayOptions(options);
}

void StripVm::SetChannelName(const std::string& name)
{
    if (SetAndNotify(m_channelName, name, cChannelNameProperty))
        UpdateNames(m_typeName, m_id);
}

void StripVm::SetShowChannelNames(bool show)
{
    if (show == m_showChannelNames)
        return;
    m_showChannelNames = show;
    UpdateNames(m_typeName, m_id);
}

bool StripVm::IsPassingAudio() const
{
    return m_gainVm->IsPassingAudio() && m_muteVm->IsPassingAudio();
}

void StripVm::OnSettingsOpened(bool isOpen)
{
    SetIsExpanded(isOpen);
}

std::int32_t StripVm::GetStripViewType() const
{
    return static_cast<std::int32_t>(IsSettingsOpen() ? ViewType::Settings : ViewType::Operation);
}

void StripVm::OnPairingChanged(Vt::Device::Types::ChannelPairing pairing)
{
    // Only the level is told of the pairing here; the mute is not.
    m_gainVm->SetPairing(pairing);
}

void StripVm::UpdateNames(const std::string& typeName, const std::string& id)
{
    // The setters pass these same members in, which is harmless, as assigning a string to itself
    // keeps its value.
    m_typeName = typeName;
    m_id = id;
    // With type "CH", id "3" and channel name "Host", the strip reads "Host" with no tooltip when
    // channel names are shown, and "CH 3" with tooltip "Host" otherwise.
    if (m_showChannelNames)
    {
        SetName(m_channelName);
        SetTooltip(std::string());
    }
    else
    {
        SetName(typeName + " " + id);
        SetTooltip(m_channelName);
    }
}

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
