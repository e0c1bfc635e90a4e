/*
 * Feeds the button links state's reports into the page's voices and passes the page's selection
 * back as the state's master. Two streams arrive: link records, which count only for the currently
 * selected master, and info records, which mark the buttons that have links whatever the
 * selection. Both find their voice through FindVoice, which drops numbers beyond the list.
 */
#include "devices/solvane/viewmodels/buttonlinks/impl/FunctionVm.h"

#include "vt/lib/NotNull.h"

namespace Devices::Solvane::ViewModels::ButtonLinks::Impl
{

using Vt::Device::Types::ButtonLinkEx;

// The base is built from the device before the pointer is moved into m_device. The state reference
// is then taken through m_device, so m_device must stay declared ahead of it.
FunctionVm::FunctionVm(std::shared_ptr<Models::Impl::Device> device,
                       Vt::Common::ViewModels::INavigator& navigator)
    : SolvaneCommon::ViewModels::ButtonLinks::Impl::FunctionVm(
          Vt::Lib::NotNull(device, "device").DeviceParams(), device->CommandSender(),
          device->DeviceState().LabelsState(), navigator),
      m_device(std::move(device)), m_buttonLinksState(m_device->DeviceState().ButtonLinksState())
{
}

void FunctionVm::OnViewLoaded()
{
    SolvaneCommon::ViewModels::ButtonLinks::Impl::FunctionVm::OnViewLoaded();
    m_buttonLinksState.SetMasterButtonIndex(Models::IButtonLinksState::cNoMaster);
    m_reportSubscription = m_buttonLinksState.OnReport().Subscribe(
        [this](const Models::ButtonLinkReportArgs& e) { OnButtonLinkReport(e); });
    m_infoSubscription = m_buttonLinksState.OnInfo().Subscribe([this](const Models::ButtonLinkInfoArgs& e)
                                                               { OnButtonInfo(e); });
    // Forced only once both handlers are subscribed, so that what these calls bring in is not
    // missed.
    m_buttonLinksState.ForceUpdateInfo();
    m_buttonLinksState.ForceUpdateReport();
}

void FunctionVm::OnViewUnloaded()
{
    // The state stops reporting a master's links while no page shows them.
    m_buttonLinksState.SetMasterButtonIndex(Models::IButtonLinksState::cNoMaster);
    m_reportSubscription.Unsubscribe();
    m_infoSubscription.Unsubscribe();
    SolvaneCommon::ViewModels::ButtonLinks::Impl::FunctionVm::OnViewUnloaded();
}

void FunctionVm::OnMasterButtonChanged(std::uint32_t buttonNum)
{
    // The state takes one flat button number, while its reports name the master by voice and mix
    // control; OnButtonLinkReport therefore compares both parts.
    m_buttonLinksState.SetMasterButtonIndex(buttonNum);
}

void FunctionVm::OnButtonLinkReport(const Models::ButtonLinkReportArgs& e)
{
    // A record still queued from before the selection moved names another master.
    if (MasterVoiceNum() == cNoMaster || e.masterVoiceNum != MasterVoiceNum() ||
        e.masterMixControlNum != MasterMixControlNum())
        return;
    if (VoiceVm* voice = FindVoice(e.slaveVoiceNum))
        voice->UpdateLink(e.slaveMixControlNum, static_cast<ButtonLinkEx>(e.link));
}

void FunctionVm::OnButtonInfo(const Models::ButtonLinkInfoArgs& e)
{
    // Other opcodes carry nothing this page shows.
    if (e.opcode != Models::ButtonLinkInfoArgs::Opcode::HasLinks)
        return;
    if (VoiceVm* voice = FindVoice(e.voiceNum))
        voice->UpdateHasLinks(e.mixControlNum, e.value > 0);
}

FunctionVm::VoiceVm* FunctionVm::FindVoice(std::uint32_t voiceNum)
{
    // Checked against the list before indexing; the number is unsigned, so no lower bound is
    // needed.
    return voiceNum < VoiceList().size() ? &Voice(voiceNum) : nullptr;
}

} // namespace Devices::Solvane::ViewModels::ButtonLinks::Impl
