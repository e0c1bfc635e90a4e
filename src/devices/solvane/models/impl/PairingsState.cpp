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

std::uint32_t PairingsState::InputPairs() const
{
    std::lock_guard lock(m_locker);
    return m_inPairs;
}

std::uint32_t PairingsState::BusPairs() const
{
    std::lock_guard lock(m_locker);
    return m_busPairs;
}

void PairingsState::ForceUpdate()
{
    m_onInputPairingReport.Raise(0xFFFFFFFFu);
    m_onBusPairingReport.Raise(0xFFFFFFFFu);
}

PairingsState::Diff PairingsState::Apply(std::uint32_t inputPairs, std::uint32_t busPairs)
{
    std::lock_guard lock(m_locker);
    const Diff diff{m_inPairs ^ inputPairs, m_busPairs ^ busPairs};
    m_inPairs = inputPairs;
    m_busPairs = busPairs;
    return diff;
}

void PairingsState::Announce(Diff diff) const
{
    if (diff.in != 0)
        m_onInputPairingReport.Raise(diff.in);
    if (diff.bus != 0)
        m_onBusPairingReport.Raise(diff.bus);
}

void PairingsState::UpdateFromDevice(std::uint16_t inputPairs, std::uint16_t busPairs)
{
    // Stored here, so the next report compares with this one even before the UI thread ran.
    const Diff diff = Apply(inputPairs, busPairs);
    if (diff.in != 0 || diff.bus != 0)
        m_ui.Enqueue([this, diff] { Announce(diff); });
}

void PairingsState::DeserialisePreset(std::uint16_t inputPairs, std::uint16_t busPairs)
{
    Announce(Apply(inputPairs, busPairs));
}

void PairingsState::SerialisePreset(Vt::Device::Models::Impl::BinaryWriter& writer) const
{
    writer.WriteU16(static_cast<std::uint16_t>(InputPairs() & cInMask));
    writer.WriteU16(static_cast<std::uint16_t>(BusPairs() & cBusMask));
}

} // namespace Devices::Solvane::Models::Impl
