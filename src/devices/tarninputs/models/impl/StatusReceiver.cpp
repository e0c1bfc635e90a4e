#include "devices/tarninputs/models/impl/StatusReceiver.h"

#include "vt/lib/ByteOrder.h"

#include <algorithm>
#include <stdexcept>

namespace Devices::TarnInputs::Models::Impl
{

using Vt::Lib::ByteOrder;

StatusReceiver::StatusReceiver(const InputUnitLayout& layout)
    : Vt::Device::Models::Impl::StatusReceiver(static_cast<std::int32_t>(layout.statusSize), 0),
      m_layout(layout), m_meterPeaks(layout.numChannels), m_gains(layout.numChannels, 0)
{
    const auto fits = [&](std::uint32_t offset, std::uint32_t size)
    { return offset + size <= layout.statusSize; };
    if (!fits(layout.metersOffset, layout.numChannels) || !fits(layout.gainsOffset, layout.numChannels) ||
        !fits(layout.inputModesOffset, 4))
        throw std::invalid_argument("layout");
}

void StatusReceiver::Parse(std::span<const std::uint8_t> block, bool force)
{
    const std::uint32_t n = m_layout.numChannels;
    m_meterPeaks.Update(block.subspan(m_layout.metersOffset, n));

    const std::uint32_t modes =
        ByteOrder::LoadLe<std::uint32_t>(block, m_layout.inputModesOffset) & m_layout.inputModeMask;
    if (modes != m_inputModes.load() || force)
    {
        const std::uint32_t mask = force ? m_layout.inputModeMask : 0;
        Ui().Invoke([this, modes, mask]
                    { ProcessBitFields(modes, StatusArgs::Opcode::AnalogueInputMode, mask); });
    }

    UpdateGains(block.subspan(m_layout.gainsOffset, n), force);
}

void StatusReceiver::UpdateGains(std::span<const std::uint8_t> gains, bool force)
{
    std::vector<std::pair<std::uint32_t, std::uint8_t>> changed;
    {
        std::lock_guard lock(m_gainsLock);
        for (std::uint32_t c = 0; c < m_layout.numChannels; ++c)
        {
            if (gains[c] == m_gains[c] && !force)
                continue;
            m_gains[c] = gains[c];
            changed.emplace_back(c, gains[c]);
        }
    }
    // Announced outside the lock: on the UI thread the handlers run at once.
    for (const auto& [channel, gain] : changed)
        ReportStatusChanged(StatusArgs::Opcode::AnalogueGainIndex, channel, gain);
}

std::vector<std::uint8_t> StatusReceiver::InputSettings() const
{
    std::vector<std::uint8_t> settings(InputSettingsSize(), 0);
    {
        std::lock_guard lock(m_gainsLock);
        std::copy(m_gains.begin(), m_gains.end(), settings.begin());
    }
    ByteOrder::StoreLe<std::uint32_t>(settings, settings.size() - 4, m_inputModes.load());
    return settings;
}

void StatusReceiver::ApplyInputSettings(std::span<const std::uint8_t> settings)
{
    if (settings.size() < InputSettingsSize())
        return;
    const std::uint32_t modes =
        ByteOrder::LoadLe<std::uint32_t>(settings, InputSettingsSize() - 4) & m_layout.inputModeMask;
    ProcessBitFields(modes, StatusArgs::Opcode::AnalogueInputMode, 0);
    UpdateGains(settings.first(m_layout.numChannels), false);
}

void StatusReceiver::ProcessBitFields(std::uint32_t newWord, StatusArgs::Opcode opcode, std::uint32_t mask)
{
    // Two bits per channel; sixteen bits hold the eight channels of the largest unit.
    std::uint32_t changed = ((m_inputModes.load() ^ newWord) | mask) & 0xFFFFu;
    m_inputModes.store(newWord);
    std::uint32_t word = newWord;
    for (std::uint32_t c = 0; changed != 0; ++c, changed >>= 2, word >>= 2)
    {
        if ((changed & 3u) != 0)
            m_onChannelStatus.Raise(StatusArgs{opcode, c, word & 3u});
    }
}

void StatusReceiver::ReportStatusChanged(StatusArgs::Opcode opcode, std::uint32_t index, std::uint32_t value)
{
    Ui().Invoke([this, args = StatusArgs{opcode, index, value}] { m_onChannelStatus.Raise(args); });
}

} // namespace Devices::TarnInputs::Models::Impl
