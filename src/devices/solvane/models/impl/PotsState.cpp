/*
 * Keeps pot levels in step between device, user and presets. A status record is brought into
 * range, compared with m_shown under the lock and, if it differs or force is set, queued for Store
 * on the UI thread. User turns and presets write m_shown as well, so the next status is compared
 * with what they left. The lock covers m_shown alone; pots are stored to outside it.
 */
#include "devices/solvane/models/impl/PotsState.h"

#include "devices/solvane/DeviceDefs.h"
#include "devices/solvane/models/PresetType.h"

#include <algorithm>

namespace Devices::Solvane::Models::Impl
{

using Vt::Device::Types::VolPan;

namespace
{

// 27 pots of two bytes make 54, and the closing u16 brings the block to 56, a whole number of
// 4-byte words.
constexpr std::size_t cBlockSize = 2 * PotsState::cNumPots + 2;

} // namespace

PotsState::PotsState(SolvaneCommon::Models::ICommandSender& commandSender) : PotSender(commandSender)
{
    m_pots.push_back(std::make_unique<Pot>(*this, 0, Pot::cNoName));
    // The label table has no entry for "None", so pot 1 takes label 0.
    for (std::size_t i = 1; i <= cNumPots; ++i)
        m_pots.push_back(std::make_unique<Pot>(*this, static_cast<std::int32_t>(i),
                                               DeviceDefs::MixControlIndexToLabel()[i - 1]));
    for (const auto& pot : m_pots)
        m_list.push_back(pot.get());
}

VolPan PotsState::InRange(VolPan record)
{
    // A volume of 40 becomes 29, for instance, and a pan of -9 becomes -7.
    record.volume = static_cast<std::uint8_t>(
        std::clamp<std::int32_t>(record.volume, DeviceDefs::MinVolume, DeviceDefs::MaxVolume));
    record.pan = static_cast<std::int8_t>(
        std::clamp<std::int32_t>(record.pan, DeviceDefs::MinPan, DeviceDefs::MaxPan));
    return record;
}

void PotsState::ForceUpdate()
{
    for (const auto& pot : m_pots)
        pot->ForceUpdate();
}

void PotsState::SendVolume(SolvaneCommon::Models::Impl::GainController& pot, std::int32_t volume)
{
    PotSender::SendVolume(pot, volume);
    // A negative position has no slot in m_shown. The value is read back from the pot, so the slot
    // holds what the pot kept rather than what was asked for.
    if (pot.Position() >= 0)
    {
        std::lock_guard lock(m_locker);
        m_shown.at(static_cast<std::size_t>(pot.Position())).volume = static_cast<std::uint8_t>(pot.Volume());
    }
}

void PotsState::SendPan(SolvaneCommon::Models::Impl::GainController& pot, std::int32_t pan)
{
    PotSender::SendPan(pot, pan);
    if (pot.Position() >= 0)
    {
        std::lock_guard lock(m_locker);
        m_shown.at(static_cast<std::size_t>(pot.Position())).pan = static_cast<std::int8_t>(pot.Pan());
    }
}

void PotsState::UpdateFromDevice(std::span<const VolPan> records, bool force)
{
    const std::size_t n = std::min(records.size(), cNumPots);
    for (std::size_t c = 0; c < n; ++c)
    {
        const VolPan value = InRange(records[c]);
        {
            std::lock_guard lock(m_locker);
            if (!force && m_shown[c] == value)
                continue;
            // Set before the work runs, so a repeat of the same status queues nothing more.
            m_shown[c] = value;
        }
        m_ui.Enqueue([this, c, value] { Store(c + 1, value); });
    }
}

void PotsState::Store(std::size_t i, VolPan value)
{
    auto& pot = *m_pots[i];
    pot.StoreVolume(value.volume);
    pot.StorePan(value.pan);
}

void PotsState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    auto& writer = serialiser.StartBlock(static_cast<std::uint8_t>(PresetType::Volumes));
    for (std::size_t i = 1; i <= cNumPots; ++i)
    {
        writer.WriteU8(static_cast<std::uint8_t>(m_pots[i]->Volume()));
        writer.WriteI8(static_cast<std::int8_t>(m_pots[i]->Pan()));
    }
    writer.WriteU16(0);
    serialiser.EndBlock();
}

void PotsState::DeserialisePreset(std::span<const std::uint8_t> data)
{
    if (data.size() != cBlockSize)
        return;
    for (std::size_t c = 0; c < cNumPots; ++c)
    {
        const VolPan value = InRange(VolPan::Read(data, 2 * c));
        {
            std::lock_guard lock(m_locker);
            // The slot is written before the pot, so a status still carrying the old level differs
            // from it and is queued.
            m_shown[c] = value;
        }
        Store(c + 1, value);
    }
}

} // namespace Devices::Solvane::Models::Impl
