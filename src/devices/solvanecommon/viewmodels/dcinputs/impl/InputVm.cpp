/*
 * Passes taps and mode changes to the page with the pin's index. A tap does not mark the pin
 * itself: the page decides and answers through StoreIsSelected.
 */
#include "devices/solvanecommon/viewmodels/dcinputs/impl/InputVm.h"

#include "devices/solvanecommon/viewmodels/impl/VoiceNames.h"

namespace Devices::SolvaneCommon::ViewModels::DcInputs::Impl
{

InputVm::InputVm(std::uint32_t inputIndex, DcInputs::IFunctionVm& function)
    : m_function(function), m_inputIndex(inputIndex),
      m_label(ViewModels::Impl::VoiceNames::DcPinLabel(inputIndex))
{
}

void InputVm::SetMode(Vt::Device::Types::ButtonMode mode)
{
    // Sent without a compare with m_mode, which changes only in StoreMode.
    m_function.SendMode(m_inputIndex, mode);
}

void InputVm::OnTapped()
{
    if (!m_isOutput)
        m_function.SetMasterInputNum(m_inputIndex);
}

void InputVm::StoreIsOutput(bool isOutput)
{
    // Only the change to output clears the selection; a repeated report does not, and turning back
    // into an input selects nothing.
    if (SetAndNotify(m_isOutput, isOutput, cIsOutputProperty) && isOutput)
        m_function.SetMasterInputNum(DcInputs::IFunctionVm::cNone);
}

void InputVm::StoreIsSelected(bool isSelected)
{
    SetAndNotify(m_isSelected, isSelected, cIsSelectedProperty);
}

void InputVm::StoreHasOperations(bool hasOperations)
{
    SetAndNotify(m_hasOperations, hasOperations, cHasOperationsProperty);
}

void InputVm::StoreMode(Vt::Device::Types::ButtonMode mode)
{
    SetAndNotify(m_mode, mode, cModeProperty);
}

} // namespace Devices::SolvaneCommon::ViewModels::DcInputs::Impl
