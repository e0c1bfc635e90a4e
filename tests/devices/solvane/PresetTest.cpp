// Solvane presets: the parts offered, a populated demonstration device kept in the real preset
// store and applied to a fresh one, and the records of older versions converted from hand-made
// payloads laid out by each version's offsets.
#include "devices/solvane/models/impl/Preset.h"
#include "SolvaneTestSupport.h"
#include "app/core/models/impl/PresetManager.h"
#include "devices/solvane/models/PresetParts.h"
#include "devices/solvane/models/impl/Presets.h"
#include "support/MemorySettings.h"
#include "support/RecordingLog.h"
#include "support/TempDir.h"
#include "vt/common/Defs.h"
#include "vt/common/models/impl/LocalStorage.h"
#include "vt/device/models/InvalidDataError.h"
#include "vt/lib/NativeBuffer.h"
#include "vt/lib/NativeReader.h"
#include "vt/lib/NativeWriter.h"
#include "vt/products/ProductIds.h"
#include "vt/products/ProductTable.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace SolvaneTests;
using Devices::Solvane::Models::Impl::DeviceState;
using SolvanePreset = Devices::Solvane::Models::Impl::Preset;
using Vt::Device::Models::PresetDescriptor;

// Looks the product up by id in freshly created table rows, and gives nullptr when no row matches.
// Both preset factories in these tests are built from the result.
std::shared_ptr<const Vt::Products::IProductInfo> Solvane()
{
    for (const auto& row : Vt::Products::ProductTable::CreateRows())
    {
        if (row->ProductId() == Vt::Products::ProductIds::Solvane)
            return row;
    }
    return nullptr;
}

// The payloads of the blocks in the order they come, with their types.
std::vector<std::pair<std::uint8_t, Bytes>> Blocks(const Bytes& data)
{
    // Each block starts with a 4-byte header: the type in byte 0 and the payload length in bytes 2
    // and 3, low byte first.
    std::vector<std::pair<std::uint8_t, Bytes>> blocks;
    for (std::size_t at = 0; at + 4 <= data.size();)
    {
        // The length counts 32-bit words, so a header {8, 0, 14, 0} announces 56 bytes and the
        // next header starts 60 bytes further on.
        const std::size_t size = 4u * TestSupport::Le16(data, at + 2);
        // A block that claims more bytes than remain ends the walk without being added. The tests
        // that expect 13 blocks therefore also notice a last block cut short.
        if (at + 4 + size > data.size())
            break;
        blocks.emplace_back(data[at], Bytes(data.begin() + static_cast<std::ptrdiff_t>(at + 4),
                                            data.begin() + static_cast<std::ptrdiff_t>(at + 4 + size)));
        at += 4 + size;
    }
    return blocks;
}

// A record as the store keeps it: u32 name length, name, u32 data length, data.
struct Record
{
    // The default capacity leaves room for the largest case here, two records with payloads of
    // 5000 and 4164 bytes in one buffer.
    explicit Record(std::uint32_t capacity = 16384) : buffer(capacity) {}

    Record& Add(const std::string& name, const Bytes& data)
    {
        // The ordinary form writes the true lengths; the longer one below does the work.
        return Add(static_cast<std::uint32_t>(name.size()), name, static_cast<std::uint32_t>(data.size()),
                   data);
    }
    // The lengths are written as given and are not compared with the name or the data, so a test
    // can build a record that promises more than it holds.
    Record& Add(std::uint32_t nameLength, const std::string& name, std::uint32_t dataLength,
                const Bytes& data)
    {
        // Calls can be chained: the next record goes behind the one before it, which the test with
        // a refused record followed by a good one depends on.
        auto writer = buffer.GetWriter();
        writer.Write(nameLength);
        writer.Write(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(name.data()), name.size()));
        writer.Write(dataLength);
        writer.Write(std::span<const std::uint8_t>(data));
        return *this;
    }

    Vt::Lib::NativeBuffer buffer;
};

// A payload of an older version: `size` zero bytes with fields set at their offsets.
struct Legacy
{
    explicit Legacy(std::size_t size) : bytes(size, 0) {}

    Legacy& At(std::size_t at, const Bytes& values)
    {
        // Nothing checks the range, so the caller must keep at + values.size() within the size
        // given to the constructor.
        std::copy(values.begin(), values.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
        return *this;
    }
    // No terminator is written. A text shorter than its field ends at the zeros already there, and
    // one that fills its field has no terminator at all.
    Legacy& Text(std::size_t at, const std::string& text) { return At(at, Bytes(text.begin(), text.end())); }

    Bytes bytes;
};

// Wraps the payload in a record and converts it as storage version 0. A refusal gives an empty
// optional; a success also checks that the name came through and that the reader stands at the end
// of the record, so callers need only look at the data.
std::optional<Bytes> Converted(const Bytes& payload, std::uint32_t presetVersion = 2)
{
    Record record;
    record.Add("Old show", payload);
    SolvanePreset preset;
    auto reader = record.buffer.GetReader();
    if (!preset.ConvertFrom(0, presetVersion, reader))
        return std::nullopt;
    EXPECT_EQ(preset.Name(), "Old show");
    EXPECT_EQ(reader.UnconsumedSize(), 0u);
    return preset.RawData();
}

TEST(SolvanePresetTest, TheFactoryOffersElevenPartsInTheirOrder)
{
    const Devices::Solvane::Models::Impl::Presets presets(Solvane());
    EXPECT_EQ(presets.ProductName(), "Solvane");
    EXPECT_EQ(presets.Version(), 3u);
    EXPECT_NE(std::dynamic_pointer_cast<SolvanePreset>(presets.CreateEmpty()), nullptr);
    // The order is part of the expectation, and it is not the order of the type numbers. Types 0
    // and 1 are missing from the list although a preset holds blocks for them, which is why the
    // store test adds 2 to the number of parts.
    const std::vector<PresetDescriptor> expected{
        {10, "Labels", false},           {8, "Volumes/Pans", false},       {7, "Pot settings", false},
        {4, "Button modes", false},      {11, "Mic input settings", true}, {5, "Button relations", true},
        {3, "Button assignments", true}, {6, "Pot assignments", true},     {2, "Mixer fixed gains", true},
        {9, "DC inputs/outputs", true},  {12, "Alerts settings", true},
    };
    const auto parts = presets.Descriptors();
    EXPECT_EQ(std::vector<PresetDescriptor>(parts.begin(), parts.end()), expected);
}

TEST(SolvanePresetTest, APopulatedDeviceKeptInTheStoreAppliesAsItWasMade)
{
    Platform::TempDir dir;
    // Each call makes a new manager and a new storage over the same folder, with settings that are
    // new as well. What the second call finds must therefore have been written to that folder by
    // the first.
    const auto store = [&]
    {
        return std::make_shared<ToberController::Models::Impl::PresetManager>(
            std::make_shared<Vt::Common::Models::Impl::LocalStorage>(
                std::string(Vt::Common::Defs::LocalStorageStamp), Vt::Common::Defs::LocalStorageVersion,
                std::make_shared<Platform::ApplicationData>(dir.Path() / "ToberController",
                                                            std::make_shared<Platform::MemorySettings>())));
    };
    const auto factory = std::make_shared<Devices::Solvane::Models::Impl::Presets>(Solvane());

    Recorder source(5, true);
    PopulateEveryState(source);
    // The named preset goes into the store, while the raw data taken from the same state is the
    // reference for the later comparisons.
    const auto made = source.State().SerialisePreset("Season");
    const Bytes data = PresetData(source.State());
    const auto blocks = Blocks(data);
    ASSERT_EQ(blocks.size(), 13u);
    // Block n must have type n. The checks below rely on that when they use a type as an index.
    for (std::uint8_t t = 0; t < 13; ++t)
        EXPECT_EQ(blocks[t].first, t);
    // 2 + 11 offered parts = 13, the number of block types from 0 to 12.
    const auto parts = 2 + static_cast<std::int32_t>(factory->Descriptors().size());
    for (std::uint32_t t = 0; t < 13; ++t)
    {
        // Bit t of the mask selects block type t: 1 << 8 = 0x100 asks for the volumes and pans
        // alone, and the first block returned must then be of type 8.
        const auto one = made->GetSelectedParts(1u << t, parts);
        ASSERT_TRUE(one.has_value()) << t;
        EXPECT_EQ(Blocks(*one).at(0).first, t);
    }
    {
        // The inner scope ends the life of the first collection and of the finished add before the
        // folder is opened a second time.
        auto collection = store()->GetProductPresets(factory);
        // Loading and adding complete asynchronously, so the dispatcher is run until each is done,
        // for five seconds at most. The result is read only after that, and a timeout stops the
        // test instead.
        ASSERT_TRUE(
            source.dispatcher->RunUntil([&] { return collection.IsCompleted(); }, std::chrono::seconds(5)));
        auto added = collection.Result()->Add(made);
        ASSERT_TRUE(
            source.dispatcher->RunUntil([&] { return added.IsCompleted(); }, std::chrono::seconds(5)));
        ASSERT_TRUE(added.Result());
    }

    Recorder copy(5, true);
    auto reopened = store()->GetProductPresets(factory);
    ASSERT_TRUE(copy.dispatcher->RunUntil([&] { return reopened.IsCompleted(); }, std::chrono::seconds(5)));
    const auto kept = reopened.Result()->Get("Season");
    ASSERT_NE(kept, nullptr);
    // 0x1FFF has bits 0 to 12 set, one for each of the 13 blocks, so the selection must equal the
    // whole preset byte for byte.
    const auto all = kept->GetSelectedParts(0x1FFF, parts);
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(*all, data);
    copy.State().DeserialisePreset(*all);
    copy.Take();
    auto& a = source.State();
    auto& b = copy.State();
    // The states are compared one by one first, so that a failure names the part that was lost.
    EXPECT_EQ(b.ButtonModesState().Cached().modes, a.ButtonModesState().Cached().modes);
    EXPECT_EQ(b.ButtonLinksState().Cached().links, a.ButtonLinksState().Cached().links);
    EXPECT_EQ(b.DcIoState().Cached().operations, a.DcIoState().Cached().operations);
    EXPECT_EQ(b.DcIoState().Cached().sources, a.DcIoState().Cached().sources);
    EXPECT_EQ(b.AlerterState().Cached(), a.AlerterState().Cached());
    EXPECT_EQ(b.LabelsState().Labels(), a.LabelsState().Labels());
    EXPECT_EQ(b.PotsSettingsState().Settings().settings, a.PotsSettingsState().Settings().settings);
    EXPECT_EQ(b.FrontInputsState().State(), a.FrontInputsState().State());
    EXPECT_EQ(b.PotAssignmentsState().Table(), a.PotAssignmentsState().Table());
    EXPECT_EQ(b.ButtonAssignmentsState().Table(), a.ButtonAssignmentsState().Table());
    // Serialising the copy again covers what has no comparison of its own above.
    EXPECT_EQ(PresetData(b), data) << "every block, the mixer and the pots' volumes too";
}

TEST(SolvanePresetTest, Version271BecomesThirteenBlocks)
{
    // ADC and DAC filters, three {mode, gain} front inputs, labels from 12, then the parts.
    Legacy old(4096);
    // The offsets follow from the field sizes. 27 labels of 14 bytes from 12 end at 390, and the
    // pot assignments start at 392. Pots take 4 bytes each, so pot 26 lies at 1440 + 104 = 1544,
    // right before the button links at 1548. The links step by 8 bytes, which puts word 4 at 1580.
    old.At(0, {0xFF, 0xFF, 0xFF, 0xFF}) // the selection word is not used
        .At(4, {1, 3})
        .At(6, {2, 40, 0, 9, 3, 7})
        .Text(12, "ABCDEFGHIJKLMN")         // label 0, the whole field
        .Text(12 + 14 * 2, "Host")          // label 2; label 1 starts with 0
        .At(392 + 5, {3})                   // pot assignments
        .At(1440, {0x09, 0x00, 0x14, 0x03}) // pot 0: settings, volume and pan
        .At(1440 + 4 * 26, {0x01, 0, 0x1D, 0xF9})
        .At(1548 + 8 * 4, {0x04})   // button links, word 4
        .At(1764, {0x01})           // button modes
        .At(1776 + 7, {2})          // button assignments
        .At(2824, {0x02})           // DC pin directions
        .At(2912 + 0x84 + 3, {12}); // the mixer
    const auto data = Converted(old.bytes);
    ASSERT_TRUE(data.has_value());
    const auto blocks = Blocks(*data);
    ASSERT_EQ(blocks.size(), 13u);
    std::vector<std::pair<int, std::size_t>> shape;
    for (const auto& [type, payload] : blocks)
        shape.emplace_back(type, payload.size());
    // The second number is the size of the labels block: 15 bytes for the full label, 1 for the
    // empty one, 5 for "Host" and 24 for the other empty labels make 45, padded to 48.
    EXPECT_EQ(shape, PresetShape(64, 48));
    EXPECT_EQ(blocks[0].second, (Bytes{1, 3, 0xFF, 0xFF})) << "no sample rate or clock choice held";
    EXPECT_EQ(blocks[1].second, Bytes(64, 0)) << "64 empty channel names";
    // Each {mode, gain} pair becomes four bytes with the mode last, and the mode decides where the
    // gain goes. {2, 40} gives {0, 40, 0, 2}, with the gain in the second byte; {3, 7} gives {0,
    // 0, 7, 3}, with it in the third; {0, 9} gives zeros, so the gain 9 is dropped.
    EXPECT_EQ(blocks[11].second, (Bytes{0, 40, 0, 2, 0, 0, 0, 0, 0, 0, 7, 3}));
    // Fixed 14-byte fields become texts with a length byte in front. The full field must stop at
    // 14 characters and not run into label 1, which leaves a single 0 here.
    EXPECT_EQ(Bytes(blocks[10].second.begin(), blocks[10].second.begin() + 21),
              (Bytes{14,  'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J',
                     'K', 'L', 'M', 'N', 0,   4,   'H', 'o', 's', 't'}));
    // The four old bytes of a pot are split between two blocks: the two settings bytes go to block
    // 7, the volume and pan to block 8.
    EXPECT_EQ(Bytes(blocks[7].second.begin(), blocks[7].second.begin() + 2), (Bytes{0x09, 0}));
    EXPECT_EQ(Bytes(blocks[8].second.begin(), blocks[8].second.begin() + 2), (Bytes{0x14, 0x03}));
    // At two bytes per pot, pot 26 starts at 52. The 27 pots fill 54 bytes and the last two zeros
    // pad the block to 56.
    EXPECT_EQ(Bytes(blocks[8].second.begin() + 52, blocks[8].second.end()), (Bytes{0x1D, 0xF9, 0, 0}));
    EXPECT_EQ(blocks[12].second, Bytes(60, 0));

    // Applied to a demonstration device, each part reaches its state.
    Recorder d(5, true);
    d.State().DeserialisePreset(*data);
    d.Take();
    auto& state = d.State();
    EXPECT_EQ(state.LabelsState().Labels()[0], "ABCDEFGHIJKLMN");
    EXPECT_EQ(state.LabelsState().Labels()[1], "");
    EXPECT_EQ(state.LabelsState().Labels()[2], "Host");
    EXPECT_EQ(state.FrontInputsState().State()[1], 40);
    EXPECT_EQ(state.PotsSettingsState().Settings().settings[0], 0x09);
    // PotAt counts from 1 while the settings table counts from 0, so this is the pot written at
    // 1440, with volume 0x14 = 20.
    EXPECT_EQ(state.PotsState().PotAt(1).Volume(), 20);
    // The pan is a signed byte: 0xF9 = 249, and 249 - 256 = -7.
    EXPECT_EQ(state.PotsState().PotAt(27).Pan(), -7);
    EXPECT_EQ(state.PotAssignmentsState().Table()[5], 3);
    EXPECT_EQ(state.ButtonAssignmentsState().Table()[7], 2);
    EXPECT_EQ(state.ButtonLinksState().Cached().links[4], 0x4u);
    EXPECT_EQ(state.ButtonModesState().Cached().modes[0], 1u);
    EXPECT_EQ(state.DcIoState().Cached().directions, 0x2u);
    // The byte written at 0x84 + 3 in the mixer part comes out as the volume of bus node 3.
    EXPECT_EQ(state.DirectGainsState().GetController(Vt::Device::Types::StripType::BusNode, 3)->Volume(), 12);
}

TEST(SolvanePresetTest, Versions272And280FrontInputsAndAlerter)
{
    // 4-byte front input records from 8; the fourth byte loses its top bit.
    Legacy v272(4128);
    // Front inputs of 12 bytes from 8 put the labels at 20, eight bytes later than in the layout
    // above. 0x82 must come out as 0x02, while 0x7F has no top bit to lose. The 0xEE filler would
    // show up in block 12 if the alerter bytes were carried over.
    v272.At(8, {5, 6, 7, 0x82, 1, 2, 3, 0x7F}).At(4104, Bytes(24, 0xEE)).Text(20, "Desk");
    const auto a = Converted(v272.bytes);
    ASSERT_TRUE(a.has_value());
    const auto blocksA = Blocks(*a);
    ASSERT_EQ(blocksA.size(), 13u);
    EXPECT_EQ(blocksA[11].second, (Bytes{5, 6, 7, 0x02, 1, 2, 3, 0x7F, 0, 0, 0, 0}));
    EXPECT_EQ(blocksA[12].second, Bytes(60, 0)) << "its 24 alerter bytes are not converted";
    EXPECT_EQ(Bytes(blocksA[10].second.begin(), blocksA[10].second.begin() + 5),
              (Bytes{4, 'D', 'e', 's', 'k'}));

    // 4104 + 60 = 4164, so the alerter settings fill the payload to its end.
    Legacy v280(4164);
    Bytes alerter(60);
    // Running values from 1 to 60 make a shifted, shortened or zeroed copy visible.
    for (std::size_t i = 0; i < alerter.size(); ++i)
        alerter[i] = static_cast<std::uint8_t>(i + 1);
    v280.At(4104, alerter).At(2920 + 0x84, {29});
    const auto b = Converted(v280.bytes);
    ASSERT_TRUE(b.has_value());
    const auto blocksB = Blocks(*b);
    ASSERT_EQ(blocksB.size(), 13u);
    EXPECT_EQ(blocksB[12].second, alerter);
    EXPECT_EQ(blocksB[1].second, Bytes(64, 0));
    EXPECT_EQ(blocksB[2].second[0x84], 29);
}

TEST(SolvanePresetTest, Version290KeepsItsChannelNamesWithinTheNameLimit)
{
    Legacy v290(6212);
    const std::string accented = std::string(30, 'a') + "\xC3\xA9"; // 32 bytes, the last character two
    // Names are 32 bytes apart from 4167. Number 63 starts at 4167 + 2016 = 6183, which leaves 29
    // bytes before the payload ends at 6212; a full field would need three more.
    v290.Text(4167, "Mic 1")
        .Text(4167 + 32 * 10, std::string(32, 'x'))
        .Text(4167 + 32 * 11, accented)
        .Text(4167 + 32 * 40, "Program")
        .Text(4167 + 32 * 63, std::string(6212 - (4167 + 32 * 63), 'z')); // runs to the payload's end
    const auto data = Converted(v290.bytes);
    ASSERT_TRUE(data.has_value());
    ASSERT_LE(data->size(), SolvanePreset::cMaxResultSize);

    Recorder d(5, true);
    d.State().DeserialisePreset(*data);
    d.Take();
    auto& names = d.State().DanteChannelNamesState();
    EXPECT_EQ(names.GetInputName(0), "Mic 1");
    EXPECT_EQ(names.GetInputName(1), "");
    // A field of 32 characters without a terminator keeps 31 of them.
    EXPECT_EQ(names.GetInputName(10), std::string(31, 'x')) << "cut to what the name reader takes";
    // Cutting at 31 bytes would leave the first half of the two-byte character, so the name goes
    // back to the 30 bytes before it.
    EXPECT_EQ(names.GetInputName(11), std::string(30, 'a')) << "cut between characters";
    // The first 32 names are the inputs and the rest the outputs, so name 40 is output 8 and name
    // 63 is output 31.
    EXPECT_EQ(names.GetOutputName(8), "Program");
    EXPECT_EQ(names.GetOutputName(31), std::string(29, 'z')) << "the bytes past the payload count as zeros";
}

TEST(SolvanePresetTest, CurrentDataIsCopiedAnythingElseIsRefusedWithTheLogLine)
{
    // The recorder stays installed for the whole test and is taken out by the reset at its end, so
    // later tests do not log into it.
    const auto log = TestSupport::RecordingLog::Install();
    Recorder d(5, true);
    PopulateEveryState(d);
    const Bytes current = PresetData(d.State());
    ASSERT_GE(current.size(), SolvanePreset::cMinResultSize);
    // Data that already has today's blocks comes back byte for byte, although the preset version
    // given is 2.
    EXPECT_EQ(Converted(current), current) << "today's blocks stored under an older version";

    // None of these sizes is one of the older layouts, and 4097 is a single byte more than the
    // 4096 accepted above. Filled with ones, the data does not pass as today's blocks either: the
    // first header would announce 4 * 0x0101 = 1028 bytes, and so would those after it.
    for (const std::size_t size : {5000u, 3923u, 6293u, 4097u})
    {
        EXPECT_FALSE(Converted(Bytes(size, 1)).has_value()) << size;
        EXPECT_EQ(log->Count("Preset could not be converted"), 1u) << size;
        // Cleared so that the next size again expects exactly one line.
        log->Clear();
    }
    Bytes twelve = current;
    // 64 bytes are the 4-byte header and the 60-byte payload of the last block. Filling up with
    // zeros restores the total length, so the refusal must come from the blocks themselves and not
    // from the size.
    twelve.resize(current.size() - 64); // the alerter block gone: 12 blocks
    twelve.resize(current.size(), 0);
    EXPECT_FALSE(Converted(twelve).has_value());

    // A refused record is read past, so the one after it is read from its start.
    Record two;
    two.Add("Broken", Bytes(5000, 1)).Add("Fine", Legacy(4164).bytes);
    auto reader = two.buffer.GetReader();
    SolvanePreset first;
    SolvanePreset second;
    // Both calls share one reader and must stay in this order, as the second starts where the
    // first one left it.
    EXPECT_FALSE(first.ConvertFrom(0, 2, reader));
    EXPECT_TRUE(second.ConvertFrom(0, 2, reader));
    EXPECT_EQ(second.Name(), "Fine");
    Vt::Lib::Logger::ResetForTesting();
}

TEST(SolvanePresetTest, RecordLengthsAreCheckedBeforeAnythingIsRead)
{
    using Vt::Device::Models::InvalidDataError;
    // Leaves out the checks made by Converted, since these records are expected to throw before
    // there is a result to look at.
    const auto convert = [](Record& record)
    {
        SolvanePreset preset;
        auto reader = record.buffer.GetReader();
        return preset.ConvertFrom(0, 2, reader);
    };
    Record hugeName;
    // The name length claims about two billion bytes where three follow.
    hugeName.Add(0x7FFFFFFF, "abc", 4164, {});
    EXPECT_THROW(convert(hugeName), InvalidDataError);
    Record longName;
    // All 1001 bytes of the name are present, so here it is the length itself that is refused and
    // not a lack of data.
    longName.Add(std::string(1001, 'n'), Legacy(4164).bytes);
    EXPECT_THROW(convert(longName), InvalidDataError);
    Record shortData;
    // The name is in order, but the data length promises 4164 bytes and 100 follow.
    shortData.Add(4, "name", 4164, Bytes(100, 0));
    EXPECT_THROW(convert(shortData), InvalidDataError);

    // Storage 7 or 8 with preset version 1 holds today's record.
    Record today;
    // One block of type 1 with a single word of payload. It is far from a full set of thirteen
    // blocks and still comes back unchanged, so a record of this kind is not measured against the
    // older layouts.
    today.Add("Now", Bytes{1, 0, 1, 0, 9, 9, 9, 9});
    SolvanePreset preset;
    auto reader = today.buffer.GetReader();
    EXPECT_TRUE(preset.ConvertFrom(8, 1, reader));
    EXPECT_EQ(preset.RawData(), (Bytes{1, 0, 1, 0, 9, 9, 9, 9}));
}

} // namespace
