// Fuzz entry for what a TarnE sends: status payloads (lock flags and meters), Settings reports,
// and preset data through the TarnE preset's selection of parts.
//
// Input: a setup byte (bit 0: a demonstration device), then records of a kind byte, a
//   generation byte, a length byte and the payload. Kind bits 0-1: 0 a status payload, 1 a
//   report of type (kind >> 3) & 7, 2 preset data selected with the generation byte as the
//   selection and (kind >> 3) & 7 as the part count; bit 2: invalidate the status cache first.
// A status payload is the system flags (4 bytes), the report generations (8 bytes) and the
// model's 32 meter bytes.
//
// Invariants: every report event is of a known kind and names pair 0-7 (receive rates) or 0;
// its value is the byte the report holds at that field; a report of the generation already
// taken announces nothing, a report that is not 16 bytes announces nothing and leaves the
// generation; a status announces a receive or transmit lock only when its bits changed or it was
// forced, with the flags it carries, and a forced one announces both; a preset made now has four
// blocks and its own two hold the values last announced; a selection of parts is a run of the
// data's own blocks in order, or the data is refused as invalid.
#include "FuzzCheck.h"
#include "devices/tarne/models/impl/Device.h"
#include "devices/tarne/models/impl/PresetSet.h"
#include "support/MakeIdentity.h"
#include "vt/device/models/InvalidDataError.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace
{

using Devices::TarnE::Models::ReportArgs;
namespace Impl = Devices::TarnE::Models::Impl;
using Op = ReportArgs::Opcode;
using Bytes = std::vector<std::uint8_t>;

// The value a report event must carry: the report's byte (or word) at its field.
std::uint32_t FieldOf(const ReportArgs& e, std::span<const std::uint8_t> r)
{
    switch (e.opcode)
    {
    case Op::InputChoices:
        return static_cast<std::uint32_t>(r[0] | (r[1] << 8));
    case Op::TxClockSource:
        return r[2];
    case Op::DacLevel:
        return r[3];
    case Op::InputSrate:
        return r[4 + e.index];
    case Op::OutputSrate:
        return r[12];
    case Op::InputSelections:
        return r[13];
    }
    return 0xFFFFFFFFu;
}

void CheckReportEvents(const std::vector<ReportArgs>& events, std::span<const std::uint8_t> report)
{
    for (const auto& e : events)
    {
        Fuzz::Check(static_cast<std::uint32_t>(e.opcode) <= 5, "an event is of a known kind");
        Fuzz::Check(e.opcode == Op::InputSrate ? e.index < 8 : e.index == 0,
                    "an event names a pair 0-7 or 0");
        Fuzz::Check(e.value == FieldOf(e, report), "an event carries the report's value");
    }
}

// The blocks of preset data, or none when they do not add up.
std::vector<Bytes> Blocks(std::span<const std::uint8_t> data)
{
    std::vector<Bytes> blocks;
    for (std::size_t at = 0; at < data.size();)
    {
        if (data.size() - at < 4)
            return {};
        const std::size_t end = at + 4 + 4u * static_cast<std::size_t>(data[at + 2] | (data[at + 3] << 8));
        if (end > data.size() || end == at + 4)
            return {};
        blocks.emplace_back(data.begin() + static_cast<long>(at), data.begin() + static_cast<long>(end));
        at = end;
    }
    return blocks;
}

void CheckSelection(std::span<const std::uint8_t> data, std::uint8_t selection, std::int32_t numParts)
{
    const Impl::PresetSet preset("fuzz", Bytes(data.begin(), data.end()));
    try
    {
        const auto selected = preset.GetSelectedParts(selection, numParts);
        if (!selected)
            return;
        const auto blocks = Blocks(data);
        Fuzz::Check(!blocks.empty(), "only whole blocks are selected");
        // The selected bytes are some of the data's blocks, whole and in their order.
        std::size_t at = 0;
        for (const Bytes& block : blocks)
        {
            if (selected->size() - at >= block.size() &&
                std::equal(block.begin(), block.end(), selected->begin() + static_cast<long>(at)))
                at += block.size();
        }
        Fuzz::Check(at == selected->size(), "a selection is a run of the data's own blocks");
    }
    catch (const Vt::Device::Models::InvalidDataError&)
    {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool demo = (data[0] & 1) != 0;
    Impl::Device device(TestSupport::MakeIdentity(Vt::Common::Endpoint(), Vt::Common::Endpoint(),
                                                  Vt::Products::HipType::Bhip, demo));
    auto& state = device.DeviceState();
    auto& receiver = state.StatusReceiver();
    std::vector<ReportArgs> events;
    std::vector<std::uint8_t> rxLocks;
    std::vector<bool> txLocks;
    auto onReport =
        state.FunctionState().OnReport().Subscribe([&](const ReportArgs& e) { events.push_back(e); });
    auto onRx = receiver.OnRxLocks().Subscribe([&](std::uint8_t l) { rxLocks.push_back(l); });
    auto onTx = receiver.OnTxLock().Subscribe([&](bool l) { txLocks.push_back(l); });
    Bytes lastReport(16, 0);
    std::uint32_t lastFlags = 0;
    bool forced = false;

    std::size_t pos = 1;
    while (size - pos >= 3)
    {
        const std::uint8_t kind = data[pos];
        const std::uint8_t generation = data[pos + 1];
        const std::size_t n = std::min<std::size_t>(data[pos + 2], size - pos - 3);
        const std::span<const std::uint8_t> payload(data + pos + 3, n);
        pos += 3 + n;
        if ((kind & 4) != 0)
        {
            receiver.InvalidateCache();
            forced = true;
        }
        events.clear();
        rxLocks.clear();
        txLocks.clear();
        switch (kind & 3)
        {
        case 0:
        {
            receiver.ParsePayload(payload);
            state.CaptureMeters();
            if (payload.size() < 44)
            {
                Fuzz::Check(rxLocks.empty() && txLocks.empty(), "a short status announces nothing");
                break;
            }
            const std::uint32_t flags = static_cast<std::uint32_t>(payload[0] | (payload[1] << 8) |
                                                                   (payload[2] << 16) | (payload[3] << 24));
            const std::uint32_t changed = forced ? 0xFFFFFFFFu : (flags ^ lastFlags);
            Fuzz::Check(rxLocks.size() == ((changed & 0x3FCu) != 0 ? 1u : 0u),
                        "receive locks are announced when their bits changed");
            Fuzz::Check(txLocks.size() == ((changed & 0x400u) != 0 ? 1u : 0u),
                        "the transmit lock is announced when its bit changed");
            for (std::uint8_t locks : rxLocks)
                Fuzz::Check(locks == static_cast<std::uint8_t>(flags >> 2), "receive locks are the status's");
            for (bool locked : txLocks)
                Fuzz::Check(locked == ((flags & 0x400u) != 0), "the transmit lock is the status's");
            lastFlags = flags;
            forced = false;
            break;
        }
        case 1:
        {
            const std::uint8_t type = (kind >> 3) & 7;
            const std::int32_t before = receiver.GetReportGeneration(type);
            state.ParseReport(type, generation, payload);
            if (type != 4)
                break;
            if (before == generation || n != 16)
            {
                Fuzz::Check(events.empty(), "a skipped or refused report announces nothing");
                Fuzz::Check(receiver.GetReportGeneration(4) == before,
                            "a skipped report keeps the generation");
                break;
            }
            CheckReportEvents(events, payload);
            Fuzz::Check(receiver.GetReportGeneration(4) == generation,
                        "a report taken confirms its generation");
            lastReport.assign(payload.begin(), payload.end());
            break;
        }
        case 2:
            CheckSelection(payload, generation, (kind >> 3) & 7);
            break;
        default:
            break;
        }
    }

    // The preset of what the reports left.
    const auto preset = std::dynamic_pointer_cast<Impl::PresetSet>(state.SerialisePreset("fuzz"));
    Fuzz::Check(preset && preset->RawData(), "a preset is a TarnE preset with data");
    const auto blocks = Blocks(*preset->RawData());
    Fuzz::Check(blocks.size() == 4, "a preset holds four blocks");
    Fuzz::Check(blocks[2] == Bytes{2, 0, 1, 0, lastReport[0], lastReport[1], 0, 0},
                "the Inputs block holds the input choices");
    Fuzz::Check(blocks[3] == Bytes{3, 0, 1, 0, lastReport[2], lastReport[3], 0, 0},
                "the Audio block holds the clock source and DAC level");
    CheckSelection(*preset->RawData(), data[0], 3);
    return 0;
}
