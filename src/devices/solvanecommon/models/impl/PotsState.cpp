#include "devices/solvanecommon/models/impl/PotsState.h"

#include "devices/solvanecommon/DeviceDefs.h"

#include <algorithm>

namespace Devices::SolvaneCommon::Models::Impl
{

using Vt::Device::Types::VolPan;

PotsState::PotsState(Models::ICommandSender& commandSender, const std::vector<std::string>& labels,
                     Layout layout)
    : PotSender(commandSender), m_layout(layout), m_shown(labels.size())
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

void PotsState::UpdateFromDevice(std::span<const VolPan> records, bool force)
{
    const std::size_t n = std::min(records.size(), m_shown.size());
    for (std::size_t c = 0; c < n; ++c)
    {
        const VolPan value = InRange(records[c]);
        {
            std::lock_guard lock(m_locker);
            if (!force && m_shown[c] == value)
                continue;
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
    auto& writer = serialiser.StartBlock(m_layout.presetType);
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
    if (data.size() != VolPan::Size * m_shown.size() + m_layout.presetPadding)
        return;
    for (std::size_t c = 0; c < m_shown.size(); ++c)
    {
        const VolPan value = InRange(VolPan::Read(data, VolPan::Size * c));
        {
            std::lock_guard lock(m_locker);
            m_shown[c] = value;
        }
        Store(c + 1, value);
    }
}

} // namespace Devices::SolvaneCommon::Models::Impl
