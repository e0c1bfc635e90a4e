/*
 * A bus selection and a pairing report end in the same step under the lock: the pair's stereo flag
 * is read afresh and, if set, the bus moves to the even one. Bus and flag so change together, and
 * Get returns them as one snapshot.
 */
#include "devices/solvanecommon/models/impl/BusPair.h"

namespace Devices::SolvaneCommon::Models::Impl
{

BusPair::BusPair(Models::IPairingsState& pairingsState)
    : m_pairingsState(pairingsState), m_isStereo(pairingsState.GetBusPairing(0)),
      m_pairings(pairingsState.OnBusPairingReport().Subscribe([this](std::uint32_t mask)
                                                              { OnBusPairingReport(mask); }))
{
}

BusPair::Current BusPair::Get() const
{
    std::lock_guard lock(m_locker);
    return {m_currentBus, m_isStereo};
}

void BusPair::SetCurrentBus(std::int32_t bus)
{
    bool changed = false;
    {
        std::lock_guard lock(m_locker);
        changed = bus != m_currentBus;
        m_currentBus = bus;
        const auto pair = static_cast<std::uint32_t>(bus) / 2;
        m_isStereo = m_pairingsState.GetBusPairing(pair);
        // With bus 5 the pair is 2, so a stereo pair stores bus 4.
        if (m_isStereo)
            m_currentBus = static_cast<std::int32_t>(2 * pair);
    }
    if (changed)
        m_onChanged.Raise();
}

void BusPair::OnBusPairingReport(std::uint32_t mask)
{
    {
        std::lock_guard lock(m_locker);
        const auto pair = static_cast<std::uint32_t>(m_currentBus) / 2;
        // Bit p of the mask is pair p: for bus 5, mask 0x4 goes on and mask 0x3 returns without an
        // event.
        if (((mask >> (pair % 32)) & 1u) == 0)
            return;
        m_isStereo = m_pairingsState.GetBusPairing(pair);
        if (m_isStereo)
            m_currentBus = static_cast<std::int32_t>(2 * pair);
    }
    m_onChanged.Raise();
}

} // namespace Devices::SolvaneCommon::Models::Impl
