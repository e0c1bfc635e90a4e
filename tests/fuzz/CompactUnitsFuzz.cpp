// Fuzz entry for what a compact unit sends: status payloads, the Ui, Mic and (Brennic) Alerts
// reports, and preset data applied to a demonstration unit, for Vennic, Ostrel and Brennic.
//
// Input: a setup byte (bits 0-1 mod 3: Vennic, Ostrel, Brennic; bit 2: a demonstration unit, which applies
//   presets itself), then records of a kind byte, a generation byte, a length byte and the
//   payload. Kind bits 0-1: 0 a status payload, 1 a report of type 4 + ((kind >> 3) mod 3), 2
//   preset data; bit 2: invalidate the cache first.
// A status payload is the system flags (4 bytes), the report generations (8 bytes) and the
// model's 24-byte block.
//
// Invariants: every code names a group of its state; the microphone gain never exceeds 63; the
// LEDs fit the model's field; a report of the generation taken announces nothing, a short one
// leaves its generation, a taken Ui report is what the panel shows; a status after an invalidated
// cache announces the LEDs and the temperature once each, one that repeats the last announces
// nothing; a preset made, applied to a demonstration unit and made again gives the same parts.
#include "FuzzCheck.h"
#include "devices/brennic/models/impl/Device.h"
#include "devices/ostrel/models/impl/Device.h"
#include "devices/vennic/models/impl/Device.h"
#include "support/MakeIdentity.h"
#include "vt/device/models/impl/Preset.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{

using Bytes = std::vector<std::uint8_t>;
using Device = Devices::CompactUnits::Models::Impl::Device;
using Layout = Devices::CompactUnits::Models::UnitLayout;

struct Model
{
    std::shared_ptr<Device> device;
    const Layout* layout = nullptr;
};

Model Make(std::uint8_t setup)
{
    const bool demo = (setup & 4) != 0;
    auto identity = TestSupport::MakeIdentity(Vt::Common::Endpoint(), Vt::Common::Endpoint(),
                                              Vt::Products::HipType::Bhip, demo);
    switch ((setup & 3) % 3)
    {
    case 0:
        return {std::make_shared<Devices::Vennic::Models::Impl::Device>(identity),
                &Devices::Vennic::DeviceDefs::Layout};
    case 1:
        return {std::make_shared<Devices::Ostrel::Models::Impl::Device>(identity),
                &Devices::Ostrel::DeviceDefs::Layout};
    default:
        return {std::make_shared<Devices::Brennic::Models::Impl::Device>(identity),
                &Devices::Brennic::DeviceDefs::Layout};
    }
}

Bytes PresetData(Device& device)
{
    const auto preset = device.DeviceState().SerialisePreset("fuzz");
    auto* framework = dynamic_cast<Vt::Device::Models::Impl::Preset*>(preset.get());
    return framework && framework->RawData() ? *framework->RawData() : Bytes{};
}

// The blocks of the module's own parts (types 2 and 3) of preset data.
Bytes OwnParts(const Bytes& data)
{
    Bytes own;
    for (std::size_t at = 0; data.size() - at >= 4;)
    {
        const std::size_t end = at + 4 + 4u * (data[at + 2] | (data[at + 3] << 8));
        Fuzz::Check(end <= data.size(), "a preset's blocks fit its data");
        if (data[at] == 2 || data[at] == 3)
            own.insert(own.end(), data.begin() + static_cast<long>(at),
                       data.begin() + static_cast<long>(end));
        at = end;
    }
    return own;
}

// What the panel shows of a taken Ui report: every volume and pan as the report holds it.
void CheckUiShown(const Model& m, std::span<const std::uint8_t> report)
{
    const auto& ui = m.device->DeviceState().UiState();
    const auto& l = m.layout->ui;
    for (std::uint32_t i = 0; i < l.volumes.count; ++i)
    {
        const std::uint32_t pot = l.volumes.firstPot + i;
        Fuzz::Check(ui.GetVolume(pot) == report[l.volumes.offset + i * l.volumes.stride],
                    "a taken report's volumes are shown");
    }
    for (std::uint32_t i = 0; i < l.pans.count; ++i)
    {
        const std::uint32_t pot = l.pans.firstPot + i;
        Fuzz::Check(static_cast<std::uint8_t>(ui.GetPan(pot)) == report[l.pans.offset + i * l.pans.stride],
                    "a taken report's pans are shown");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    auto model = Make(data[0]);
    auto& state = model.device->DeviceState();
    auto& receiver = state.StatusReceiver();
    std::vector<std::int32_t> ui;
    std::vector<std::int32_t> mic;
    std::vector<std::uint32_t> leds;
    std::vector<std::int32_t> temperatures;
    auto s1 = state.UiState().OnReport().Subscribe([&](std::int32_t c) { ui.push_back(c); });
    auto s2 = state.MicInputState().OnReport().Subscribe([&](std::int32_t c) { mic.push_back(c); });
    auto s3 = receiver.OnLeds().Subscribe([&](std::uint32_t l) { leds.push_back(l); });
    auto s4 = receiver.OnTemperature().Subscribe([&](std::int32_t t) { temperatures.push_back(t); });
    const std::uint32_t ledLimit = model.layout->ledWidth == 2 ? 0xFFFFu : 0xFFu;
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
            receiver.InvalidateCache();
            forced = true;
        }
        ui.clear();
        mic.clear();
        leds.clear();
        temperatures.clear();
        switch (kind & 3)
        {
        case 0:
        {
            receiver.ParsePayload(payload);
            Fuzz::Check(state.CaptureMeters().size() == 17, "17 meter points");
            for (const auto l : leds)
                Fuzz::Check(l <= ledLimit, "the LEDs fit the model's field");
            for (const auto t : temperatures)
                Fuzz::Check(t >= -128 && t <= 127, "the temperature is a signed byte");
            if (payload.size() < 4 + 8 + 24)
            {
                Fuzz::Check(leds.empty() && temperatures.empty(), "a short status announces nothing");
                break;
            }
            if (forced)
                Fuzz::Check(leds.size() == 1 && temperatures.size() == 1,
                            "a forced status announces the LEDs and the temperature");
            else if (std::equal(payload.begin(), payload.end(), lastStatus.begin(), lastStatus.end()))
                Fuzz::Check(leds.empty() && temperatures.empty(), "a repeated status announces nothing");
            forced = false;
            lastStatus.assign(payload.begin(), payload.end());
            break;
        }
        case 1:
        {
            const auto type = static_cast<std::uint8_t>(4 + (kind >> 3) % 3);
            const std::int32_t before = receiver.GetReportGeneration(type);
            state.ParseReport(type, generation, payload);
            const std::int32_t after = receiver.GetReportGeneration(type);
            if (before == generation)
                Fuzz::Check(ui.empty() && mic.empty(), "a report of the generation taken announces nothing");
            const std::size_t needed = type == 4 ? model.layout->ui.size : type == 5 ? 4u : 0u;
            if (type == 6 && model.layout->numReportTypes < 3)
                Fuzz::Check(after == before, "a model without Alerts takes none");
            else if (payload.size() < needed)
                Fuzz::Check(after == before, "a short report is asked for again");
            else if (before != generation)
                Fuzz::Check(after == generation, "a new report is taken");
            if (type == 4 && after == generation && before != generation)
                CheckUiShown(model, payload);
            break;
        }
        default:
            state.DeserialisePreset(payload);
            break;
        }
        for (const auto c : ui)
            Fuzz::Check(c >= 0 && c <= 4, "a Ui code names a group");
        for (const auto c : mic)
            Fuzz::Check(c >= 0 && c <= 4, "a Mic code names a setting");
        Fuzz::Check(state.MicInputState().Gain() <= 63, "the gain is at most 63");
    }

    // Made, applied to a demonstration unit and made again: the same parts.
    auto once = Make(static_cast<std::uint8_t>((data[0] & 3) | 4));
    once.device->DeviceState().DeserialisePreset(PresetData(*model.device));
    const Bytes written = PresetData(*once.device);
    Fuzz::Check(OwnParts(written).size() == 4 + model.layout->ui.size + 4 + 4,
                "a preset holds the Ui and Mic parts");
    auto twice = Make(static_cast<std::uint8_t>((data[0] & 3) | 4));
    twice.device->DeviceState().DeserialisePreset(written);
    Fuzz::Check(OwnParts(PresetData(*twice.device)) == OwnParts(written),
                "a preset applied and made again gives the same parts");
    return 0;
}
