/*
 * Splits status handling in two: Parse stores the newest modes and gains and marks which are due,
 * and DeliverStatus later turns the marks into events. Values and marks are shared under m_locker,
 * and changes that arrive before a delivery merge into one event with the latest value.
 */
#include "devices/tarninputs/models/impl/StatusReceiver.h"

#include "vt/lib/ByteOrder.h"

#include <stdexcept>
#include <utility>

namespace Devices::TarnInputs::Models::Impl
{

using Vt::Lib::ByteOrder;

StatusReceiver::StatusReceiver(const InputUnitLayout& layout)
    : Vt::Device::Models::Impl::StatusReceiver(static_cast<std::int32_t>(layout.statusSize), 0),
      m_layout(layout), m_meterPeaks(layout.numChannels), m_gains(layout.numChannels, 0),
      m_gainsDue(layout.numChannels, 0)
{
    // Parse slices the block by these offsets without checks of its own, so a layout that does not
    // fit is refused here.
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

    // Two bits per channel; sixteen bits hold the eight channels of the largest unit.
    const std::uint32_t modes =
        ByteOrder::LoadLe<std::uint32_t>(block, m_layout.inputModesOffset) & m_layout.inputModeMask & 0xFFFFu;
    bool marked = false;
    {
        std::lock_guard lock(m_locker);
        // XOR leaves bits only where a mode differs: 0x5 to 0x9 gives 0xC, so channel 1 alone is
        // due. A forced update marks every channel in the mask.
        const std::uint32_t modesChanged =
            (m_inputModes ^ modes) | (force ? m_layout.inputModeMask & 0xFFFFu : 0u);
        // OR keeps marks not yet delivered, even if a mode has since gone back.
        m_inputModesDue |= modesChanged;
        m_inputModes = modes;
        marked = modesChanged != 0;
        for (std::uint32_t c = 0; c < n; ++c)
        {
            const std::uint8_t gain = block[m_layout.gainsOffset + c];
            if (gain == m_gains[c] && !force)
                continue;
            m_gains[c] = gain;
            m_gainsDue[c] = 1;
            marked = true;
        }
    }
    if (marked)
        RequestHandOver();
}

void StatusReceiver::DeliverStatus()
{
    std::vector<StatusArgs> events;
    {
        std::lock_guard lock(m_locker);
        std::uint32_t due = std::exchange(m_inputModesDue, 0);
        std::uint32_t word = m_inputModes;
        // Both words shift in step, so their low two bits belong to channel c.
        for (std::uint32_t c = 0; due != 0; ++c, due >>= 2, word >>= 2)
        {
            if ((due & 3u) != 0)
                events.push_back({StatusArgs::Opcode::AnalogueInputMode, c, word & 3u});
        }
        for (std::uint32_t c = 0; c < m_gains.size(); ++c)
        {
            if (std::exchange(m_gainsDue[c], 0) != 0)
                events.push_back({StatusArgs::Opcode::AnalogueGainIndex, c, m_gains[c]});
        }
    }
    // Raised after the lock is released, so a slow handler does not hold up Parse.
    for (const auto& e : events)
        m_onChannelStatus.Raise(e);
}

} // namespace Devices::TarnInputs::Models::Impl
