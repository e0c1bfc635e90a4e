#pragma once
// A word of bit fields (one or two bits per pair or channel) as the receive thread keeps it for
// the UI thread: Take stores the newest word and marks field i when it differs from the stored
// one, or when its bits are in the force mask (true when it marked any); Announce gives the events of the
// marked fields with their latest values and clears the marks. The owner guards both with its lock.
#include "devices/tarnd/models/ReportArgs.h"

#include <cstdint>
#include <vector>

namespace Devices::TarnD::Models::Impl
{

template <typename TWord> class BitFields
{
public:
    BitFields(std::uint32_t fieldBits, ReportArgs::Opcode opcode) : m_fieldBits(fieldBits), m_opcode(opcode)
    {
    }

    bool Take(TWord value, TWord forceMask)
    {
        const auto marked = static_cast<TWord>((m_latest ^ value) | forceMask);
        m_due = static_cast<TWord>(m_due | marked);
        m_latest = value;
        return marked != 0;
    }

    void Announce(std::vector<ReportArgs>& events)
    {
        const std::uint32_t fieldMask = (1u << m_fieldBits) - 1u;
        std::uint32_t due = m_due;
        std::uint32_t word = m_latest;
        m_due = 0;
        for (std::uint32_t i = 0; due != 0; ++i, due >>= m_fieldBits, word >>= m_fieldBits)
        {
            if ((due & fieldMask) != 0)
                events.push_back(
                    {m_opcode, static_cast<std::uint8_t>(i), static_cast<std::uint16_t>(word & fieldMask)});
        }
    }

private:
    const std::uint32_t m_fieldBits;
    const ReportArgs::Opcode m_opcode;
    TWord m_latest = 0;
    TWord m_due = 0;
};

} // namespace Devices::TarnD::Models::Impl
