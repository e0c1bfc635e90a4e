/*
 * Keeps the stereo pair masks and announces changes as masks of the pairs concerned, not as new
 * values; listeners read the state through the getters. Device reports pass through the intake to
 * TakeOver, while the send methods change the copy directly, raise the event and then send the
 * command.
 */
#include "devices/orvik/models/impl/PairingsState.h"

#include "devices/orvik/models/PresetType.h"
#include "vt/lib/ByteOrder.h"

namespace Devices::Orvik::Models::Impl
{

using Vt::Device::Types::ChannelPairing;
using Vt::Lib::ByteOrder;

PairingsState::PairingsState(SolvaneCommon::Models::ICommandSender& commandSender)
    : m_commandSender(commandSender),
      m_intake([this](const Masks&, const Masks& report) { TakeOver(report); })
{
}

std::uint32_t PairingsState::InputPairs() const
{
    std::lock_guard lock(m_locker);
    return m_cachedData.inPairs;
}

std::uint32_t PairingsState::BusPairs() const
{
    std::lock_guard lock(m_locker);
    return m_cachedData.busPairs;
}

bool PairingsState::OnReportReceived(std::span<const std::uint8_t> data)
{
    if (data.size() != cSize)
        return false;
    // Masking before the intake keeps the ignored bits out of both its comparison and the UI copy,
    // so they can never show up as a changed pair.
    m_intake.TakeIn({ByteOrder::LoadLe<std::uint32_t>(data, 0) & cInMask,
                     ByteOrder::LoadLe<std::uint32_t>(data, 4) & cMixMask});
    return true;
}

void PairingsState::TakeOver(const Masks& report)
{
    std::uint32_t inDiff = 0;
    std::uint32_t busDiff = 0;
    {
        std::lock_guard lock(m_locker);
        // The XOR leaves a bit for each pair that differs: 0101 held and 0110 reported give 0011,
        // so pairs 0 and 1 are announced.
        inDiff = m_cachedData.inPairs ^ report.inPairs;
        busDiff = m_cachedData.busPairs ^ report.busPairs;
        m_cachedData = report;
    }
    // Raised after the lock is released, since a handler calling InputPairs or BusPairs would
    // otherwise lock the same non-recursive mutex again. Both masks are already stored when the
    // first event goes out.
    if (inDiff != 0)
        m_onInputPairingReport.Raise(inDiff);
    if (busDiff != 0)
        m_onBusPairingReport.Raise(busDiff);
}

void PairingsState::SendInputPairing(std::uint32_t pair, bool isStereo)
{
    // The bound also keeps the shifts below within 32 bits and the copy within its 24 pairs.
    if (pair >= cNumInPairs)
        return;
    {
        std::lock_guard lock(m_locker);
        m_cachedData.inPairs =
            isStereo ? (m_cachedData.inPairs | (1u << pair)) : (m_cachedData.inPairs & ~(1u << pair));
    }
    // Raised even when the pair already had this setting. Pair 5 is announced as 0x20.
    m_onInputPairingReport.Raise(1u << pair);
    m_commandSender.SendInputPairing(static_cast<std::int32_t>(pair),
                                     isStereo ? ChannelPairing::Stereo : ChannelPairing::Mono);
}

void PairingsState::SendBusPairing(std::uint32_t pair, bool isStereo)
{
    if (pair >= cNumMixPairs)
        return;
    {
        std::lock_guard lock(m_locker);
        m_cachedData.busPairs =
            isStereo ? (m_cachedData.busPairs | (1u << pair)) : (m_cachedData.busPairs & ~(1u << pair));
    }
    m_onBusPairingReport.Raise(1u << pair);
    m_commandSender.SendBusPairing(static_cast<std::int32_t>(pair),
                                   isStereo ? ChannelPairing::Stereo : ChannelPairing::Mono);
}

void PairingsState::ForceUpdate()
{
    // Marks every pair as changed; bits 24 to 31 are set too, unlike in a device report, so a
    // handler must not take them for real pairs.
    m_onInputPairingReport.Raise(0xFFFFFFFFu);
    m_onBusPairingReport.Raise(0xFFFFFFFFu);
}

void PairingsState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    auto& writer = serialiser.StartBlock(ToByte(SolvaneCommon::Models::SettingsType::ChannelPairings));
    writer.WriteU32(InputPairs());
    writer.WriteU32(BusPairs());
    serialiser.EndBlock();
}

} // namespace Devices::Orvik::Models::Impl
