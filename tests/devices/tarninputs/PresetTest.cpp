// The input settings part of the input units' presets: a demonstration device writes it from the
// last status behind the framework's two parts and takes it back as a status would be; a real
// unit's presets carry only the framework's parts.
#include "vt/device/models/impl/Preset.h"

#include "InputUnitTestSupport.h"
#include "devices/tarnb/models/impl/Device.h"
#include "devices/tarnc/models/impl/Device.h"
#include "devices/tarninputs/models/impl/Presets.h"
#include "vt/device/models/protocol/Presets.h"

#include <gtest/gtest.h>

namespace
{

using namespace DeviceTests;
using namespace InputUnitTests;
using Devices::TarnInputs::Models::StatusArgs;
using Op = StatusArgs::Opcode;

// The parts of preset data: {type, 0, u16 length in words, payload}.
std::vector<std::pair<std::uint8_t, Bytes>> Parts(const Bytes& data)
{
    std::vector<std::pair<std::uint8_t, Bytes>> parts;
    for (std::size_t at = 0; at + 4 <= data.size();)
    {
        const std::size_t size = 4u * Le16(data, at + 2);
        parts.emplace_back(data[at], Bytes(data.begin() + static_cast<std::ptrdiff_t>(at + 4),
                                           data.begin() + static_cast<std::ptrdiff_t>(at + 4 + size)));
        at += 4 + size;
    }
    return parts;
}

Bytes DataOf(const std::shared_ptr<Vt::Device::Models::IPreset>& preset)
{
    auto* framework = dynamic_cast<Vt::Device::Models::Impl::Preset*>(preset.get());
    return framework && framework->RawData() ? *framework->RawData() : Bytes{};
}

TEST(InputUnitPresetTest, ARealUnitsPresetCarriesOnlyTheFrameworksParts)
{
    Devices::TarnB::Models::Impl::Device tarnB(MakeIdentity(cEp0, Vt::Common::Endpoint()),
                                               std::make_shared<FakeHub>());
    tarnB.DeviceState().StatusReceiver().ParsePayload(
        StatusPayload(TarnBBlock().SetModes(0x9E).SetGain(0, 8).SetGain(3, 17)));
    const auto parts = Parts(DataOf(tarnB.DeviceState().SerialisePreset("Soundcheck")));
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].first, 0);
    EXPECT_EQ(parts[1].first, 1);
}

TEST(InputUnitPresetTest, ADemoPresetCarriesTheInputSettingsAsTheStatusShowsThem)
{
    Devices::TarnB::Models::Impl::Device tarnB(
        MakeIdentity(cEp0, Vt::Common::Endpoint(), Vt::Products::HipType::Bhip, true),
        std::make_shared<FakeHub>());
    auto& state = tarnB.DeviceState();
    state.StatusReceiver().ParsePayload(
        StatusPayload(TarnBBlock().SetModes(0x9E).SetGain(0, 8).SetGain(3, 17)));

    const auto preset = state.SerialisePreset("Soundcheck");
    ASSERT_NE(preset, nullptr);
    const auto parts = Parts(DataOf(preset));
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].first, 0); // the framework's audio settings
    EXPECT_EQ(parts[1].first, 1); // and channel names
    EXPECT_EQ(parts[2], std::make_pair(std::uint8_t{2}, Bytes{8, 0, 0, 17, 0x9E, 0, 0, 0}));

    // The product's part count: the framework's two descriptors and the input settings.
    const Devices::TarnInputs::Models::Impl::Presets factory(std::make_shared<FakeProductInfo>());
    const auto numParts = static_cast<std::int32_t>(
        Vt::Device::Models::Protocol::Presets::presetDescriptors.size() + factory.Descriptors().size());
    const auto inputsOnly = preset->GetSelectedParts(0b100, numParts);
    ASSERT_TRUE(inputsOnly.has_value());
    EXPECT_EQ(*inputsOnly, (Bytes{2, 0, 2, 0, 8, 0, 0, 17, 0x9E, 0, 0, 0}));
    EXPECT_EQ(Parts(*preset->GetSelectedParts(0b111, numParts)).size(), 3u);

    // TarnC's gain area is eight bytes.
    Devices::TarnC::Models::Impl::Device tarnC(
        MakeIdentity(cEp0, Vt::Common::Endpoint(), Vt::Products::HipType::Bhip, true),
        std::make_shared<FakeHub>());
    tarnC.DeviceState().StatusReceiver().ParsePayload(
        StatusPayload(TarnCBlock().SetGain(7, 4).SetModes(0xC001)));
    EXPECT_EQ(Parts(DataOf(tarnC.DeviceState().SerialisePreset("C"))).at(2).second,
              (Bytes{0, 0, 0, 0, 0, 0, 0, 4, 0x01, 0xC0, 0, 0}));
}

TEST(InputUnitPresetTest, ADemoDeviceTakesThePresetsInputSettingsAsAStatus)
{
    Devices::TarnB::Models::Impl::Device demo(
        MakeIdentity(cEp0, Vt::Common::Endpoint(), Vt::Products::HipType::Bhip, true),
        std::make_shared<FakeHub>());
    std::vector<StatusArgs> events;
    auto subscription = demo.DeviceState().StatusReceiver().OnChannelStatus().Subscribe(
        [&](const StatusArgs& a) { events.push_back(a); });

    const Bytes data{0, 0, 1, 0, 0, 0, 0,  0, // audio settings (empty)
                     1, 0, 1, 0, 0, 0, 0,  0, // channel names (empty)
                     2, 0, 2, 0, 5, 0, 12, 0, 0x36, 0, 0, 0};
    demo.DeviceState().DeserialisePreset(data);
    EXPECT_EQ(events, (std::vector<StatusArgs>{{Op::AnalogueInputMode, 0, 2},
                                               {Op::AnalogueInputMode, 1, 1},
                                               {Op::AnalogueInputMode, 2, 3},
                                               {Op::AnalogueGainIndex, 0, 5},
                                               {Op::AnalogueGainIndex, 2, 12}}));

    // A part shorter than the input settings changes nothing.
    events.clear();
    demo.DeviceState().DeserialisePreset(Bytes{2, 0, 1, 0, 9, 9, 9, 9});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Parts(DataOf(demo.DeviceState().SerialisePreset("again"))).at(2).second,
              (Bytes{5, 0, 12, 0, 0x36, 0, 0, 0}));
}

} // namespace
