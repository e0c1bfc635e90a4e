/*
 * Turns a mixer input or a bus into one lit socket per side, moving a single true flag through a
 * vector and remembering where it is. A selection that lands on the socket already lit returns
 * early.
 */
#include "devices/solvane/viewmodels/mixer/impl/UnitMapVm.h"

#include "devices/solvane/DeviceDefs.h"

namespace Devices::Solvane::ViewModels::Mixer::Impl
{

UnitMapVm::UnitMapVm() : SolvaneCommon::ViewModels::Mixer::Impl::UnitMapVm(DeviceDefs::NumMixControls)
{
}

void UnitMapVm::SetSelectedInputIndex(std::uint32_t input)
{
    // Input 3 lights socket 2 by the table; input 11, just past the table, lights socket 10; cNone
    // lies beyond the inputs and clears the side.
    const std::uint32_t socket = input < cInputSockets.size()         ? cInputSockets[input]
                                 : input < DeviceDefs::NumMixerInputs ? cNumInputSockets - 1
                                                                      : cNone;
    if (socket == m_selectedInputIndex)
        return;
    if (m_selectedInputIndex != cNone)
        m_inputs[m_selectedInputIndex] = false;
    if (socket != cNone)
        m_inputs[socket] = true;
    m_selectedInputIndex = socket;
    NotifyChanged(cInputsProperty);
}

void UnitMapVm::SetSelectedOutputIndex(std::uint32_t bus)
{
    // There is no way back to cNone here: bus 13 and anything above it lights socket 9.
    const std::uint32_t socket = bus < cOutputSockets.size() ? cOutputSockets[bus] : cNumOutputSockets - 1;
    if (socket == m_selectedOutputIndex)
        return;
    if (m_selectedOutputIndex != cNone)
        m_outputs[m_selectedOutputIndex] = false;
    m_outputs[socket] = true;
    m_selectedOutputIndex = socket;
    NotifyChanged(cOutputsProperty);
}

} // namespace Devices::Solvane::ViewModels::Mixer::Impl
