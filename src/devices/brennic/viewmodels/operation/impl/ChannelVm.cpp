/*
 * Derives a channel's label and its button and pot indices from one zero-based number, and turns
 * LED bits and the page's alive and settings flags into property notifications.
 */
#include "devices/brennic/viewmodels/operation/impl/ChannelVm.h"

#include "devices/brennic/models/ProtocolDefs.h"

namespace Devices::Brennic::ViewModels::Operation::Impl
{

ChannelVm::ChannelVm(std::uint32_t channel, const Vt::Common::PotParams& potParams,
                     CompactUnits::Models::IUiState& uiState)
    : m_label("CH " + std::to_string(channel + 1)), m_button(channel), m_potFunction(channel),
      m_potParams(potParams), m_uiState(uiState)
{
}

void ChannelVm::SetLeds(std::uint32_t v)
{
    using Models::ProtocolDefs;
    // The page has already shifted the word. For channel 2 the call LED, bit 10 of the full word,
    // arrives at bit 8; neighbours' bits are still present and the masks drop them.
    SetAndNotify(m_isButtonLedLit, (v & ProtocolDefs::ButtonLedMask) != 0, cIsButtonLedLitProperty);
    SetAndNotify(m_isCallLedLit, (v & ProtocolDefs::CallLedMask) != 0, cIsCallLedLitProperty);
    SetAndNotify(m_isPresenceLedLit, (v & ProtocolDefs::PresenceLedMask) != 0, cIsPresenceLedLitProperty);
}

void ChannelVm::SetIsAlive(bool alive)
{
    m_isAlive = alive;
    NotifyChanged(cIsAliveProperty);
}

void ChannelVm::SetShowSettings(bool show)
{
    m_showSettings = show;
    NotifyChanged(cShowSettingsProperty);
}

} // namespace Devices::Brennic::ViewModels::Operation::Impl
