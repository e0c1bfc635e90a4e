/*
 * Ties one talk button to its index in the Ui state; mode and PGM mute are read from there, while
 * the LED is stored here.
 */
#include "devices/vennic/viewmodels/operation/impl/TxChannelVm.h"

#include "devices/vennic/DeviceDefs.h"

namespace Devices::Vennic::ViewModels::Operation::Impl
{

TxChannelVm::TxChannelVm(CompactUnits::Models::IUiState& uiState, std::uint32_t button)
    : m_uiState(uiState), m_buttonId(button)
{
}

std::string TxChannelVm::Label() const
{
    // The bounds check turns an index of 4 or more into an empty label.
    return m_buttonId < DeviceDefs::ButtonNames.size() ? std::string(DeviceDefs::ButtonNames[m_buttonId])
                                                       : std::string();
}

} // namespace Devices::Vennic::ViewModels::Operation::Impl
