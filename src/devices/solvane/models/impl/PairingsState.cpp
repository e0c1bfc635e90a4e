#include "devices/solvane/models/impl/PairingsState.h"

#include <stdexcept>

namespace Devices::Solvane::Models::Impl
{

void PairingsState::SendInputPairing(std::uint32_t, bool)
{
    throw std::logic_error("not implemented");
}

void PairingsState::SendBusPairing(std::uint32_t, bool)
{
    throw std::logic_error("not implemented");
}

void PairingsState::ForceUpdate()
{
    m_onInputPairingReport.Raise(0xFFFFFFFFu);
    m_onBusPairingReport.Raise(0xFFFFFFFFu);
}

void PairingsState::Apply(std::uint32_t inputPairs, std::uint32_t busPairs, std::uint32_t inDiff,
                          std::uint32_t busDiff)
{
    if (inDiff != 0)
    {
        m_inPairs.store(inputPairs);
        m_onInputPairingReport.Raise(inDiff);
    }
    if (busDiff != 0)
    {
        m_busPairs.store(busPairs);
        m_onBusPairingReport.Raise(busDiff);
    }
}

void PairingsState::UpdateFromDevice(std::uint16_t inputPairs, std::uint16_t busPairs)
{
    const std::uint32_t inDiff = m_inPairs.load() ^ inputPairs;
    const std::uint32_t busDiff = m_busPairs.load() ^ busPairs;
    if (inDiff == 0 && busDiff == 0)
        return;
    m_ui.Enqueue([this, inputPairs, busPairs, inDiff, busDiff]
                 { Apply(inputPairs, busPairs, inDiff, busDiff); });
}

void PairingsState::DeserialisePreset(std::uint16_t inputPairs, std::uint16_t busPairs)
{
    Apply(inputPairs, busPairs, m_inPairs.load() ^ inputPairs, m_busPairs.load() ^ busPairs);
}

void PairingsState::SerialisePreset(Vt::Device::Models::Impl::BinaryWriter& writer) const
{
    writer.WriteU16(static_cast<std::uint16_t>(m_inPairs.load() & cInMask));
    writer.WriteU16(static_cast<std::uint16_t>(m_busPairs.load() & cBusMask));
}

} // namespace Devices::Solvane::Models::Impl
