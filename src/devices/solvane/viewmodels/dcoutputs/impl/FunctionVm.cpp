/*
 * Shows the DC pins as outputs together with the clusters that drive them. Pin info updates the
 * direction and the sources marker of any listed pin; a source report counts only for the selected
 * output and is split from its flat index into voice and cluster. The selection is passed to the
 * DC pin state as its master output.
 */
#include "devices/solvane/viewmodels/dcoutputs/impl/FunctionVm.h"

#include "vt/lib/NotNull.h"

namespace Devices::Solvane::ViewModels::DcOutputs::Impl
{

using Op = Models::DcPinInfoReportArgs::Opcode;

FunctionVm::FunctionVm(std::shared_ptr<Models::Impl::Device> device,
                       Vt::Common::ViewModels::INavigator& navigator)
    : SolvaneCommon::ViewModels::DcOutputs::Impl::FunctionVm(
          Vt::Lib::NotNull(device, "device").DeviceParams(), device->CommandSender(),
          device->DeviceState().LabelsState(), navigator),
      m_device(std::move(device)), m_dcIoReceiver(m_device->DeviceState().DcIoState())
{
}

void FunctionVm::OnViewLoaded()
{
    SolvaneCommon::ViewModels::DcOutputs::Impl::FunctionVm::OnViewLoaded();
    m_dcIoReceiver.SetMasterOutputIndex(Models::IDcIoState::cNoPin);
    m_sourceSubscription = m_dcIoReceiver.OnSourceReport().Subscribe(
        [this](const Models::DcOutputSourceReportArgs& e) { OnSourceReport(e); });
    m_infoSubscription = m_dcIoReceiver.OnPinInfoReport().Subscribe(
        [this](const Models::DcPinInfoReportArgs& e) { OnInfoReport(e); });
    // Both handlers are subscribed by now, so the values asked for here reach them.
    m_dcIoReceiver.ForceSourcesUpdate();
    m_dcIoReceiver.ForceInfoUpdate();
}

void FunctionVm::OnViewUnloaded()
{
    m_sourceSubscription.Unsubscribe();
    m_infoSubscription.Unsubscribe();
    SolvaneCommon::ViewModels::DcOutputs::Impl::FunctionVm::OnViewUnloaded();
}

void FunctionVm::OnMasterOutputChanged(std::int32_t output)
{
    // The page marks "no output" with a negative number, the state with cNoPin; output 3 goes
    // through as 3.
    m_dcIoReceiver.SetMasterOutputIndex(output < 0 ? Models::IDcIoState::cNoPin
                                                   : static_cast<std::uint32_t>(output));
}

void FunctionVm::OnInfoReport(const Models::DcPinInfoReportArgs& e)
{
    if (e.pinNum >= DcOutputVms().size())
        return;
    auto& pin = Output(e.pinNum);
    if (e.opcode == Op::Direction)
    {
        pin.StoreIsOutput(e.value != 0);
        // Runs after the new direction is stored, so that the voices are judged on it.
        UpdateVoicesEnable();
    }
    else if (e.opcode == Op::HasSources)
    {
        pin.StoreHasSources(e.value != 0);
    }
}

void FunctionVm::OnSourceReport(const Models::DcOutputSourceReportArgs& e)
{
    const std::size_t clusters = m_device->DeviceParams().NumControlClustersPerVoice();
    // The bound also covers a device without clusters: the product is then 0, every index is
    // refused, and the division below is not reached.
    if (MasterOutputNum() < 0 || e.outputNum != MasterOutputNum() ||
        e.sourceIndex >= clusters * VoiceList().size())
        return;
    // With nine clusters per voice, source 22 is voice 22 / 9 = 2, cluster 22 % 9 = 4, the reverse
    // of voice × 9 + cluster.
    Voice(e.sourceIndex / clusters)
        .UpdateSource(static_cast<std::uint32_t>(e.sourceIndex % clusters), e.enabled);
}

} // namespace Devices::Solvane::ViewModels::DcOutputs::Impl
