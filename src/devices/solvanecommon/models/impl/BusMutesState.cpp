/*
 * Keeps one word of mute bits per bus and shows the current bus's word as lamps, one controller
 * per input. A lamp is the inverse of its bit: lit means not muted. StoreFromDevice takes in the
 * device's words and reports whether the lamps need a refresh, while UpdateSentMute changes a
 * single bit and its lamp at once. A change of bus or input pairing redraws from the stored words.
 */
#include "devices/solvanecommon/models/impl/BusMutesState.h"

#include "devices/solvanecommon/models/impl/DirectValues.h"

#include <algorithm>

namespace Devices::SolvaneCommon::Models::Impl
{

BusMutesState::BusMutesState(Models::IPairingsState& pairingsState, Models::ICommandSender& commandSender,
                             std::int32_t numInputs, std::int32_t numBuses)
    : DirectMuteSender(commandSender, 0), m_busPair(pairingsState), m_pairingsState(pairingsState),
      m_numInputs(numInputs), m_mutes(static_cast<std::size_t>(numBuses), 0),
      m_pairings(
          pairingsState.OnInputPairingReport().Subscribe([this](std::uint32_t) { UpdateControllers(); })),
      m_busChanged(m_busPair.OnChanged().Subscribe([this] { OnBusPairChanged(); }))
{
    for (std::int32_t i = 0; i < numInputs; ++i)
    {
        m_controllers.push_back(std::make_unique<DirectMute>(*this, i));
        // Matches the table, which starts with every bit clear, that is, unmuted.
        m_controllers.back()->StoreLedLit(true);
    }
}

Models::IMuteController* BusMutesState::GetController(Vt::Device::Types::StripType, std::int32_t index)
{
    return index >= 0 && index < m_numInputs ? m_controllers[static_cast<std::size_t>(index)].get() : nullptr;
}

void BusMutesState::OnBusPairChanged()
{
    // The row's first node location, 48 for bus 3 with 16 inputs; the lamps go by the bus's word
    // instead.
    m_firstLocation = m_busPair.CurrentBus() * m_numInputs;
    UpdateControllers();
}

void BusMutesState::UpdateControllers()
{
    const auto bus = static_cast<std::size_t>(m_busPair.CurrentBus());
    // Stays 0 for a bus without a word, which lights the lamps.
    std::uint64_t word = 0;
    {
        std::lock_guard lock(m_locker);
        if (bus < m_mutes.size())
            word = m_mutes[bus];
    }
    // Word 5 (binary 101) darkens inputs 0 and 2 and lights input 1. The % 64 keeps the shift
    // within the word.
    const auto single = [&](std::int32_t i)
    { m_controllers[static_cast<std::size_t>(i)]->StoreLedLit(((word >> (i % 64)) & 1u) == 0); };
    DirectValues::ForEachInputPair(m_numInputs, m_pairingsState.InputPairs(), single, single);
}

void BusMutesState::UpdateSentMute(std::int32_t position, std::int32_t value)
{
    if (position < 0 || position >= m_numInputs)
        return;
    const auto bus = static_cast<std::size_t>(m_busPair.CurrentBus());
    {
        std::lock_guard lock(m_locker);
        if (bus < m_mutes.size())
        {
            // The 64-bit 1 is needed for positions from 32 up. Position 5 with value 1 sets bit 32
            // and turns the lamp off; value 0 clears it again.
            const std::uint64_t bit = std::uint64_t{1} << (position % 64);
            m_mutes[bus] = value == 0 ? (m_mutes[bus] & ~bit) : (m_mutes[bus] | bit);
        }
    }
    m_controllers[static_cast<std::size_t>(position)]->StoreLedLit(value == 0);
}

bool BusMutesState::StoreFromDevice(std::span<const std::uint64_t> words, std::size_t firstBus)
{
    const auto bus = static_cast<std::size_t>(m_busPair.CurrentBus());
    std::lock_guard lock(m_locker);
    if (firstBus >= m_mutes.size())
        return false;
    const std::size_t size = std::min(words.size(), m_mutes.size() - firstBus);
    // Compared before the copy replaces the old word. The range tests come first so that bus -
    // firstBus cannot wrap: with firstBus 4, three words and bus 5, words[1] is compared.
    const bool changed = bus >= firstBus && bus < firstBus + size && m_mutes[bus] != words[bus - firstBus];
    std::copy_n(words.begin(), size, m_mutes.begin() + static_cast<std::ptrdiff_t>(firstBus));
    return changed;
}

std::vector<std::uint64_t> BusMutesState::Words() const
{
    std::lock_guard lock(m_locker);
    return m_mutes;
}

} // namespace Devices::SolvaneCommon::Models::Impl
