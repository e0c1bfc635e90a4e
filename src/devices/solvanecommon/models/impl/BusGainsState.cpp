/*
 * Keeps a byte table of the node levels and shows the current bus's part of it through one
 * controller per input. Device data enters by StoreFromDevice, which only fills the table and
 * tells whether a refresh is due; the page's own changes enter by the UpdateSent methods, which
 * write table and controller together. A change of bus or of input pairing rereads the controllers
 * from the table. The lock covers the table alone and is released before a controller is touched.
 */
#include "devices/solvanecommon/models/impl/BusGainsState.h"

#include "devices/solvanecommon/models/impl/DirectValues.h"

#include <algorithm>

namespace Devices::SolvaneCommon::Models::Impl
{

BusGainsState::BusGainsState(Models::IPairingsState& pairingsState, Models::ICommandSender& commandSender,
                             std::int32_t numInputs, std::int32_t numBuses, std::int32_t maxVolume)
    : DirectGainSender(commandSender, 0), m_busPair(pairingsState), m_pairingsState(pairingsState),
      m_numInputs(numInputs), m_maxVolume(maxVolume),
      m_gains(static_cast<std::size_t>(numInputs) * static_cast<std::size_t>(numBuses), 0),
      m_pairings(
          pairingsState.OnInputPairingReport().Subscribe([this](std::uint32_t) { UpdateControllers(); })),
      m_busChanged(m_busPair.OnChanged().Subscribe([this] { OnBusPairChanged(); }))
{
    for (std::int32_t i = 0; i < numInputs; ++i)
        m_controllers.push_back(std::make_unique<DirectGain>(*this, i));
}

// The strip type is ignored, as the controllers here are all matrix nodes. The controller stays
// owned by this object.
Models::IGainController* BusGainsState::GetController(Vt::Device::Types::StripType, std::int32_t index)
{
    return index >= 0 && index < m_numInputs ? m_controllers[static_cast<std::size_t>(index)].get() : nullptr;
}

void BusGainsState::OnBusPairChanged()
{
    // Must be set before the refresh, which reads its row from here: bus 3 with 16 inputs starts
    // at location 48.
    m_firstLocation = m_busPair.CurrentBus() * m_numInputs;
    UpdateControllers();
}

void BusGainsState::UpdateControllers()
{
    const bool isStereo = m_busPair.IsStereo();
    const std::int32_t f = m_firstLocation;
    const std::int32_t n = m_numInputs;
    std::vector<std::uint8_t> g;
    {
        // Works on a copy, so the lock is not held while the controllers are updated.
        std::lock_guard lock(m_locker);
        g = m_gains;
    }
    // A byte beyond the matrix (a right row past the last bus) reads 0.
    const auto byte = [&](std::int32_t location) -> std::uint8_t
    { return location >= 0 && static_cast<std::size_t>(location) < g.size() ? g[location] : 0; };
    const auto at = [&](std::int32_t i) -> DirectGain&
    { return *m_controllers[static_cast<std::size_t>(i)]; };
    DirectValues::ForEachInputPair(
        n, m_pairingsState.InputPairs(),
        [&](std::int32_t i)
        {
            at(i).StoreVolume(DirectValues::ToVolume(byte(f + i), m_maxVolume));
            // A stereo input pair has its pan in the right input's byte. With 16 inputs, f = 32
            // and i = 4, that is byte 53 on a stereo bus and byte 37 on a mono one.
            at(i).StorePan(DirectValues::ToPan(byte(isStereo ? f + n + i + 1 : f + i + 1)));
        },
        [&](std::int32_t i)
        {
            at(i).StoreVolume(DirectValues::ToVolume(byte(f + i), m_maxVolume));
            // A single input on a mono bus has no pan byte, so its controller keeps the pan it
            // had.
            if (isStereo)
                at(i).StorePan(DirectValues::ToPan(byte(f + n + i)));
        });
}

void BusGainsState::Store(std::size_t location, std::int32_t value)
{
    std::lock_guard lock(m_locker);
    // Drops a location past the table, such as a right row after the last bus. The cast keeps the
    // low 8 bits, so -7 is stored as 0xF9.
    if (location < m_gains.size())
        m_gains[location] = static_cast<std::uint8_t>(value);
}

void BusGainsState::UpdateSentVolume(std::int32_t position, std::int32_t value)
{
    if (position < 0 || position >= m_numInputs)
        return;
    Store(static_cast<std::size_t>(m_firstLocation + position), value);
    m_controllers[static_cast<std::size_t>(position)]->StoreVolume(value);
}

void BusGainsState::UpdateSentPan(std::int32_t position, std::int32_t value)
{
    if (position < 0 || position >= m_numInputs)
        return;
    const bool paired = m_pairingsState.GetInputPairing(static_cast<std::uint32_t>(position) / 2);
    const std::int32_t f = m_firstLocation;
    // Picks the same byte that UpdateControllers reads, or the next refresh would undo the pan.
    // For a single input on a mono bus nothing is stored: the following byte is another input's
    // volume.
    if (m_busPair.IsStereo())
        Store(static_cast<std::size_t>(f + m_numInputs + position + (paired ? 1 : 0)), value);
    else if (paired)
        Store(static_cast<std::size_t>(f + position + 1), value);
    m_controllers[static_cast<std::size_t>(position)]->StorePan(value);
}

bool BusGainsState::StoreFromDevice(std::span<const std::uint8_t> data, std::size_t firstLocation)
{
    const auto [bus, isStereo] = m_busPair.Get();
    std::lock_guard lock(m_locker);
    if (firstLocation >= m_gains.size())
        return false;
    // Cannot wrap, since firstLocation is inside the table here; surplus data is cut off.
    const std::size_t size = std::min(data.size(), m_gains.size() - firstLocation);
    const std::size_t n = static_cast<std::size_t>(m_numInputs);
    const std::size_t shownFrom = static_cast<std::size_t>(bus) * n;
    const std::size_t shownTo = shownFrom + n * (isStereo ? 2 : 1);
    const std::size_t from = std::max(shownFrom, firstLocation);
    const std::size_t to = std::min(shownTo, firstLocation + size);
    // Compares only where the shown rows and the new data overlap, and must do so before the copy
    // overwrites the old bytes. With 16 inputs, stereo bus 2 shows 32 to 63; 40 bytes from
    // location 40 are compared over 40 to 63. Empty data gives no overlap and returns false.
    const bool changed =
        from < to && !std::equal(m_gains.begin() + static_cast<std::ptrdiff_t>(from),
                                 m_gains.begin() + static_cast<std::ptrdiff_t>(to),
                                 data.begin() + static_cast<std::ptrdiff_t>(from - firstLocation));
    std::copy_n(data.begin(), size, m_gains.begin() + static_cast<std::ptrdiff_t>(firstLocation));
    return changed;
}

std::vector<std::uint8_t> BusGainsState::Gains() const
{
    std::lock_guard lock(m_locker);
    return m_gains;
}

} // namespace Devices::SolvaneCommon::Models::Impl
