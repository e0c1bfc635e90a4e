// Fuzz entry for what a Corla or a CorlaB sends: status payloads, reports (the speakers' 36-byte
// report and the framework's) and preset data applied to the device.
//
// Input: a selector byte (bits 0-1: 0 a Corla of firmware 2.6.0, 1 a Corla of 2.7.0, 2 and 3 a
//   CorlaB; bit 2: a demonstration device, which applies presets itself), then records of a kind
//   byte, a generation byte, a length byte and the payload. Kind bits 0-1: 0 a status payload,
//   1 a report of type (kind >> 3) & 7, 2 preset data; bit 2: invalidate the cache first.
// A status payload is the system flags (4 bytes), the report generations (8 bytes) and the
// speakers' 12-byte block.
//
// Invariants: the local copy holds every value inside its range after every record
// (CorlaFuzzModels.h); a report
// of the generation already taken raises nothing, a short one leaves its generation; the same
// report again raises nothing on a CorlaB and only the minimum solo on a Corla; a status's
// volume and temperature are the receiver's values; a preset made, applied to a demonstration
// device and made again gives the same speaker settings part.
#include "CorlaFuzzModels.h"
#include "FuzzCheck.h"
#include "devices/corla/DeviceDefs.h"
#include "devices/corlab/DeviceDefs.h"
#include "devices/corlaspeakers/models/impl/Device.h"
#include "support/MakeIdentity.h"
#include "vt/device/models/impl/Preset.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{

namespace Models = Devices::CorlaSpeakers::Models;
using Device = Models::Impl::Device;
using Bytes = std::vector<std::uint8_t>;

struct Speaker
{
    const Models::SpeakerModel* model;
    std::uint32_t dfuVersion;
};

Speaker Pick(std::uint8_t selector)
{
    switch (selector & 3)
    {
    case 0:
        return {&Devices::Corla::DeviceDefs::Model, 0x2600};
    case 1:
        return {&Devices::Corla::DeviceDefs::Model, 0x2700};
    default:
        return {&Devices::CorlaB::DeviceDefs::Model, 0x2700};
    }
}

std::unique_ptr<Device> Make(const Speaker& speaker, bool demo)
{
    return std::make_unique<Device>(TestSupport::MakeIdentity(Vt::Common::Endpoint(), Vt::Common::Endpoint(),
                                                              Vt::Products::HipType::Uhip, demo),
                                    *speaker.model, speaker.dfuVersion);
}

Bytes SpeakerPart(Models::Impl::DeviceState& state)
{
    const auto preset = state.SerialisePreset("fuzz");
    auto* framework = dynamic_cast<Vt::Device::Models::Impl::Preset*>(preset.get());
    const Bytes data = framework && framework->RawData() ? *framework->RawData() : Bytes{};
    for (std::size_t at = 0; data.size() - at >= 4;)
    {
        const std::size_t end = at + 4 + 4u * (data[at + 2] | (data[at + 3] << 8));
        Fuzz::Check(end <= data.size(), "a preset's blocks fit its data");
        if (data[at] == 2)
            return Bytes(data.begin() + static_cast<long>(at), data.begin() + static_cast<long>(end));
        at = end;
    }
    Fuzz::Check(false, "a preset holds the speaker settings");
    return {};
}

// Made, applied to a demonstration device and made again: the same part.
void CheckPresetRoundTrip(Device& source, const Speaker& speaker)
{
    const Bytes part = SpeakerPart(source.DeviceState());
    Fuzz::Check(part.size() == 4 + 36, "the speaker settings part is the 36-byte report");
    auto demo = Make(speaker, true);
    demo->DeviceState().DeserialisePreset(part);
    Fuzz::Check(SpeakerPart(demo->DeviceState()) == part,
                "a preset applied and made again gives the same part");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const Speaker speaker = Pick(data[0]);
    const bool demo = (data[0] & 4) != 0;
    auto device = Make(speaker, demo);
    auto& state = device->DeviceState();
    auto& receiver = state.StatusReceiver();
    std::vector<int> codes;
    std::vector<Vt::Lib::Subscription> subscriptions;
    const auto record = [&codes](auto code) { codes.push_back(static_cast<int>(code)); };
    subscriptions.push_back(state.SpeakerState().OnReport().Subscribe(record));
    subscriptions.push_back(state.ChannelsState().OnInputReport().Subscribe(record));
    subscriptions.push_back(state.ChannelsState().OnMixReport().Subscribe(record));
    subscriptions.push_back(state.OutputState().OnReport().Subscribe(record));
    const int minSolo = static_cast<int>(Models::SpeakerStateReportType::MinSolo);

    std::size_t pos = 1;
    while (size - pos >= 3)
    {
        const std::uint8_t kind = data[pos];
        const std::uint8_t generation = data[pos + 1];
        const std::size_t n = std::min<std::size_t>(data[pos + 2], size - pos - 3);
        const std::span<const std::uint8_t> payload(data + pos + 3, n);
        pos += 3 + n;
        if ((kind & 4) != 0)
            state.InvalidateCache();
        codes.clear();
        switch (kind & 3)
        {
        case 0:
            receiver.ParsePayload(payload);
            state.CaptureMeters();
            if (payload.size() >= 4 + 8 + 12)
            {
                Fuzz::Check(receiver.Volume() == payload[4 + 8 + 9], "the volume is the status's");
                Fuzz::Check(receiver.Temperature() == static_cast<std::int8_t>(payload[4 + 8 + 10]),
                            "the temperature is the status's, signed");
            }
            break;
        case 1:
        {
            const std::uint8_t type = (kind >> 3) & 7;
            const std::int32_t before = receiver.GetReportGeneration(type);
            state.ParseReport(type, generation, payload);
            if (type != 4)
                break;
            if (before == generation)
                Fuzz::Check(codes.empty(), "a report of the generation taken raises nothing");
            if (payload.size() < 36)
                Fuzz::Check(receiver.GetReportGeneration(type) == before,
                            "a short report is asked for again");
            if (receiver.GetReportGeneration(type) == generation && before != generation)
            {
                codes.clear();
                state.ParseReport(type, static_cast<std::uint8_t>(generation + 1), payload);
                const bool onlyMinSolo =
                    std::all_of(codes.begin(), codes.end(), [&](int c) { return c == minSolo; });
                Fuzz::Check(speaker.model->raisesMinSoloAlways ? onlyMinSolo && codes.size() == 1
                                                               : codes.empty(),
                            "the same report again raises nothing but the Corla's minimum solo");
            }
            break;
        }
        default:
            state.DeserialisePreset(payload);
            break;
        }
        Fuzz::Corla::CheckLocalCopy(state);
    }
    CheckPresetRoundTrip(*device, speaker);
    return 0;
}
