/*
 * Link choices and device values share m_linkType here. A user's choice goes on through the voice
 * to the page, while the Store setters stop at this object, so a device report is never sent back
 * as a command.
 */
#include "devices/solvanecommon/viewmodels/buttonlinks/impl/ControlClusterVm.h"

#include "devices/solvanecommon/viewmodels/impl/VoiceNames.h"

namespace Devices::SolvaneCommon::ViewModels::ButtonLinks::Impl
{

ControlClusterVm::ControlClusterVm(std::uint32_t mixControlNum, IVoiceVm& voice)
    : ControlClusterVmBase(mixControlNum), m_voiceVm(voice)
{
}

std::string ControlClusterVm::Id() const
{
    return ViewModels::Impl::VoiceNames::ControlClusterId(m_voiceVm.Index(), MixControlNum());
}

void ControlClusterVm::SetLinkType(Vt::Device::Types::ButtonLinkEx link)
{
    // The result of SetAndNotify gates the send: when a binding writes back a link that
    // StoreLinkType has just set, nothing has changed and no command goes out.
    if (SetAndNotify(m_linkType, link, cLinkTypeProperty))
        m_voiceVm.SendButtonLink(MixControlNum(), link);
}

void ControlClusterVm::OnMasterTapped()
{
    m_voiceVm.OnMasterTapped(MixControlNum());
}

void ControlClusterVm::StoreLinkType(Vt::Device::Types::ButtonLinkEx link)
{
    SetAndNotify(m_linkType, link, cLinkTypeProperty);
}

void ControlClusterVm::StoreRole(ButtonRole role)
{
    SetAndNotify(m_buttonRole, role, cRoleProperty);
}

void ControlClusterVm::StoreHasLinks(bool hasLinks)
{
    SetAndNotify(m_hasLinks, hasLinks, cHasLinksProperty);
}

} // namespace Devices::SolvaneCommon::ViewModels::ButtonLinks::Impl
