#pragma once
// The change events of a word of bit fields (one or two bits per pair or channel): field i is
// announced when it differs from the stored word, or when its bits are in the force mask. The
// stored word becomes the new one.
#include "devices/tarnd/models/ReportArgs.h"
#include "vt/device/models/impl/UiInvoker.h"
#include "vt/lib/Event.h"

#include <cstdint>
#include <vector>

namespace Devices::TarnD::Models::Impl
{

template <typename TWord>
void ProcessBitFields(TWord& stored, TWord value, TWord forceMask, std::uint32_t fieldBits,
                      ReportArgs::Opcode opcode, std::vector<ReportArgs>& events)
{
    const std::uint32_t fieldMask = (1u << fieldBits) - 1u;
    std::uint32_t difference = static_cast<TWord>((stored ^ value) | forceMask);
    std::uint32_t word = value;
    stored = value;
    for (std::uint32_t i = 0; difference != 0; ++i, difference >>= fieldBits, word >>= fieldBits)
    {
        if ((difference & fieldMask) != 0)
            events.push_back(
                {opcode, static_cast<std::uint8_t>(i), static_cast<std::uint16_t>(word & fieldMask)});
    }
}

// Raises the events of one status on the UI thread, unless their receiver (the owner of ui and
// event) is gone by then. They are copies: the UI thread reads nothing the receive thread writes.
inline void RaiseOnUi(const Vt::Device::Models::Impl::UiInvoker& ui, const Vt::Lib::Event<ReportArgs>& event,
                      std::vector<ReportArgs> events)
{
    if (events.empty())
        return;
    ui.Invoke(
        [&event, events = std::move(events)]
        {
            for (const auto& e : events)
                event.Raise(e);
        });
}

} // namespace Devices::TarnD::Models::Impl
