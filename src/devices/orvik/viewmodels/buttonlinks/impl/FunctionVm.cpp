/*
 * Carries the device's link reports into the family's link lists and sends the page's choice of
 * controlling button back. A report passes from the state's event through UiGuard to
 * OnButtonLinksReport, which splits the button number into a voice and a position in it.
 * OnMasterButtonChanged keeps the chosen button here as well as passing it on, so that a later
 * load can hand it to the state again.
 */
#include "devices/orvik/viewmodels/buttonlinks/impl/FunctionVm.h"

#include "vt/lib/NotNull.h"

namespace Devices::Orvik::ViewModels::ButtonLinks::Impl
{

using Vt::Device::ViewModels::Impl::UiGuard;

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
    m_buttonLinksState.SetMasterButtonNum(cNoMasterButton);
    const UiGuard::Token token = m_loaded.emplace().GetToken();
    m_reportSubscription = m_buttonLinksState.OnReport().Subscribe(
        [this, token](const Models::ButtonLinksReportArgs& e)
        { UiGuard::Invoke(token, [this, e] { OnButtonLinksReport(e); }); });
    // Asked only after subscribing, since a report raised earlier would find no handler here.
    m_buttonLinksState.ForceUpdate();
    // A controlling button kept from before the unload goes on following the device.
    if (m_masterButtonNum != cNoMasterButton)
        m_buttonLinksState.SetMasterButtonNum(m_masterButtonNum);
}

void FunctionVm::OnViewUnloaded()
{
    // Unsubscribing stops new events; resetting the guard then drops those already on their way to
    // the UI thread.
    m_reportSubscription.Unsubscribe();
    m_loaded.reset();
    SolvaneCommon::ViewModels::ButtonLinks::Impl::FunctionVm::OnViewUnloaded();
}

void FunctionVm::OnMasterButtonChanged(std::uint32_t buttonNum)
{
    m_masterButtonNum = buttonNum == cNoMaster ? cNoMasterButton : static_cast<std::int32_t>(buttonNum);
    m_buttonLinksState.SetMasterButtonNum(m_masterButtonNum);
}

void FunctionVm::OnButtonLinksReport(const Models::ButtonLinksReportArgs& e)
{
    const std::uint32_t perVoice = m_device->DeviceParams().NumControlClustersPerVoice();
    if (e.butNum >= m_device->DeviceParams().NumControlClusters())
        return;
    if (static_cast<std::int32_t>(e.butNum) == m_masterButtonNum)
    {
        // The links are numbered across the whole device: with 8 buttons per voice, entry 10 goes
        // to voice 1, position 2. Entries past the last voice are left out.
        for (std::uint32_t i = 0; i < e.links.size() && i / perVoice < VoiceList().size(); ++i)
            Voice(i / perVoice).UpdateLink(i % perVoice, e.links[i]);
    }
    Voice(e.butNum / perVoice).UpdateHasLinks(e.butNum % perVoice, e.numLinks > 0);
}

} // namespace Devices::Orvik::ViewModels::ButtonLinks::Impl
