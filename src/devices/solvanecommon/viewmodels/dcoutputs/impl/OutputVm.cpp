/*
 * Holds one pin's shown state, which changes from two sides. The user's switch updates it and
 * sends a command through the page; the Store methods update it without sending. A tap changes
 * nothing here directly: the page takes the selection and calls StoreIsSelected back.
 */
#include "devices/solvanecommon/viewmodels/dcoutputs/impl/OutputVm.h"

#include "devices/solvanecommon/viewmodels/impl/VoiceNames.h"

namespace Devices::SolvaneCommon::ViewModels::DcOutputs::Impl
{

OutputVm::OutputVm(std::int32_t outputIndex, DcOutputs::IFunctionVm& function)
    : m_function(function), m_outputIndex(outputIndex),
      m_label(ViewModels::Impl::VoiceNames::DcPinLabel(static_cast<std::uint32_t>(outputIndex)))
{
}

void OutputVm::SetIsOutput(bool isOutput)
{
    // The direction is sent only when it differs from the shown one, after the view has been
    // notified.
    if (SetAndNotify(m_isOutput, isOutput, cIsOutputProperty))
        m_function.SendPinDirection(m_outputIndex, isOutput ? Vt::Device::Types::IoDirection::Out
                                                            : Vt::Device::Types::IoDirection::In);
}

void OutputVm::OnTapped()
{
    m_function.SetMasterOutputNum(m_outputIndex);
}

void OutputVm::StoreIsOutput(bool isOutput)
{
    SetAndNotify(m_isOutput, isOutput, cIsOutputProperty);
}

void OutputVm::StoreIsSelected(bool isSelected)
{
    SetAndNotify(m_isSelected, isSelected, cIsSelectedProperty);
}

void OutputVm::StoreHasSources(bool hasSources)
{
    SetAndNotify(m_hasSources, hasSources, cHasSourcesProperty);
}

} // namespace Devices::SolvaneCommon::ViewModels::DcOutputs::Impl
