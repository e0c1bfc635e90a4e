/*
 * Keeps the pots and a table of their latest values in step across three sources: the user's
 * sends, the device's status and a loaded preset. Status records are compared and marked by
 * UpdateFromDevice, then DeliverFromDevice collects the marks and stores them on the pots. Pots
 * are stored to outside the lock, because their event handlers may send and so need the same
 * mutex.
 */
#include "devices/solvanecommon/models/impl/PotsState.h"

#include "devices/solvanecommon/DeviceDefs.h"

#include <algorithm>
#include <utility>

namespace Devices::SolvaneCommon::Models::Impl
{

using Vt::Device::Types::VolPan;

// The pots have one entry more than the table: 3 labels give pots 0 to 3 but rows 0 to 2, so row c
// belongs to pot c + 1.
PotsState::PotsState(Models::ICommandSender& commandSender, const std::vector<std::string>& labels,
                     Layout layout)
    : PotSender(commandSender), m_layout(layout), m_shown(labels.size()), m_due(labels.size(), 0)
{
    m_pots.push_back(std::make_unique<Pot>(*this, 0, Pot::cNoName));
    for (std::size_t i = 1; i <= labels.size(); ++i)
        m_pots.push_back(std::make_unique<Pot>(*this, static_cast<std::int32_t>(i), labels[i - 1]));
    for (const auto& pot : m_pots)
        m_list.push_back(pot.get());
}

VolPan PotsState::InRange(VolPan record) const
{
    record.volume = static_cast<std::uint8_t>(std::clamp<std::int32_t>(record.volume, 0, m_layout.maxVolume));
    record.pan = static_cast<std::int8_t>(
        std::clamp<std::int32_t>(record.pan, DeviceDefs::MinPan, DeviceDefs::MaxPan));
    return record;
}

void PotsState::ForceUpdate()
{
    for (const auto& pot : m_pots)
        pot->ForceUpdate();
}

void PotsState::SendVolume(GainController& pot, std::int32_t volume)
{
    PotSender::SendVolume(pot, volume);
    if (pot.Position() >= 0)
    {
        std::lock_guard lock(m_locker);
        // The row takes what the pot now holds. Were it left old, a device record equal to the old
        // value would count as unchanged and the pot would keep the sent one.
        m_shown.at(static_cast<std::size_t>(pot.Position())).volume = static_cast<std::uint8_t>(pot.Volume());
    }
}

void PotsState::SendPan(GainController& pot, std::int32_t pan)
{
    PotSender::SendPan(pot, pan);
    if (pot.Position() >= 0)
    {
        std::lock_guard lock(m_locker);
        m_shown.at(static_cast<std::size_t>(pot.Position())).pan = static_cast<std::int8_t>(pot.Pan());
    }
}

bool PotsState::UpdateFromDevice(std::span<const VolPan> records, bool force)
{
    bool marked = false;
    std::lock_guard lock(m_locker);
    // Records beyond the last pot are ignored, and pots without a record keep their values.
    const std::size_t n = std::min(records.size(), m_shown.size());
    for (std::size_t c = 0; c < n; ++c)
    {
        // Limited before the comparison: with a maximum of 100, a device repeating 120 is kept as
        // 100 once and then counts as unchanged.
        const VolPan value = InRange(records[c]);
        // Skipping leaves an earlier mark in place, and its row already holds the value to
        // deliver.
        if (!force && m_shown[c] == value)
            continue;
        m_shown[c] = value;
        m_due[c] = 1;
        marked = true;
    }
    return marked;
}

void PotsState::DeliverFromDevice()
{
    std::vector<std::pair<std::size_t, VolPan>> due;
    {
        std::lock_guard lock(m_locker);
        for (std::size_t c = 0; c < m_shown.size(); ++c)
        {
            // Taking the mark and copying the row under one lock means a later record marks the
            // pot anew. A pot that went 10, 20, 30 since the last call is stored once, with 30.
            if (std::exchange(m_due[c], 0) != 0)
                due.emplace_back(c, m_shown[c]);
        }
    }
    for (const auto& [c, value] : due)
        Store(c + 1, value);
}

void PotsState::Store(std::size_t i, VolPan value)
{
    auto& pot = *m_pots[i];
    pot.StoreVolume(value.volume);
    pot.StorePan(value.pan);
}

void PotsState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    auto& writer = serialiser.StartBlock(m_layout.presetType);
    // Starts at 1 because entry 0 is no pot and has no place in the block.
    for (std::size_t i = 1; i < m_pots.size(); ++i)
    {
        writer.WriteU8(static_cast<std::uint8_t>(m_pots[i]->Volume()));
        writer.WriteI8(static_cast<std::int8_t>(m_pots[i]->Pan()));
    }
    for (std::size_t i = 0; i < m_layout.presetPadding; ++i)
        writer.WriteU8(0);
    serialiser.EndBlock();
}

void PotsState::DeserialisePreset(std::span<const std::uint8_t> data)
{
    // Checked before anything is read, so a block of the wrong size changes no pot at all.
    if (data.size() != VolPan::Size * m_shown.size() + m_layout.presetPadding)
        return;
    for (std::size_t c = 0; c < m_shown.size(); ++c)
    {
        const VolPan value = InRange(VolPan::Read(data, VolPan::Size * c));
        {
            std::lock_guard lock(m_locker);
            // Marks stay as they are: a pot still due is then delivered with this preset value,
            // not the earlier device one.
            m_shown[c] = value;
        }
        Store(c + 1, value);
    }
}

} // namespace Devices::SolvaneCommon::Models::Impl
