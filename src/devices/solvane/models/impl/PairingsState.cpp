/*
 * Keeps the stereo pairings as two bit masks, one bit per pair, and tells listeners which pairs
 * changed. Report and preset masks both enter through UpdateFromDevice into the intake, which
 * calls Announce with the old and new masks.
 */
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

PairingsState::PairingsState()
    : m_intake([this](const Masks& before, const Masks& report) { Announce(before, report); })
{
}

std::uint32_t PairingsState::InputPairs() const
{
    return m_intake.DeviceCopy().in;
}

std::uint32_t PairingsState::BusPairs() const
{
    return m_intake.DeviceCopy().bus;
}

// Raises every bit, so listeners treat all pairs as changed; the masks themselves are untouched.
void PairingsState::ForceUpdate()
{
    m_onInputPairingReport.Raise(0xFFFFFFFFu);
    m_onBusPairingReport.Raise(0xFFFFFFFFu);
}

// The events carry the changed pairs, not their new state: 0x0005 followed by 0x0006 raises
// 0x0003, pairs 0 and 1, and a listener reads InputPairs() or BusPairs() for the outcome.
void PairingsState::Announce(const Masks& before, const Masks& report) const
{
    if (const std::uint32_t in = before.in ^ report.in; in != 0)
        m_onInputPairingReport.Raise(in);
    if (const std::uint32_t bus = before.bus ^ report.bus; bus != 0)
        m_onBusPairingReport.Raise(bus);
}

void PairingsState::UpdateFromDevice(std::uint16_t inputPairs, std::uint16_t busPairs)
{
    m_intake.TakeIn({inputPairs, busPairs}, Vt::Device::Models::Impl::ReportIntake<Masks>::When::Changed);
}

void PairingsState::DeserialisePreset(std::uint16_t inputPairs, std::uint16_t busPairs)
{
    UpdateFromDevice(inputPairs, busPairs);
}

void PairingsState::SerialisePreset(Vt::Device::Models::Impl::BinaryWriter& writer) const
{
    writer.WriteU16(static_cast<std::uint16_t>(InputPairs() & cInMask));
    writer.WriteU16(static_cast<std::uint16_t>(BusPairs() & cBusMask));
}

} // namespace Devices::Solvane::Models::Impl
