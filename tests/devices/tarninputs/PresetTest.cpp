// The input units' presets hold the framework's two parts only, for a real unit and a
// demonstration unit alike: no part of the units' own is written, offered or taken.
#include "vt/device/models/impl/Preset.h"

#include "InputUnitTestSupport.h"
#include "devices/tarninputs/InputUnitModels.h"

#include <gtest/gtest.h>

namespace
{

using namespace TestSupport;
using namespace InputUnitTests;
using Devices::TarnInputs::Models::StatusArgs;

// The part types of preset data: {type, 0, u16 length in words, payload}.
std::vector<std::uint8_t> PartTypes(const std::shared_ptr<Vt::Device::Models::IPreset>& preset)
{
    // The raw bytes are reached through the framework's own preset class. A null preset, another
    // class or a preset without data gives an empty list, so the caller's comparison fails instead
    // of the test crashing.
    auto* framework = dynamic_cast<Vt::Device::Models::Impl::Preset*>(preset.get());
    const Bytes data = framework && framework->RawData() ? *framework->RawData() : Bytes{};
    std::vector<std::uint8_t> types;
    // Steps over the four header bytes and the payload, whose length counts words of four bytes: a
    // length of 2 moves on by 4 + 8 = 12 bytes. Fewer than four bytes left end the walk.
    for (std::size_t at = 0; at + 4 <= data.size(); at += 4 + 4u * Le16(data, at + 2))
        types.push_back(data[at]);
    return types;
}

TEST(InputUnitPresetTest, RealAndDemonstrationUnitsWriteTheAudioSettingsAndChannelNamesOnly)
{
    for (const bool demo : {false, true})
    {
        InputUnitTests::TarnBDevice tarnB(
            MakeIdentity(cEp0, Vt::Common::Endpoint(), Vt::Products::HipType::Bhip, demo),
            std::make_shared<FakeHub>());
        // Gives the unit modes and gains other than zero first, so there is something a part of
        // its own could have held.
        tarnB.DeviceState().StatusReceiver().ParsePayload(
            StatusPayload(TarnBBlock().SetModes(0x9E).SetGain(0, 8).SetGain(3, 17)));
        EXPECT_EQ(PartTypes(tarnB.DeviceState().SerialisePreset("Soundcheck")),
                  (std::vector<std::uint8_t>{0, 1}))
            << (demo ? "demonstration unit" : "real unit");

        InputUnitTests::TarnCDevice tarnC(
            MakeIdentity(cEp0, Vt::Common::Endpoint(), Vt::Products::HipType::Bhip, demo),
            std::make_shared<FakeHub>());
        EXPECT_EQ(PartTypes(tarnC.DeviceState().SerialisePreset("C")), (std::vector<std::uint8_t>{0, 1}));
    }
}

TEST(InputUnitPresetTest, ADemonstrationUnitIgnoresAPartOfAnotherType)
{
    InputUnitTests::TarnBDevice demo(
        MakeIdentity(cEp0, Vt::Common::Endpoint(), Vt::Products::HipType::Bhip, true),
        std::make_shared<FakeHub>());
    // The events would show a part that was taken: applying modes or gains would report them as
    // channel status.
    std::vector<StatusArgs> events;
    auto subscription = demo.DeviceState().StatusReceiver().OnChannelStatus().Subscribe(
        [&](const StatusArgs& a) { events.push_back(a); });
    // A single part of type 2 with a length of two words, so 12 bytes in all. Its framing is
    // valid, and only the type is one the unit does not take.
    demo.DeviceState().DeserialisePreset(Bytes{2, 0, 2, 0, 5, 0, 12, 0, 0x36, 0, 0, 0});
    EXPECT_TRUE(events.empty()) << "gains and modes are not in a preset";
}

} // namespace
