/*
 * Ties one pot to its index in the Ui state; volume, pan and mode are read from there on each
 * call, never cached.
 */
#include "devices/vennic/viewmodels/operation/impl/RxChannelVm.h"

#include "devices/vennic/DeviceDefs.h"

namespace Devices::Vennic::ViewModels::Operation::Impl
{

RxChannelVm::RxChannelVm(CompactUnits::Models::IUiState& uiState, std::uint32_t pot, std::int32_t meterIndex)
    : m_uiState(uiState), m_potFunction(pot), m_meterIndex(meterIndex)
{
}

std::string RxChannelVm::Label() const
{
    // Pot 4 reads "Master"; an index past the table gives an empty label.
    return m_potFunction < DeviceDefs::PotNames.size() ? std::string(DeviceDefs::PotNames[m_potFunction])
                                                       : std::string();
}

} // namespace Devices::Vennic::ViewModels::Operation::Impl
