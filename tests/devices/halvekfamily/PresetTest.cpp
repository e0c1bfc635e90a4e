// Presets of both models: the blocks made from the local state, applied locally to a
// demonstration device, the product's parts, and the settings record's mic panel byte.
#include "vt/device/models/impl/Preset.h"
#include "HalvekTestSupport.h"
#include "devices/halvekfamily/models/PresetParts.h"
#include "devices/halvekfamily/models/impl/DeviceSettings.h"
#include "devices/halvekfamily/viewmodels/impl/DisplayOptionsVm.h"
#include "support/MemoryStorage.h"
#include "support/PlainProtector.h"
#include "vt/device/models/protocol/raw/BlockHeader.h"

#include <gtest/gtest.h>

namespace
{

using namespace HalvekTests;
using Vt::Device::Models::Protocol::Raw::BlockHeader;

// One block of a preset taken apart, with the payload's length in words of four bytes.
struct Block
{
    std::uint8_t type;
    std::uint16_t words;
    Bytes payload;
};

// Walks the data from header to header, each step being the header's size plus the payload size it
// declares. The data must hold its blocks whole, because subspan needs the payload to lie inside
// it. A remainder too small for a header ends the walk, and empty data gives an empty list.
std::vector<Block> Blocks(std::span<const std::uint8_t> data)
{
    std::vector<Block> blocks;
    std::size_t at = 0;
    while (at + BlockHeader::Size <= data.size())
    {
        const auto header = BlockHeader::Read(data.subspan(at, BlockHeader::Size));
        const auto payload = data.subspan(at + BlockHeader::Size, header.PayloadSize());
        blocks.push_back({header.type, static_cast<std::uint16_t>(header.PayloadSize() / 4),
                          Bytes(payload.begin(), payload.end())});
        at += BlockHeader::Size + header.PayloadSize();
    }
    return blocks;
}

// The reverse of Blocks: a header of type, zero and the word count with its low byte first, then
// the payload filled with zeros to a whole word. A payload of 10 bytes gives (10 + 3) / 4 = 3
// words, so two zeros are added.
Bytes Frame(const std::vector<std::pair<std::uint8_t, Bytes>>& blocks)
{
    Bytes data;
    for (const auto& [type, payload] : blocks)
    {
        const auto words = static_cast<std::uint16_t>((payload.size() + 3) / 4);
        data.insert(data.end(),
                    {type, 0, static_cast<std::uint8_t>(words), static_cast<std::uint8_t>(words >> 8)});
        data.insert(data.end(), payload.begin(), payload.end());
        data.resize(data.size() + words * 4 - payload.size(), 0);
    }
    return data;
}

template <typename T> class HalvekPresetTest : public ::testing::Test
{
};
using Models = ::testing::Types<HalvekModel, HalvekMxModel>;
TYPED_TEST_SUITE(HalvekPresetTest, Models);

TYPED_TEST(HalvekPresetTest, APresetHoldsFiveBlocksInTypeOrder)
{
    Station<TypeParam> station;
    // Three sources feed the preset: the logic report, the mixer matrices and the encoder values
    // of the status section. Each gets values unlike the defaults, to be found again in the
    // blocks.
    station.Report(6, 1, Logic(1, 0x23, 0x12, 0x05));
    station.Report(7, 1, Matrices(station.Layout()).Set(2, 3, 4, 99, -1).bytes);
    station.Status(station.Section().Encoder(1, 70, 3));
    const auto preset =
        std::dynamic_pointer_cast<Vt::Device::Models::Impl::Preset>(station.State().SerialisePreset("Final"));
    // Stops the test here if the cast failed, as the lines below go through the pointer.
    ASSERT_NE(preset, nullptr);
    ASSERT_TRUE(preset->RawData().has_value());
    const auto blocks = Blocks(*preset->RawData());
    ASSERT_EQ(blocks.size(), 5u);
    for (std::uint8_t t = 0; t < 5; ++t)
        EXPECT_EQ(blocks[t].type, t);
    EXPECT_EQ(blocks[2].words, 2);
    // The Mixer block is the mixer report followed by four more bytes: 1064 + 4 = 1068 bytes, or
    // 267 words, for product 111, and 2704 + 4 = 2708 bytes, or 677 words, for the other model.
    const std::uint32_t mixerBytes = station.Layout().MixerReportSize() + 4;
    EXPECT_EQ(mixerBytes, TypeParam::cProductId == 111 ? 1068u : 2708u);
    EXPECT_EQ(blocks[3].words, mixerBytes / 4);
    EXPECT_EQ(blocks[4].words, 3);
    // The four bytes of the logic report come first, then volume and pan of the three encoders.
    // Encoder 1 therefore sits at bytes 6 and 7 with 70 and 3, and two zeros fill the third word.
    EXPECT_EQ(blocks[4].payload, (Bytes{1, 0x23, 0x12, 0x05, 0, 0, 70, 3, 0, 0, 0, 0}));
    // Each input takes two bytes in a bus mix, so input 4 begins 8 bytes after the start of the
    // bus.
    EXPECT_EQ(blocks[3].payload[station.Layout().BusMixOffset(2, 3) + 8], 99);
    // The product offers as many parts as the preset holds.
    EXPECT_TRUE(
        preset->GetSelectedParts(0x1F, 2 + static_cast<std::int32_t>(Family::Models::cPresetParts.size()))
            .has_value());
}

TYPED_TEST(HalvekPresetTest, ADemonstrationDeviceTakesTheBlocksOverAndSendsNothing)
{
    // The second argument makes the station a demonstration device, which takes a preset into its
    // local state instead of sending it.
    Station<TypeParam> station(TypeParam::cProductId, true);
    Log<std::uint8_t> logicCodes(station.State().LogicState().OnReport());
    const auto& layout = station.Layout();
    Bytes mixer = Matrices(layout).Set(0, 0, 1, 44).bytes;
    // The four bytes after the matrices begin with the headphone volume. 101 is above the range
    // and is read back as 100.
    mixer.insert(mixer.end(), {101, 20, 1, 0});
    // The ids byte 0x95 holds team 9 and player 5; the team is limited to 7 and the player is
    // kept. Bytes 4 and 5 of the Logic block are the Game encoder's volume 90 and pan 2.
    const Bytes data =
        Frame({{2, System(0x04, 0, 0)}, {3, mixer}, {4, {0, 0x95, 0, 0, 90, 2, 0, 0, 0, 0, 0, 0}}});
    station.State().DeserialisePreset(data);
    station.RunUi();
    EXPECT_EQ(station.State().MicInputState().SelectedMic(), Family::Types::MicInput::Headset);
    EXPECT_EQ(station.State().LogicState().TeamId(), 7) << "nibble 9 is held at 7";
    EXPECT_EQ(station.State().LogicState().PlayerId(), 5);
    EXPECT_EQ(station.State().LogicState().GetVolume(Family::Types::EncoderId::Game), 90);
    EXPECT_EQ(station.State().MatrixState().GetVolume(1), 44);
    EXPECT_EQ(station.State().HpSettingsState().HpVolume(), 100);
    EXPECT_FALSE(logicCodes.Take().empty());
    EXPECT_TRUE(station.Sent().empty());

    // A short Mixer block is ignored; the System and Logic blocks of the same preset are taken.
    mixer.resize(layout.MixerReportSize() + 3);
    mixer[0 + 2] = 12;
    // The cut has to survive Frame's padding. The vector holds the report size plus 3, and
    // dropping 4 leaves one byte less than the report: 1063 for product 111, padded to 1064, still
    // short of the 1068 needed. With a single byte cut off, padding would have restored the full
    // length.
    const Bytes shortMixer = Frame({{2, System(0x00, 0, 0)},
                                    {3, Bytes(mixer.begin(), mixer.end() - 4)},
                                    {4, {0, 0x11, 0, 0, 90, 2, 0, 0, 0, 0, 0, 0}}});
    station.State().DeserialisePreset(shortMixer);
    EXPECT_EQ(station.State().MicInputState().SelectedMic(), Family::Types::MicInput::Xlr);
    EXPECT_EQ(station.State().LogicState().TeamId(), 1);
    // Still the 44 of the first preset, while input and team above have changed: a refused block
    // does not hold back the others.
    EXPECT_EQ(station.State().MatrixState().GetVolume(1), 44);
}

// The first number of each part is the type of the block it selects, so the list runs 2, 4, 3 and
// not in the blocks' order. Only the mixer part has the advanced flag set.
TEST(HalvekPresetPartsTest, SystemLogicMixerWithOnlyMixerAdvanced)
{
    const auto& parts = Family::Models::cPresetParts;
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0], (Vt::Device::Models::PresetDescriptor{2, "System settings", false}));
    EXPECT_EQ(parts[1], (Vt::Device::Models::PresetDescriptor{4, "Logic settings", false}));
    EXPECT_EQ(parts[2], (Vt::Device::Models::PresetDescriptor{3, "Mixer settings", true}));
}

TEST(HalvekSettingsTest, TheMicPanelByteIsStoredAndReadWhenPresent)
{
    using Settings = Family::Models::Impl::DeviceSettings;
    auto storage = std::make_shared<TestSupport::MemoryStorage>();
    auto protector = std::make_shared<TestSupport::PlainProtector>();
    auto settings = std::make_shared<Settings>(storage, protector);
    Family::ViewModels::Impl::DisplayOptionsVm options(settings);
    EXPECT_FALSE(options.IsMicPanelOpen());
    // The result tells whether a save took place: true for a change, false when the value is
    // already held.
    auto saved = options.SetMicPanelOpen(true);
    ASSERT_TRUE(saved.IsCompleted());
    EXPECT_TRUE(saved.Result());
    auto unchanged = options.SetMicPanelOpen(true);
    ASSERT_TRUE(unchanged.IsCompleted());
    EXPECT_FALSE(unchanged.Result()) << "no change, no save";

    // A second settings object over the same storage and protector, so the open panel it reports
    // can only have come from the stored record.
    Settings restored(storage, protector);
    auto restore = restored.RestoreAsync();
    ASSERT_TRUE(restore.IsCompleted());
    EXPECT_TRUE(restored.IsMicPanelOpen());

    EXPECT_EQ(storage->Tail(), (Bytes{1}));
    // A record of before the byte: closed.
    storage->SetTail({});
    // With the tail removed, the restore still completes and the panel reads as closed, so a
    // shorter record remains readable.
    Settings older(storage, protector);
    auto restoreOlder = older.RestoreAsync();
    ASSERT_TRUE(restoreOlder.IsCompleted());
    EXPECT_FALSE(older.IsMicPanelOpen());
}

} // namespace
