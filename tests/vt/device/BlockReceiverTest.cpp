// Block reassembly against parts framed by hand from the documented layouts:
// current parts {id, part, total words LE16} + data; legacy parts {id, part, 0, 0, type,
// param, total words LE16} + data.
#include "vt/device/models/impl/BlockReceiver.h"

#include "vt/device/models/impl/LegacyBlockReceiver.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

using Vt::Device::Models::Impl::BlockReceiver;
using Vt::Device::Models::Impl::LegacyBlockReceiver;
using Bytes = std::vector<std::uint8_t>;

// These are data bytes per part without the header. With its own header a part is 1432 bytes in
// either layout: 1428 + 4 for current devices, 1424 + 8 for legacy ones. All three sizes are
// multiples of four, since totals travel as word counts.
constexpr std::uint32_t cBhipPart = 1428;
constexpr std::uint32_t cUhipPart = 480;
constexpr std::uint32_t cLegacyPart = 1424;

// The block's byte i is (i * 7 + 3) mod 251, so every misplaced byte shows.
std::uint8_t BlockByte(std::size_t i)
{
    // The pattern repeats only after 251 bytes, and no part size used here is a multiple of 251.
    // Part 1 of 1428 bytes starts 173 steps into the pattern, so swapped parts differ as well.
    return static_cast<std::uint8_t>((i * 7 + 3) % 251);
}

Bytes CurrentPart(std::uint8_t id, std::uint8_t part, std::uint32_t totalBytes, std::uint32_t partSize,
                  std::uint32_t dataBytes)
{
    // The total must be a multiple of four, or the division loses the rest. 16384 bytes become
    // 4096 words, sent as 0x00, 0x10.
    const std::uint16_t words = static_cast<std::uint16_t>(totalBytes / 4);
    Bytes b{id, part, static_cast<std::uint8_t>(words & 0xFF), static_cast<std::uint8_t>(words >> 8)};
    // dataBytes is independent of totalBytes, so a test can frame a part whose length contradicts
    // its header.
    for (std::uint32_t i = 0; i < dataBytes; ++i)
        b.push_back(BlockByte(part * partSize + i));
    return b;
}

std::uint32_t PartBytes(std::uint32_t total, std::uint32_t partSize, std::uint32_t part)
{
    // Unsigned arithmetic: part * partSize must not exceed total, or the difference wraps and a
    // full part comes back. Part 11 of 16384 bytes holds 16384 - 11 * 1428 = 676.
    return std::min(partSize, total - part * partSize);
}

std::size_t SendAll(BlockReceiver& rx, std::uint8_t id, std::uint32_t total, std::uint32_t partSize,
                    std::span<const std::uint8_t>* block = nullptr)
{
    // Rounds up, so 1436 bytes take two parts of 1428. A total of 0 gives no parts and therefore
    // no completions.
    const std::uint32_t parts = (total + partSize - 1) / partSize;
    std::size_t completions = 0;
    for (std::uint32_t p = 0; p < parts; ++p)
    {
        const Bytes payload =
            CurrentPart(id, static_cast<std::uint8_t>(p), total, partSize, PartBytes(total, partSize, p));
        const auto out = rx.ReadPacket(payload, true);
        if (!out.empty())
        {
            ++completions;
            // The span owns no bytes, so callers read it while the receiver is in scope and before
            // they feed it again.
            if (block)
                *block = out;
        }
    }
    return completions;
}

void ExpectBlock(std::span<const std::uint8_t> block, std::uint32_t total, std::size_t offset = 0)
{
    // The size check comes first because it returns before the loop can index past the span. An
    // ASSERT leaves only this helper; the calling test carries on.
    ASSERT_EQ(block.size(), total + offset);
    for (std::size_t i = 0; i < total; ++i)
        ASSERT_EQ(block[offset + i], BlockByte(i)) << "at " << i;
}

TEST(BlockReceiver, SinglePacketPayloadIsTheBlock)
{
    BlockReceiver rx(cBhipPart);
    // Read as a part this would be number 7 of a one-word block. With the multi-packet flag false
    // those bytes are ordinary data and come back with the rest.
    const Bytes payload{1, 7, 1, 0, 0xAA, 0xBB, 0xCC, 0xDD};
    const auto block = rx.ReadPacket(payload, false);
    EXPECT_EQ(Bytes(block.begin(), block.end()), payload);
    EXPECT_TRUE(rx.ReadPacket({}, false).empty());
}

struct SizeCase
{
    std::uint32_t partSize;
    std::uint32_t total;
    bool completes;
};

class BlockReceiverSizes : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(BlockReceiverSizes, CompletesExactlyWhenWithinLimits)
{
    const SizeCase c = GetParam();
    BlockReceiver rx(c.partSize);
    std::span<const std::uint8_t> block;
    // Counting completions, rather than noting that one happened, also catches a block delivered
    // twice.
    EXPECT_EQ(SendAll(rx, 9, c.total, c.partSize, &block), c.completes ? 1u : 0u);
    if (c.completes)
        ExpectBlock(block, c.total);
}

// The two limits are tested apart: 15364 bytes are under 16384 but need 33 parts, while 16388
// bytes need only 12 parts but are too long.
INSTANTIATE_TEST_SUITE_P(Sizes, BlockReceiverSizes,
                         ::testing::Values(SizeCase{cBhipPart, 2856, true},   // two full parts
                                           SizeCase{cBhipPart, 1436, true},   // 1428 + 8
                                           SizeCase{cBhipPart, 16384, true},  // 12 parts, last 676
                                           SizeCase{cUhipPart, 15360, true},  // 32 parts of 480
                                           SizeCase{cUhipPart, 15364, false}, // 33 parts
                                           SizeCase{cBhipPart, 16388, false}, // beyond 16384
                                           SizeCase{cBhipPart, 0, false}));

TEST(BlockReceiver, LastPartOf16KiBIs676Bytes)
{
    BlockReceiver rx(cBhipPart);
    for (std::uint8_t p = 0; p < 11; ++p)
        ASSERT_TRUE(rx.ReadPacket(CurrentPart(1, p, 16384, cBhipPart, cBhipPart), true).empty());
    // A last part of the wrong size contradicts the transaction.
    EXPECT_TRUE(rx.ReadPacket(CurrentPart(1, 11, 16384, cBhipPart, 680), true).empty());
    // The whole transaction is gone, not just the bad part: otherwise the eleven good parts would
    // still be waiting for their last one.
    EXPECT_FALSE(rx.IsReceiving());
}

TEST(BlockReceiver, PartsInAnyOrderAndDuplicatesIgnored)
{
    BlockReceiver rx(cBhipPart);
    // 4184 bytes, so the last part holds 1328 and is the only short one.
    const std::uint32_t total = 3 * cBhipPart - 100;
    const Bytes p0 = CurrentPart(4, 0, total, cBhipPart, cBhipPart);
    const Bytes p1 = CurrentPart(4, 1, total, cBhipPart, cBhipPart);
    const Bytes p2 = CurrentPart(4, 2, total, cBhipPart, cBhipPart - 100);
    // The short last part comes first, so its place must follow from its part number and not from
    // what has already arrived.
    EXPECT_TRUE(rx.ReadPacket(p2, true).empty());
    EXPECT_TRUE(rx.ReadPacket(p2, true).empty()); // duplicate: no reset
    EXPECT_TRUE(rx.ReadPacket(p0, true).empty());
    const auto block = rx.ReadPacket(p1, true);
    ExpectBlock(block, total);
    // A late copy of the completed transaction is not a second block.
    EXPECT_TRUE(rx.ReadPacket(p1, true).empty());
    EXPECT_TRUE(rx.ReadPacket(p0, true).empty());
}

TEST(BlockReceiver, ContradictingPartDropsTheTransactionUntilANewId)
{
    BlockReceiver rx(cBhipPart);
    // Two full parts. Announcing 4 bytes more leaves part 1 a full part, so only the differing
    // total can cause the reset.
    const std::uint32_t total = 2 * cBhipPart;
    EXPECT_TRUE(rx.ReadPacket(CurrentPart(5, 0, total, cBhipPart, cBhipPart), true).empty());
    // Same id, another total: reset.
    EXPECT_TRUE(rx.ReadPacket(CurrentPart(5, 1, total + 4, cBhipPart, cBhipPart), true).empty());
    EXPECT_FALSE(rx.IsReceiving());
    // The rest of that transaction is now ignored...
    EXPECT_TRUE(rx.ReadPacket(CurrentPart(5, 1, total, cBhipPart, cBhipPart), true).empty());
    EXPECT_TRUE(rx.ReadPacket(CurrentPart(5, 0, total, cBhipPart, cBhipPart), true).empty());
    // ...and a resend under a new id completes.
    std::span<const std::uint8_t> block;
    EXPECT_EQ(SendAll(rx, 6, total, cBhipPart, &block), 1u);
    ExpectBlock(block, total);
}

TEST(BlockReceiver, MissingPartLeavesTheBlockIncompleteUntilANewId)
{
    BlockReceiver rx(cBhipPart);
    const std::uint32_t total = 3 * cBhipPart;
    EXPECT_TRUE(rx.ReadPacket(CurrentPart(7, 0, total, cBhipPart, cBhipPart), true).empty());
    EXPECT_TRUE(rx.ReadPacket(CurrentPart(7, 2, total, cBhipPart, cBhipPart), true).empty());
    EXPECT_TRUE(rx.IsReceiving());
    std::span<const std::uint8_t> block;
    // The new id replaces the unfinished block although part 1 of the old one never came.
    EXPECT_EQ(SendAll(rx, 8, total, cBhipPart, &block), 1u);
    ExpectBlock(block, total);
}

TEST(BlockReceiver, MalformedPartsAreDropped)
{
    BlockReceiver rx(cBhipPart);
    EXPECT_TRUE(rx.ReadPacket(Bytes{1, 0, 1}, true).empty()); // shorter than its header
    // Part number beyond the announced count resets.
    EXPECT_TRUE(rx.ReadPacket(CurrentPart(2, 0, 8, cBhipPart, 8), true).size() == 8);
    // Part 200 of a two-part block would lie at byte 285600, far outside a 16384-byte block.
    EXPECT_TRUE(rx.ReadPacket(CurrentPart(3, 200, 2 * cBhipPart, cBhipPart, cBhipPart), true).empty());
    EXPECT_FALSE(rx.IsReceiving());
}

Bytes LegacyPart(std::uint8_t id, std::uint8_t part, std::uint8_t type, std::uint8_t param,
                 std::uint32_t totalBytes, std::uint32_t dataBytes)
{
    const std::uint16_t words = static_cast<std::uint16_t>(totalBytes / 4);
    Bytes b{id,
            part,
            0,
            0,
            type,
            param,
            static_cast<std::uint8_t>(words & 0xFF),
            static_cast<std::uint8_t>(words >> 8)};
    for (std::uint32_t i = 0; i < dataBytes; ++i)
        b.push_back(BlockByte(part * cLegacyPart + i));
    return b;
}

TEST(LegacyBlockReceiver, AssembledBlockStartsWithItsBlockHeader)
{
    LegacyBlockReceiver rx(cLegacyPart);
    const std::uint32_t total = 2 * cLegacyPart + 40;
    // Part 0 arrives last and is the only one carrying type 2 and param 17, so the header cannot
    // be taken from the first arrival.
    EXPECT_TRUE(rx.ReadPacket(LegacyPart(3, 2, 0, 0, total, 40), true).empty());
    EXPECT_TRUE(rx.ReadPacket(LegacyPart(3, 1, 0, 0, total, cLegacyPart), true).empty());
    const auto block = rx.ReadPacket(LegacyPart(3, 0, 2, 17, total, cLegacyPart), true);
    // The announced total covers the data only; the block header adds four bytes. Here 2888 bytes
    // are 722 words, giving header bytes 0xD2 and 2.
    ASSERT_EQ(block.size(), total + 4);
    const std::uint16_t words = static_cast<std::uint16_t>(total / 4);
    EXPECT_EQ(block[0], 2);
    EXPECT_EQ(block[1], 17);
    EXPECT_EQ(block[2], words & 0xFF);
    EXPECT_EQ(block[3], words >> 8);
    ExpectBlock(block, total, 4);
}

TEST(LegacyBlockReceiver, BlockMustFitWithItsHeader)
{
    LegacyBlockReceiver rx(cLegacyPart);
    // 16384 bytes of payload plus the 4-byte header do not fit the buffer.
    EXPECT_TRUE(rx.ReadPacket(LegacyPart(1, 0, 0, 0, 16384, cLegacyPart), true).empty());
    EXPECT_FALSE(rx.IsReceiving());
    // 16380 + 4 is exactly 16384, the largest legacy block that is accepted.
    EXPECT_TRUE(rx.ReadPacket(LegacyPart(2, 0, 0, 0, 16380, cLegacyPart), true).empty());
    EXPECT_TRUE(rx.IsReceiving());
    EXPECT_TRUE(rx.ReadPacket(Bytes{2, 0, 0, 0, 0, 0, 0}, true).empty()); // 7 bytes: too short
}

} // namespace
