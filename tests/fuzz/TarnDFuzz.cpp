// Fuzz entry for what a TarnD sends: status payloads of current and old firmware, the IoBoard
// and MicInBoard reports, and preset data with the input choices and input settings parts.
//
// Input: a selector byte (bit 0: old firmware, bit 1: a demonstration device, which applies
//   presets itself), then records of a kind byte, a generation byte, a length byte and the
//   payload. Kind bits 0-1: 0 a status payload, 1 a report of type (kind >> 3) & 7, 2 preset
//   data; bit 2: invalidate the cache first.
// A status payload is the system flags (4 bytes), the report generations (8 bytes for current
// firmware, 4 for old) and the model's block (36 or 60 bytes).
//
// Invariants: every event names a channel (0-15) or pair (0-7) of the device and a value its
// field can hold; a current device announces a mode of 1 to 3 and no gain beyond the range of
// the mode last announced for its channel; an old device's events tell its status block; a
// report of the generation already taken announces nothing, a short one leaves the generation;
// a status that repeats the last one announces nothing, a forced one every pair (every channel
// and pair, old firmware); a preset made, applied to a demonstration device and made again
// gives the same parts.
#include "FuzzCheck.h"
#include "TarnDFuzzModels.h"
#include "devices/tarnd/DeviceDefs.h"
#include "devices/tarnd/models/impl/Device.h"
#include "devices/tarnd/models/impl/DeviceState.h"
#include "devices/tarnd/models/impl/PresetKind.h"
#include "devices/tarnd/models/impl/legacy/DeviceState.h"
#include "devices/tarnd/models/impl/legacy/raw/Status.h"
#include "devices/tarnd/models/raw/Status.h"
#include "support/MakeIdentity.h"
#include "vt/device/models/impl/Preset.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{

using Devices::TarnD::DeviceDefs;
using Devices::TarnD::Models::IDeviceState;
using Devices::TarnD::Models::ReportArgs;
namespace Impl = Devices::TarnD::Models::Impl;
using Op = ReportArgs::Opcode;
using Bytes = std::vector<std::uint8_t>;

using Fuzz::TarnD::CheckEvents;
using Fuzz::TarnD::OwnParts;
using Fuzz::TarnD::PresetData;

// Current firmware: modes and gains as the view models may rely on them.
void CheckClamps(const std::vector<ReportArgs>& events, std::array<std::uint32_t, 16>& modes,
                 bool fromReports)
{
    for (const auto& e : events)
    {
        if (e.opcode == Op::AnalogueInputMode)
        {
            if (fromReports)
                Fuzz::Check(DeviceDefs::IsValidMode(e.value), "a reported mode is Line, Mic or Phantom");
            modes[e.index] = e.value;
        }
        else if (e.opcode == Op::AnalogueGainIndex)
            Fuzz::Check(e.value <= DeviceDefs::MaxGainIndexOf(modes[e.index]),
                        "a gain fits its mode's range");
        else if (e.opcode == Op::InputChoice && fromReports)
            Fuzz::Check(e.value <= 2, "a reported input choice is Auto, Analogue or Digital");
    }
}

// Old firmware: every event tells the block as the device sent it.
void CheckLegacyEvents(const std::vector<ReportArgs>& events, std::span<const std::uint8_t> block)
{
    const auto status = Impl::Legacy::Raw::Status::Read(block);
    for (const auto& e : events)
    {
        std::uint32_t expected = 0;
        switch (e.opcode)
        {
        case Op::AnalogueInputMode:
            expected = (status.inputModes >> (2 * e.index)) & 3u;
            break;
        case Op::AnalogueGainIndex:
            expected = status.gains[e.index];
            break;
        case Op::ChannelPairing:
            expected = (status.pairings >> e.index) & 1u;
            break;
        case Op::InputChoice:
            expected = (status.inputChoices >> (2 * e.index)) & 3u;
            break;
        case Op::SelectedInput:
            expected = (status.inputSelections >> e.index) & 1u;
            break;
        case Op::Aes3Lock:
            expected = (status.aes3LockStates >> e.index) & 1u;
            break;
        }
        Fuzz::Check(e.value == expected, "an old device's event tells its status block");
    }
}

struct Model
{
    std::shared_ptr<const Vt::Device::Models::DeviceInfo> info;
    std::unique_ptr<Vt::Device::Models::Impl::DeviceState> state;
    IDeviceState* tarnD = nullptr;
};

Model Make(bool legacy, bool demo)
{
    Model m;
    m.info = Impl::Device::MakeInfo(TestSupport::MakeIdentity(Vt::Common::Endpoint(), Vt::Common::Endpoint(),
                                                              Vt::Products::HipType::Bhip, demo),
                                    legacy);
    if (legacy)
    {
        auto state = std::make_unique<Impl::Legacy::DeviceState>(
            std::make_unique<Impl::Legacy::StatusReceiver>(), *m.info);
        m.tarnD = state.get();
        m.state = std::move(state);
    }
    else
    {
        auto state = std::make_unique<Impl::DeviceState>(std::make_unique<Impl::StatusReceiver>(), *m.info);
        m.tarnD = state.get();
        m.state = std::move(state);
    }
    return m;
}

// Made, applied to a demonstration device and made again: the same parts.
void CheckPresetRoundTrip(Model& source)
{
    auto once = Make(false, true);
    once.state->DeserialisePreset(PresetData(*source.state));
    const Bytes written = PresetData(*once.state);
    Fuzz::Check(OwnParts(written).size() == 4 + 4 + 4 + 72, "a preset holds both parts of the TarnD");
    Fuzz::Check(Impl::IsCurrentFirmwarePreset(written),
                "a preset the current firmware made reads as its kind");
    auto twice = Make(false, true);
    twice.state->DeserialisePreset(written);
    Fuzz::Check(OwnParts(PresetData(*twice.state)) == OwnParts(written),
                "a preset applied and made again gives the same parts");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool legacy = (data[0] & 1) != 0;
    const bool demo = (data[0] & 2) != 0;
    auto model = Make(legacy, demo);
    std::vector<ReportArgs> events;
    auto subscription = model.tarnD->OnChanged().Subscribe([&](const ReportArgs& e) { events.push_back(e); });
    auto& receiver = model.state->StatusReceiver();
    const std::size_t tableSize = legacy ? 4 : 8;
    const std::size_t blockSize =
        legacy ? Impl::Legacy::Raw::Status::Size : Devices::TarnD::Models::Raw::Status::Size;
    std::array<std::uint32_t, 16> modes{};
    Bytes lastStatus;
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
            events.clear();
            model.tarnD->InvalidateCache();
            CheckEvents(events);
            if (!legacy)
                CheckClamps(events, modes, false);
            forced = true;
        }
        events.clear();
        switch (kind & 3)
        {
        case 0:
        {
            receiver.ParsePayload(payload);
            model.tarnD->CaptureMeters();
            CheckEvents(events);
            if (payload.size() < 4 + tableSize + blockSize)
            {
                Fuzz::Check(events.empty(), "a short status announces nothing");
                break;
            }
            const auto block = payload.subspan(4 + tableSize, blockSize);
            if (legacy)
                CheckLegacyEvents(events, block);
            if (forced)
                Fuzz::Check(events.size() == (legacy ? 16u + 16u + 4u * 8u : 2u * 8u),
                            "a forced status announces every value it holds");
            else if (std::equal(payload.begin(), payload.end(), lastStatus.begin(), lastStatus.end()))
                Fuzz::Check(events.empty(), "a status that repeats the last one announces nothing");
            forced = false;
            lastStatus.assign(payload.begin(), payload.end());
            break;
        }
        case 1:
        {
            const std::uint8_t type = (kind >> 3) & 7;
            const std::int32_t before = receiver.GetReportGeneration(type);
            model.state->ParseReport(type, generation, payload);
            CheckEvents(events);
            if (!legacy)
                CheckClamps(events, modes, true);
            if (!legacy && (type == 4 || type == 5))
            {
                if (before == generation)
                    Fuzz::Check(events.empty(), "a report of the generation taken announces nothing");
                if (payload.size() < (type == 4 ? 4u : 72u))
                    Fuzz::Check(receiver.GetReportGeneration(type) == before,
                                "a short report is asked for again");
            }
            break;
        }
        default:
            // Stored preset data is outside bytes too: its kind is read from it before any apply.
            Impl::IsCurrentFirmwarePreset(payload);
            model.state->DeserialisePreset(payload);
            CheckEvents(events);
            if (!legacy)
                CheckClamps(events, modes, true);
            break;
        }
    }
    if (!legacy)
        CheckPresetRoundTrip(model);
    return 0;
}
