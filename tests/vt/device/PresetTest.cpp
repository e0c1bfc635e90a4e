/*
 * Checks the byte form of a stored preset and the cutting of selected parts out of its data.
 * Record tests lay bytes out with Record or Store, put them in a Source and restore presets from
 * its reader, whose position carries over from one record to the next. Selection tests pass a bit
 * mask and a part count to GetSelectedParts and compare the result with joined parts. An absent
 * optional stands for no data or nothing selected, InvalidDataError for bytes that do not add up.
 */
#include "vt/device/models/impl/Preset.h"
#include "PresetParts.h"
#include "vt/device/models/InvalidDataError.h"
#include "vt/lib/NativeBuffer.h"
#include "vt/lib/NativeReader.h"
#include "vt/lib/NativeWriter.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Vt::Device::Models::InvalidDataError;
using Vt::Device::Models::Impl::Preset;
using namespace DeviceTests;

// Appends the lowest byte first whatever the host's byte order: 0x0102 becomes 2, 1, 0, 0.
void PutU32(Bytes& bytes, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// dataLength is written as given and not taken from data, so a record can claim more bytes than
// follow it.
Bytes Record(std::string_view name, std::uint32_t dataLength, const Bytes& data)
{
    Bytes r;
    PutU32(r, static_cast<std::uint32_t>(name.size()));
    r.insert(r.end(), name.begin(), name.end());
    PutU32(r, dataLength);
    r.insert(r.end(), data.begin(), data.end());
    return r;
}

Bytes Store(const Preset& preset)
{
    Vt::Lib::NativeBuffer buffer(preset.RecordSize());
    auto writer = buffer.GetWriter();
    preset.StoreTo(writer);
    const auto data = buffer.Data();
    // Copied out because the buffer ends with this function.
    return Bytes(data.begin(), data.end());
}

// A buffer over bytes, read from the start.
struct Source
{
    explicit Source(const Bytes& bytes) : buffer(static_cast<std::uint32_t>(bytes.size()))
    {
        buffer.GetWriter().Write(std::span<const std::uint8_t>(bytes));
    }
    Vt::Lib::NativeReader Reader() { return buffer.GetReader(); }
    Vt::Lib::NativeBuffer buffer;
};

TEST(PresetRecord, IsNameAndDataEachAfterTheirLength)
{
    const Bytes data{1, 2, 3, 4, 5, 6, 7, 8};
    // Name length 1, the letter A, data length 8, then the data: 17 bytes with no padding between
    // the fields.
    const Bytes expected = Concat({{1, 0, 0, 0, 0x41, 8, 0, 0, 0}, data});
    EXPECT_EQ(Store(Preset("A", data)), expected);
}

TEST(PresetRecord, RoundTripsWithAndWithoutData)
{
    // The name length counts bytes, not characters: the umlaut takes two, so this name has 8. Both
    // records share one buffer, so the second restore starts where the first stopped.
    Source source(Concat({Store(Preset("B\xC3\xBChne 1", cDevice)), Store(Preset("Empty", std::nullopt))}));
    auto reader = source.Reader();
    Preset first, second;
    first.RestoreFrom(reader);
    second.RestoreFrom(reader);
    EXPECT_EQ(first.Name(), "B\xC3\xBChne 1");
    EXPECT_EQ(first.RawData(), cDevice);
    // A preset without data is a full record with length 0.
    EXPECT_EQ(second.Name(), "Empty");
    EXPECT_FALSE(second.RawData().has_value());
    EXPECT_EQ(reader.UnconsumedSize(), 0u);
}

TEST(PresetRecord, OversizedDataIsSkippedExactlyAndTheNextRecordStillReads)
{
    // One byte over the limit, with all its bytes present, so the size alone causes the refusal.
    // The reader must still pass over every one of them to find the next record.
    const Bytes huge(Preset::cMaxDataSize + 1, 0x55);
    Source source(Concat(
        {Record("Big", static_cast<std::uint32_t>(huge.size()), huge), Store(Preset("Next", cDevice))}));
    auto reader = source.Reader();
    Preset big, next;
    big.RestoreFrom(reader);
    next.RestoreFrom(reader);
    EXPECT_EQ(big.Name(), "Big");
    EXPECT_FALSE(big.RawData().has_value());
    EXPECT_FALSE(big.GetSelectedParts(1, 0).has_value()); // listed, but cannot be applied
    EXPECT_EQ(next.Name(), "Next");
    EXPECT_EQ(next.RawData(), cDevice);
}

TEST(PresetRecord, LengthsBeyondTheBytesLeftAreRefusedAndChangeNothing)
{
    const Bytes cases[] = {
        {0xFF, 0xFF, 0xFF, 0xFF, 'A'},            // name length far past the end
        Record("A", 0xFFFFFFF0u, {1, 2, 3, 4}),   // data length far past the end
        Record("A", 9, {1, 2, 3, 4, 5, 6, 7, 8}), // one byte short
        {1, 0, 0, 0, 'A', 8, 0},                  // truncated length field
        {},
    };
    for (const auto& bytes : cases)
    {
        Source source(bytes);
        auto reader = source.Reader();
        // Starts out filled so that a half-done restore would show: in the record one byte short,
        // the name A reads well before the data length fails.
        Preset preset("Kept", cDevice);
        EXPECT_THROW(preset.RestoreFrom(reader), InvalidDataError);
        EXPECT_EQ(preset.Name(), "Kept");
        EXPECT_EQ(preset.RawData(), cDevice);
    }
    // Here every announced byte is present and only the limit is broken. A name that is too long
    // throws, while data that is too long is merely dropped.
    Bytes longName(Preset::cMaxNameBytes + 1, 'n');
    Source source(Record(std::string(longName.begin(), longName.end()), 0, {}));
    auto reader = source.Reader();
    Preset preset;
    EXPECT_THROW(preset.RestoreFrom(reader), InvalidDataError);
}

TEST(PresetSelection, CutsTheSelectedPartsWithTheirHeaders)
{
    struct Case
    {
        std::uint32_t selection;
        std::int32_t numParts;
        std::optional<Bytes> expected;
    };
    // Bit n picks the part of index n, so 0b1010 gives parts 1 and 3. A part count of 0 leaves the
    // mask uncut and the number of parts unchecked.
    const Case cases[] = {
        {0b0101, 4, Concat({cDevice, cModelA})},
        {0xFFFFFFFFu, 0, Concat({cDevice, cNames, cModelA, cModelB})},
        {0b1010, 0, Concat({cNames, cModelB})},
        {0b1000, 4, cModelB},
        {0, 4, std::nullopt},
        {0b1000, 3, std::nullopt},  // cut to three bits: nothing left, the data is not walked
        {0b10000, 0, std::nullopt}, // a part that does not exist
    };
    for (const auto& c : cases)
        EXPECT_EQ(cFourParts.GetSelectedParts(c.selection, c.numParts), c.expected)
            << "selection " << c.selection << " numParts " << c.numParts;
}

TEST(PresetSelection, DataThatDoesNotAddUpIsInvalid)
{
    // Cut to three bits, 0b0101 still selects parts 0 and 2, so the data is walked and its four
    // parts contradict the count of 3. A count of 5 fails the same way.
    EXPECT_THROW(cFourParts.GetSelectedParts(0b0101, 3), InvalidDataError);
    EXPECT_THROW(cFourParts.GetSelectedParts(0b0101, 5), InvalidDataError);

    // A header of two bytes, a part of zero words, and a part announcing two words with only one
    // left. Selection 1 wants just the intact first part, so the throw shows that the walk goes on
    // to the end of the data.
    Bytes truncatedHeader = Concat({cDevice, {2, 0}});
    Bytes emptyPart = Concat({cDevice, {2, 0, 0, 0}});
    Bytes pastTheEnd = Concat({cDevice, Part(2, 2, 1)});
    pastTheEnd.resize(pastTheEnd.size() - 4);
    for (const auto& data : {truncatedHeader, emptyPart, pastTheEnd})
        EXPECT_THROW(Preset("Bad", data).GetSelectedParts(1, 0), InvalidDataError);

    EXPECT_FALSE(Preset("None", std::nullopt).GetSelectedParts(0xFFFFFFFFu, 0).has_value());
}

TEST(PresetSelection, ThirtyTwoPartsUseEveryBit)
{
    Bytes data;
    for (std::uint8_t i = 0; i < 32; ++i)
    {
        const auto part = Part(i, 1, i);
        data.insert(data.end(), part.begin(), part.end());
    }
    const Preset preset("All", data);
    EXPECT_EQ(preset.GetSelectedParts(0xFFFFFFFFu, 32), data);
    // Bit 31 is the last one a 32-bit mask has. A count of 32 is a limit of its own, since
    // shifting a 32-bit value by 32 is undefined in C++.
    EXPECT_EQ(preset.GetSelectedParts(0x80000000u, 0), Part(31, 1, 31));
}

} // namespace
