#include "devices/tarninputs/models/impl/StatusReceiver.h"

#include "vt/lib/ByteOrder.h"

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

    for (std::uint32_t c = 0; c < n; ++c)
    {
        const std::uint8_t gain = block[m_layout.gainsOffset + c];
        if (gain == m_gains[c] && !force)
            continue;
        m_gains[c] = gain;
        ReportStatusChanged(StatusArgs::Opcode::AnalogueGainIndex, c, gain);
    }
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
