/*
 * Shows the DC pins as inputs by passing reports from the DC pin state to the page. Pin info
 * updates the input with the same number, whichever is selected, while an operation report updates
 * a voice's cluster and counts only for the selected input. A new selection goes to the state as
 * its master input.
 */
#include "devices/solvane/viewmodels/dcinputs/impl/FunctionVm.h"

#include "vt/lib/NotNull.h"

namespace Devices::Solvane::ViewModels::DcInputs::Impl
{

using Op = Models::DcPinInfoReportArgs::Opcode;

// m_dcIoState is taken through m_device, which must therefore stay declared before it.
FunctionVm::FunctionVm(std::shared_ptr<Models::Impl::Device> device,
                       Vt::Common::ViewModels::INavigator& navigator)
    : SolvaneCommon::ViewModels::DcInputs::Impl::FunctionVm(Vt::Lib::NotNull(device, "device").DeviceParams(),
                                                            device->CommandSender(),
                                                            device->DeviceState().LabelsState(), navigator),
      m_device(std::move(device)), m_dcIoState(m_device->DeviceState().DcIoState())
{
}

void FunctionVm::OnViewLoaded()
{
    SolvaneCommon::ViewModels::DcInputs::Impl::FunctionVm::OnViewLoaded();
    // Cleared before subscribing, so the page starts without a selected pin in the state; the
    // forced updates follow once both handlers are in place.
    m_dcIoState.SetMasterInputIndex(Models::IDcIoState::cNoPin);
    m_operationSubscription = m_dcIoState.OnOperationReport().Subscribe(
        [this](const Models::DcInputOperationReportArgs& e) { OnOperationReport(e); });
    m_infoSubscription = m_dcIoState.OnPinInfoReport().Subscribe([this](const Models::DcPinInfoReportArgs& e)
                                                                 { OnInfoReport(e); });
    m_dcIoState.ForceOperationsUpdate();
    m_dcIoState.ForceInfoUpdate();
}

void FunctionVm::OnViewUnloaded()
{
    m_operationSubscription.Unsubscribe();
    m_infoSubscription.Unsubscribe();
    SolvaneCommon::ViewModels::DcInputs::Impl::FunctionVm::OnViewUnloaded();
}

void FunctionVm::OnMasterInputChanged(std::uint32_t input)
{
    m_dcIoState.SetMasterInputIndex(input);
}

void FunctionVm::OnInfoReport(const Models::DcPinInfoReportArgs& e)
{
    // Pins beyond the page's inputs are dropped here, because Input() is then indexed with the
    // number unchecked.
    if (e.pinNum >= InputVms().size())
        return;
    auto& pin = Input(e.pinNum);
    switch (e.opcode)
    {
    case Op::Direction:
        // A pin that is turned into an output keeps its place in the list and is only marked.
        pin.StoreIsOutput(e.value != 0);
        break;
    case Op::Mode:
        pin.StoreMode(static_cast<Vt::Device::Types::ButtonMode>(e.value));
        break;
    case Op::HasOperations:
        pin.StoreHasOperations(e.value != 0);
        break;
    case Op::HasSources:
        break;
    }
}

void FunctionVm::OnOperationReport(const Models::DcInputOperationReportArgs& e)
{
    // The voice number is tested before Voice() is called with it; the cluster number is passed on
    // as reported.
    if (e.inputNum != MasterInputNum() || e.slaveVoiceNum >= VoiceList().size())
        return;
    Voice(e.slaveVoiceNum).UpdateOperation(e.slaveMixControlNum, e.operation);
}

} // namespace Devices::Solvane::ViewModels::DcInputs::Impl
