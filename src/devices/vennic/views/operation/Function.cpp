/*
 * Assembles the page from strips that share one view model. The base page receives two callbacks,
 * for capturing meters and toggling settings, and the constructor then creates the strips and
 * hands each to AddStrip.
 */
#include "devices/vennic/views/operation/Function.h"

#include "devices/compactunits/views/operation/StripParts.h"
#include "devices/vennic/DeviceDefs.h"
#include "devices/vennic/views/operation/PotStrips.h"
#include "devices/vennic/views/operation/TxChannels.h"

namespace Devices::Vennic::Views::Operation
{

using CompactUnits::Views::Operation::StripParts;

// The base is initialised before m_viewModel, so the callbacks take their raw pointer before the
// parameter is moved from. The body must use m_viewModel, as the parameter is null by then.
Function::Function(std::shared_ptr<ViewModels::Operation::IFunctionVm> viewModel, QWidget* parent)
    : OperationPage(viewModel,
                    {.captureMeters = [vm = viewModel.get()] { return vm->CaptureMeters(); },
                     .toggleSettings = [vm = viewModel.get()] { vm->ToggleSettings(); }},
                    parent),
      m_viewModel(std::move(viewModel))
{
    auto& vm = *m_viewModel;
    AddStrip(new TxChannels(vm));
    const auto add = [this](PotStrip* strip, const char* brush)
    {
        strip->SetPotBrush(StripParts::ThemeBrush(brush));
        AddStrip(strip);
    };
    // The PotFunction value selects the pot in GetRxChannel, so reordering the strips does not
    // change which pot each one controls.
    const auto index = [](PotFunction f) { return static_cast<std::int32_t>(f); };
    add(new SidetoneChannel(index(PotFunction::Sidetone), vm), "brushDialOrange");
    for (PotFunction cue : {PotFunction::Cue1, PotFunction::Cue2, PotFunction::Cue3, PotFunction::Cue4})
        add(new RxChannel(index(cue), vm), "brushDialGreen");
    add(new DualRxChannel(index(PotFunction::Aux), vm), "brushDialBlue");
    add(new DualRxChannel(index(PotFunction::Background), vm), "brushDialBlue");
    add(new DualRxChannel(index(PotFunction::Hp), vm), "brushDialWhite");
    MicInputSettings().SetViewModel(&vm.MicInputVm());
}

Function::~Function() = default;

} // namespace Devices::Vennic::Views::Operation
