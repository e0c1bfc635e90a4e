/*
 * Assembles the page from its strips and connects them to the view model when it is loaded. The
 * constructor gives the base page two callbacks, for meters and for the settings toggle, and adds
 * the strips in display order, still without view models. OnLoaded and OnUnloaded then pair up for
 * the options subscription.
 */
#include "devices/brennic/views/operation/Function.h"

#include "devices/brennic/views/operation/Strips.h"

namespace Devices::Brennic::Views::Operation
{

// The base is initialised before m_viewModel, so both get() calls read the pointer before the move
// empties it.
Function::Function(std::shared_ptr<ViewModels::Operation::IFunctionVm> viewModel, QWidget* parent)
    : OperationPage(viewModel,
                    {.captureMeters = [vm = viewModel.get()] { return vm->CaptureMeters(); },
                     .toggleSettings = [vm = viewModel.get()] { vm->ToggleSettings(); }},
                    parent),
      m_viewModel(std::move(viewModel)), m_hpMaster(new HpMaster)
{
    for (auto& channel : m_channels)
    {
        channel = new Channel;
        AddStrip(channel);
    }
    AddStrip(m_hpMaster);
}

Function::~Function() = default;

void Function::OnLoaded()
{
    if (!m_boundOnce)
    {
        // Once, at the first showing: the strips bind to their view models as they are shown.
        m_boundOnce = true;
        MicInputSettings().SetViewModel(&m_viewModel->MicInputVm());
        const auto& channels = m_viewModel->ChannelVms();
        for (std::size_t i = 0; i < m_channels.size(); ++i)
            m_channels[i]->SetViewModel(channels.at(i).get());
        m_hpMaster->SetViewModel(&m_viewModel->HpMasterVm());
    }
    // Outside the first-time block on purpose: OnUnloaded ends the subscription, so each showing
    // has to make it anew.
    m_optionsSubscription =
        m_viewModel->DisplayOptions().Changed().Subscribe([](CompactUnits::ViewModels::DisplayOptions) {});
}

void Function::OnUnloaded()
{
    m_optionsSubscription.Unsubscribe();
}

} // namespace Devices::Brennic::Views::Operation
