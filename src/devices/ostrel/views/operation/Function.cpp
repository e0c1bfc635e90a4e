/*
 * Assembles the operation page from its view model: talk strips are added first, then listen
 * strips, then sidetone, and each gets its own channel view model plus the page's.
 */
#include "devices/ostrel/views/operation/Function.h"

#include "devices/ostrel/views/operation/Strips.h"

namespace Devices::Ostrel::Views::Operation
{

// The callbacks hold a raw pointer taken before the shared one is moved into m_viewModel; that
// member keeps the target alive.
Function::Function(std::shared_ptr<ViewModels::Operation::IFunctionVm> viewModel, QWidget* parent)
    : OperationPage(viewModel,
                    {.captureMeters = [vm = viewModel.get()] { return vm->CaptureMeters(); },
                     .toggleSettings = [vm = viewModel.get()] { vm->ToggleSettings(); }},
                    parent),
      m_viewModel(std::move(viewModel))
{
    auto& vm = *m_viewModel;
    for (std::size_t i = 0; i < 2; ++i)
        AddStrip(new TxChannel(*vm.TxChannelVms().at(i), vm));
    for (std::size_t i = 0; i < 2; ++i)
        AddStrip(new RxChannel(*vm.RxChannelVms().at(i), vm));
    AddStrip(new SidetoneChannel(vm.SidetoneVm(), vm));
    MicInputSettings().SetViewModel(&vm.MicInputVm());
}

Function::~Function() = default;

} // namespace Devices::Ostrel::Views::Operation
