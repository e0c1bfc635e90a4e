/*
 * Writes two blocks in turn: StartBlock returns the writer to fill, and EndBlock closes the block
 * and returns its padded data size, not counting the four header bytes.
 */
#include "vt/device/models/impl/BlockSerialiser.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace
{

using Vt::Device::Models::Impl::BlockSerialiser;
using Bytes = std::vector<std::uint8_t>;

TEST(BlockSerialiser, BlocksArePaddedAndCountedInWords)
{
    BlockSerialiser s;
    auto& w = s.StartBlock(1);
    w.WriteU32(0x04030201);
    w.WriteU8(5); // 5 bytes: two words, three padding zeros
    EXPECT_EQ(s.EndBlock(), 8u);
    s.StartBlock(9, 3).WriteU16(0xBBAA);
    EXPECT_EQ(s.EndBlock(), 4u);

    const Bytes expected{1, 0, 2, 0, 1, 2, 3, 4, 5, 0, 0, 0, 9, 3, 1, 0, 0xAA, 0xBB, 0, 0};
    const auto data = s.GetData();
    EXPECT_EQ(Bytes(data.begin(), data.end()), expected);

    s.Reset();
    EXPECT_TRUE(s.GetData().empty());
    // After Reset no block is open, so there is nothing to end.
    EXPECT_THROW(s.EndBlock(), std::logic_error);
}

} // namespace
