// Fuzz entry for the input units' status receivers (TarnA, TarnB, TarnC and the TarnC of old
// firmware), fed status payloads as a device sends them.
//
// Input: a selector byte (mod 4: TarnA, TarnB, TarnC, legacy TarnC), then records of
//   a flags byte (bit 0: invalidate the cache first), a length byte, the payload.
// A payload is the system flags (4 bytes), the generations of the framework's four report types,
// then the model's block. Every channel event names a channel of the unit and tells the mode or
// gain the block holds; a status after an invalidated cache announces every channel's gain, and a
// status that repeats the last one announces nothing.
#include "FuzzCheck.h"
#include "devices/tarna/DeviceDefs.h"
#include "devices/tarnb/DeviceDefs.h"
#include "devices/tarnc/DeviceDefs.h"
#include "devices/tarnc/models/impl/legacy/StatusReceiver.h"
#include "devices/tarninputs/models/impl/StatusReceiver.h"
#include "vt/device/models/protocol/raw/Status.h"
#include "vt/lib/ByteOrder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{

using Devices::TarnInputs::Models::InputUnitLayout;
using Devices::TarnInputs::Models::StatusArgs;
using Receiver = Devices::TarnInputs::Models::Impl::StatusReceiver;

// The model's block starts behind the flags and the table of the four report generations.
constexpr std::size_t cBlockOffset = Vt::Device::Models::Protocol::Raw::Status::Size +
                                     Vt::Device::Models::Protocol::Raw::Status::NumReportTypes;

std::unique_ptr<Receiver> Make(std::uint8_t selector, InputUnitLayout& layout)
{
    switch (selector % 4)
    {
    case 0:
        layout = Devices::TarnA::DeviceDefs::Layout;
        return std::make_unique<Receiver>(layout);
    case 1:
        layout = Devices::TarnB::DeviceDefs::Layout;
        return std::make_unique<Receiver>(layout);
    case 2:
        layout = Devices::TarnC::DeviceDefs::Layout;
        return std::make_unique<Receiver>(layout);
    default:
        layout = Devices::TarnC::DeviceDefs::Layout;
        return std::make_unique<Devices::TarnC::Models::Impl::Legacy::StatusReceiver>();
    }
}

void CheckEvents(const std::vector<StatusArgs>& events, std::span<const std::uint8_t> block,
                 const InputUnitLayout& layout)
{
    const std::uint32_t modes =
        Vt::Lib::ByteOrder::LoadLe<std::uint32_t>(block, layout.inputModesOffset) & layout.inputModeMask;
    for (const auto& e : events)
    {
        Fuzz::Check(e.index < layout.numChannels, "an event names a channel of the unit");
        if (e.opcode == StatusArgs::Opcode::AnalogueInputMode)
            Fuzz::Check(e.value == ((modes >> (2 * e.index)) & 3u), "a mode event tells the block's mode");
        else
            Fuzz::Check(e.value == block[layout.gainsOffset + e.index],
                        "a gain event tells the block's gain");
    }
}

std::size_t Gains(const std::vector<StatusArgs>& events)
{
    return static_cast<std::size_t>(
        std::count_if(events.begin(), events.end(),
                      [](const StatusArgs& e) { return e.opcode == StatusArgs::Opcode::AnalogueGainIndex; }));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    InputUnitLayout layout;
    auto receiver = Make(data[0], layout);
    std::vector<StatusArgs> events;
    auto subscription =
        receiver->OnChannelStatus().Subscribe([&](const StatusArgs& e) { events.push_back(e); });

    std::vector<std::uint8_t> peaks(layout.numChannels);
    std::vector<std::uint8_t> last;
    bool forced = false;
    std::size_t pos = 1;
    while (size - pos >= 2)
    {
        const std::uint8_t flags = data[pos];
        const std::size_t n = std::min<std::size_t>(data[pos + 1], size - pos - 2);
        const std::span<const std::uint8_t> payload(data + pos + 2, n);
        pos += 2 + n;
        if ((flags & 1) != 0)
        {
            receiver->InvalidateCache();
            forced = true;
        }
        events.clear();
        receiver->ParsePayload(payload);
        receiver->GetMeterPeaks(peaks);
        if (payload.size() < cBlockOffset + layout.statusSize)
        {
            Fuzz::Check(events.empty(), "a short status announces nothing");
            continue;
        }
        const auto block = payload.subspan(cBlockOffset, layout.statusSize);
        CheckEvents(events, block, layout);
        if (forced)
            Fuzz::Check(Gains(events) == layout.numChannels,
                        "a status after an invalidated cache tells every gain");
        else if (std::equal(payload.begin(), payload.end(), last.begin(), last.end()))
            Fuzz::Check(events.empty(), "a status that repeats the last one announces nothing");
        forced = false;
        last.assign(payload.begin(), payload.end());
    }
    return 0;
}
