/*
 * Exercises NativeBuffer, a byte buffer of fixed capacity with a write and a read position, and
 * the readers, writers and streams it hands out. Bytes are stored, then Produce moves the write
 * position over them; Consume moves the read position towards it, and Data is the range between.
 * Readers and writers share the buffer's own positions, while a stream keeps its own and passes it
 * on when disposed or destroyed. A refused request leaves the positions unchanged and either
 * raises a RangeError naming the parameter or reports false.
 */
#include "vt/lib/NativeBuffer.h"
#include "vt/lib/RangeError.h"
#include "vt/lib/StreamError.h"
#include "vt/lib/VtBinaryReader.h"
#include "vt/lib/VtBinaryWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using Vt::Lib::NativeBuffer;
using Vt::Lib::RangeError;

// A 16-byte record written and read at explicit offsets.
struct Rec16
{
    // The fields fill it without gaps: a at 0, b at 4, c at 6, d at 7 and e from 8 to 15.
    static constexpr std::size_t Size = 16;
    std::uint32_t a = 0;
    std::uint16_t b = 0;
    std::uint8_t c = 0;
    std::uint8_t d = 0;
    std::uint64_t e = 0;

    // The fixed extent makes the length part of the type, so no size check is needed here.
    static Rec16 Read(std::span<const std::uint8_t, Size> bytes)
    {
        using Vt::Lib::ByteOrder;
        return {ByteOrder::LoadLe<std::uint32_t>(bytes, 0), ByteOrder::LoadLe<std::uint16_t>(bytes, 4),
                bytes[6], bytes[7], ByteOrder::LoadLe<std::uint64_t>(bytes, 8)};
    }
    void Write(std::span<std::uint8_t, Size> bytes) const
    {
        using Vt::Lib::ByteOrder;
        // Storing field by field in a set byte order keeps the layout independent of the host and
        // of struct padding.
        ByteOrder::StoreLe(bytes, 0, a);
        ByteOrder::StoreLe(bytes, 4, b);
        bytes[6] = c;
        bytes[7] = d;
        ByteOrder::StoreLe(bytes, 8, e);
    }
};

// Runs op and expects a RangeError naming param.
void ExpectRangeError(const std::function<void()>& op, const std::string& param)
{
    // Another type of exception leaves this function, and GoogleTest reports it as a failure.
    try
    {
        op();
        ADD_FAILURE() << "no range error, expected one naming " << param;
    }
    catch (const RangeError& error)
    {
        EXPECT_EQ(error.ParamName(), param);
        EXPECT_NE(std::string(error.what()).find(param), std::string::npos);
    }
}

// Appends the bytes 1, 2, 3 and so on, starting again at 1 in each call. The caller must leave
// room for count, as the bytes are stored before Produce checks the capacity.
void Fill(NativeBuffer& buffer, std::uint32_t count)
{
    for (std::uint32_t i = 0; i < count; ++i)
    {
        // Bytes covers the whole capacity, so the write position has to be added by hand.
        buffer.Bytes()[buffer.WritePosition() + i] = static_cast<std::uint8_t>(i + 1);
    }
    buffer.Produce(count);
}

TEST(NativeBuffer, NewBufferIsEmptyAndFree)
{
    NativeBuffer buffer(16);
    EXPECT_EQ(buffer.FreeSize(), 16u);
    EXPECT_EQ(buffer.UnconsumedSize(), 0u);
    EXPECT_TRUE(buffer.Data().empty());
    EXPECT_EQ(buffer.Bytes().size(), 16u);
}

TEST(NativeBuffer, ProduceBeyondCapacityRaisesAndKeepsPosition)
{
    NativeBuffer buffer(16);
    buffer.Produce(16);
    ExpectRangeError([&] { buffer.Produce(1); }, "WritePosition");
    EXPECT_EQ(buffer.WritePosition(), 16u);
}

TEST(NativeBuffer, ConsumeBeyondWritePosition)
{
    NativeBuffer buffer(32);
    Fill(buffer, 16);
    // TryConsume reports the refusal that Consume raises.
    EXPECT_FALSE(buffer.TryConsume(17));
    ExpectRangeError([&] { buffer.Consume(17); }, "ReadPosition");
    EXPECT_EQ(buffer.ReadPosition(), 0u);
    EXPECT_TRUE(buffer.TryConsume(16));
    EXPECT_EQ(buffer.UnconsumedSize(), 0u);
}

TEST(NativeBuffer, SumsThatWrapAreOutOfRange)
{
    NativeBuffer buffer(16);
    Fill(buffer, 4);
    buffer.Consume(1);
    // In 32 bits 4 + 0xFFFFFFFF wraps to 3, which a plain comparison with the capacity would
    // accept. The read position wraps the same way from 1 to 0.
    ExpectRangeError([&] { buffer.Produce(0xFFFFFFFF); }, "WritePosition");
    ExpectRangeError([&] { buffer.Consume(0xFFFFFFFF); }, "ReadPosition");
    EXPECT_FALSE(buffer.TryConsume(0xFFFFFFFF));
    EXPECT_EQ(buffer.WritePosition(), 4u);
    EXPECT_EQ(buffer.ReadPosition(), 1u);
}

TEST(NativeBuffer, OffsetReadPosition)
{
    NativeBuffer buffer(16);
    Fill(buffer, 12);
    ExpectRangeError([&] { buffer.OffsetReadPosition(-1); }, "offset");
    buffer.SetReadPosition(10);
    buffer.OffsetReadPosition(-4);
    EXPECT_EQ(buffer.ReadPosition(), 6u);
    // 6 + 7 is 13, beyond the 12 bytes written; the reader's -7 would end at -1. Both ends are
    // checked.
    ExpectRangeError([&] { buffer.OffsetReadPosition(7); }, "offset");
    ExpectRangeError([&] { buffer.GetReader().OffsetBy(-7); }, "offset");
    EXPECT_EQ(buffer.ReadPosition(), 6u);
}

TEST(NativeBuffer, PositionSettersCheckTheirBounds)
{
    NativeBuffer buffer(16);
    Fill(buffer, 8);
    ExpectRangeError([&] { buffer.SetWritePosition(17); }, "WritePosition");
    ExpectRangeError([&] { buffer.SetReadPosition(9); }, "ReadPosition");
    EXPECT_EQ(buffer.WritePosition(), 8u);
    EXPECT_EQ(buffer.ReadPosition(), 0u);
    // The write position must move first, because it is the upper bound of the read position.
    buffer.SetWritePosition(16);
    buffer.SetReadPosition(16);
    EXPECT_EQ(buffer.UnconsumedSize(), 0u);
}

TEST(NativeBuffer, RewindWriteKeepsReadPositionClearResetsBoth)
{
    NativeBuffer buffer(16);
    Fill(buffer, 10);
    buffer.Consume(4);
    // After this the read position, 4, lies above the write position, 0. Code that rewinds must
    // not rely on the usual order of the two; Clear restores it.
    buffer.RewindWritePosition();
    EXPECT_EQ(buffer.WritePosition(), 0u);
    EXPECT_EQ(buffer.ReadPosition(), 4u);
    buffer.Clear();
    EXPECT_EQ(buffer.WritePosition(), 0u);
    EXPECT_EQ(buffer.ReadPosition(), 0u);
}

TEST(NativeBuffer, DataIsTheUnconsumedRange)
{
    NativeBuffer buffer(16);
    Fill(buffer, 6);
    buffer.Consume(2);
    const auto data = buffer.Data();
    ASSERT_EQ(data.size(), 4u);
    // Of the bytes 1 to 6 the first two are consumed, which leaves 3 to 6.
    EXPECT_EQ(data[0], 3);
    EXPECT_EQ(data[3], 6);
}

TEST(NativeBuffer, DisposeTwiceLeavesAnEmptyBuffer)
{
    NativeBuffer buffer(16);
    Fill(buffer, 4);
    buffer.Dispose();
    buffer.Dispose();
    EXPECT_EQ(buffer.Capacity(), 0u);
    EXPECT_TRUE(buffer.Data().empty());
    // With a capacity of 0 even one byte is out of range.
    ExpectRangeError([&] { buffer.Produce(1); }, "WritePosition");
}

TEST(NativeReader, ConsumeAsRecordNeedsTheWholeRecord)
{
    NativeBuffer buffer(32);
    Fill(buffer, 12);
    // Starts as true so that the false below must come from the call.
    bool isOk = true;
    buffer.GetReader().ConsumeAs<Rec16>(isOk);
    EXPECT_FALSE(isOk);
    EXPECT_EQ(buffer.ReadPosition(), 0u);

    // Completes the 16 bytes with 1 to 4 again, which is why the upper half of e reads 04030201.
    Fill(buffer, 4);
    const Rec16 rec = buffer.GetReader().ConsumeAs<Rec16>(isOk);
    EXPECT_TRUE(isOk);
    EXPECT_EQ(buffer.ReadPosition(), 16u);
    EXPECT_EQ(rec.a, 0x04030201u);
    EXPECT_EQ(rec.b, 0x0605u);
    EXPECT_EQ(rec.c, 7);
    EXPECT_EQ(rec.d, 8);
    EXPECT_EQ(rec.e, 0x040302010C0B0A09u);
}

TEST(NativeReader, PeekConsumeAndSharedPosition)
{
    NativeBuffer buffer(16);
    Fill(buffer, 8);
    const auto reader = buffer.GetReader();
    // Both readers act on the buffer's one read position, so the bytes taken through one are
    // missing from the other.
    const auto other = buffer.GetReader();
    bool isOk = false;
    EXPECT_EQ(reader.PeekAs<std::uint16_t>(isOk), 0x0201);
    EXPECT_TRUE(isOk);
    EXPECT_EQ(buffer.ReadPosition(), 0u);

    const auto bytes = reader.Consume(3, isOk);
    ASSERT_TRUE(isOk);
    EXPECT_EQ(bytes.size(), 3u);
    EXPECT_EQ(other.UnconsumedSize(), 5u);

    // Six bytes are asked for and five are left: the result is empty and nothing is consumed, so
    // ConsumeAll still gets all five.
    EXPECT_TRUE(other.Consume(6, isOk).empty());
    EXPECT_FALSE(isOk);
    EXPECT_EQ(reader.ConsumeAll().size(), 5u);
    EXPECT_EQ(other.UnconsumedSize(), 0u);
    reader.ConsumeAs<std::uint8_t>(isOk);
    EXPECT_FALSE(isOk);
}

TEST(NativeWriter, RecordThatDoesNotFitRaisesAndKeepsPosition)
{
    NativeBuffer buffer(16);
    buffer.Produce(4);
    const auto writer = buffer.GetWriter();
    // 12 bytes are free, too few for the 16 of the record or the 13 asked for next.
    ExpectRangeError([&] { writer.Write(Rec16{}); }, "WritePosition");
    ExpectRangeError([&] { writer.Allocate(13); }, "WritePosition");
    EXPECT_EQ(writer.Position(), 4u);
    EXPECT_EQ(writer.FreeSize(), 12u);
}

TEST(NativeWriter, WritesLittleEndianAndRecordsRoundTrip)
{
    NativeBuffer buffer(32);
    const auto writer = buffer.GetWriter();
    writer.Write(std::uint32_t{0x01020304});
    writer.Write(Rec16{0xA1A2A3A4, 0xB1B2, 0xC1, 0xD1, 0xE1E2E3E4E5E6E7E8});
    const std::uint8_t tail[] = {0x55, 0x66};
    // A byte array is copied as it stands. The total is 4 + 16 + 2 = 22 bytes.
    writer.Write(tail);
    EXPECT_EQ(buffer.WritePosition(), 22u);
    const std::vector<std::uint8_t> expected = {4, 3, 2, 1, 0xA4, 0xA3, 0xA2, 0xA1, 0xB2, 0xB1, 0xC1};
    EXPECT_EQ(std::vector<std::uint8_t>(buffer.Data().begin(), buffer.Data().begin() + 11), expected);

    bool isOk = false;
    const auto reader = buffer.GetReader();
    // Skips the leading integer so that the record is read from its first byte.
    reader.Consume(4, isOk);
    const Rec16 rec = reader.ConsumeAs<Rec16>(isOk);
    EXPECT_EQ(rec.e, 0xE1E2E3E4E5E6E7E8u);
    EXPECT_EQ(reader.ConsumeAs<std::uint16_t>(isOk), 0x6655);
}

TEST(NativeStreams, WriteStreamMovesWritePositionOnDispose)
{
    NativeBuffer buffer(16);
    {
        auto stream = buffer.GetWriteStream();
        stream.Stream().write("hello", 5);
        // The bytes are already in the buffer but do not count as written until the stream is
        // disposed.
        EXPECT_EQ(buffer.WritePosition(), 0u);
        stream.Dispose();
        EXPECT_EQ(buffer.WritePosition(), 5u);
        // Writes after the stream was disposed are not undone when it goes.
        buffer.GetWriter().Allocate(3);
    }
    EXPECT_EQ(buffer.WritePosition(), 8u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.Data().data()), 5), "hello");
}

TEST(NativeStreams, WriteStreamStartsAtWritePositionAndUpdatesOnDestruction)
{
    NativeBuffer buffer(8);
    buffer.Produce(2);
    {
        auto stream = buffer.GetWriteStream();
        Vt::Lib::VtBinaryWriter writer(stream.Stream());
        writer.WriteBe(std::uint32_t{0xCAFEBABE});
        // Stream positions count from where the stream began, so 2 is buffer offset 4 and the next
        // byte replaces 0xBA.
        stream.Stream().seekp(2);
        writer.Write(std::uint8_t{0x11});
    }
    // The start, 2, plus the stream's last position, 3. The end of the data follows that position
    // and not the furthest byte written, so 0xBE at offset 5 is left out.
    EXPECT_EQ(buffer.WritePosition(), 5u);
    EXPECT_EQ(buffer.Bytes()[2], 0xCA);
    EXPECT_EQ(buffer.Bytes()[4], 0x11);
}

TEST(NativeStreams, FullWriteStreamRaises)
{
    NativeBuffer buffer(6);
    auto stream = buffer.GetWriteStream();
    Vt::Lib::VtBinaryWriter writer(stream.Stream());
    writer.Write(std::uint32_t{1});
    // Two bytes are left for a value of four.
    EXPECT_THROW(writer.Write(std::uint32_t{2}), Vt::Lib::StreamError);
    stream.Dispose();
    // How many bytes of the failed write count is left open; only the capacity is a firm limit.
    EXPECT_LE(buffer.WritePosition(), 6u);
}

TEST(NativeStreams, ReadStreamCoversUnconsumedBytes)
{
    NativeBuffer buffer(16);
    Fill(buffer, 8);
    buffer.Consume(2);
    {
        auto stream = buffer.GetReadStream();
        Vt::Lib::VtBinaryReader reader(stream.Stream());
        EXPECT_EQ(reader.ReadUshortBe(), 0x0304);
        // A request for more than is left returns the remaining four bytes.
        EXPECT_EQ(reader.ReadBytes(10).size(), 4u);
        stream.Stream().seekg(1);
        EXPECT_EQ(reader.ReadByte(), 4);
    }
    // The start, 2, plus the stream's last position, 2, after the byte at 1 was read. Having read
    // to the end earlier does not count.
    EXPECT_EQ(buffer.ReadPosition(), 4u);
}

} // namespace
