/*
 * Links the page and its buttons: calls going up gain this voice's Index(), calls going down reach
 * one cluster or all of them. The page decides the roles and must call MakeAllSlave before
 * MakeMaster, which leaves the other clusters as they are.
 */
#include "devices/solvanecommon/viewmodels/buttonlinks/impl/VoiceVm.h"

namespace Devices::SolvaneCommon::ViewModels::ButtonLinks::Impl
{

VoiceVm::VoiceVm(ButtonLinks::IFunctionVm& function, std::uint32_t voiceNum, const DeviceParams& deviceParams)
    : VoiceVmBase(voiceNum), m_function(function)
{
    // Each cluster keeps a reference to this voice, so the voice must outlive its clusters.
    for (std::uint32_t m = 0; m < deviceParams.NumControlClustersPerVoice(); ++m)
        AddCluster(std::make_unique<ControlClusterVm>(m, *this));
}

void VoiceVm::OnMasterTapped(std::uint32_t mixControlNum)
{
    m_function.OnMasterTapped(Index(), mixControlNum);
}

void VoiceVm::SendButtonLink(std::uint32_t slaveMixControlNum, Vt::Device::Types::ButtonLinkEx link)
{
    m_function.SendButtonLink(Index(), slaveMixControlNum, link);
}

void VoiceVm::MakeAllIdle()
{
    SetAllRoles(ButtonRole::Idle);
}

void VoiceVm::MakeAllSlave()
{
    SetAllRoles(ButtonRole::Slave);
}

void VoiceVm::MakeMaster(std::uint32_t mixControlNum)
{
    // A number past the last cluster is ignored, as it is in UpdateLink and UpdateHasLinks.
    if (mixControlNum < Clusters().size())
        Cluster(mixControlNum).StoreRole(ButtonRole::Master);
}

void VoiceVm::UpdateLink(std::uint32_t mixControlNum, Vt::Device::Types::ButtonLinkEx link)
{
    // Uses StoreLinkType and not SetLinkType, which would send the device's own value back to it.
    if (mixControlNum < Clusters().size())
        Cluster(mixControlNum).StoreLinkType(link);
}

void VoiceVm::UpdateHasLinks(std::uint32_t mixControlNum, bool hasLinks)
{
    if (mixControlNum < Clusters().size())
        Cluster(mixControlNum).StoreHasLinks(hasLinks);
}

void VoiceVm::SetAllRoles(ButtonRole role)
{
    for (const auto& cluster : Clusters())
        cluster->StoreRole(role);
}

} // namespace Devices::SolvaneCommon::ViewModels::ButtonLinks::Impl
