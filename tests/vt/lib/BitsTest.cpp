/*
 * Checks the bit helpers: building masks, and reading, inserting and clearing bits or fields in
 * words of several widths. The inserting calls that take the word by reference change it in place
 * and return whether it changed, whereas the Into forms return the new word.
 */
#include "vt/lib/Bits.h"

#include <gtest/gtest.h>

namespace
{

using Vt::Lib::Bits;

TEST(Bits, MasksAreExactUpToTheFullWidth)
{
    // Zero and the full width are the edge cases, as shifting a word by its own width is undefined
    // in C++.
    EXPECT_EQ(Bits::Mask(0), 0u);
    EXPECT_EQ(Bits::Mask(4), 0xFu);
    EXPECT_EQ(Bits::Mask(31), 0x7FFFFFFFu);
    EXPECT_EQ(Bits::Mask(32), 0xFFFFFFFFu);
    EXPECT_EQ(Bits::MaskL(33), 0x1FFFFFFFFu);
    EXPECT_EQ(Bits::MaskL(64), ~std::uint64_t{0});
    // Single bits take the position modulo the word width.
    EXPECT_EQ(Bits::OneAt(31), 0x80000000u);
    // 33 modulo 32 is 1, which gives the value 2.
    EXPECT_EQ(Bits::OneAt(33), 2u);
    EXPECT_EQ(Bits::OneAtL(63), 0x8000000000000000u);
    EXPECT_EQ(Bits::ZeroAt(0), 0xFFFFFFFEu);
}

TEST(Bits, PackedFields)
{
    // The last argument counts fields, not bits: field 2 of width 4 is bits 8 to 11, which hold 3
    // in 0xF300.
    EXPECT_EQ(Bits::ExtractBitField<std::uint32_t>(0xF300, 4, 2), 3u);
    std::uint8_t data = 0x00;
    EXPECT_TRUE(Bits::InsertBitField<std::uint8_t>(5, 4, 1, data));
    EXPECT_EQ(data, 0x50);
    EXPECT_FALSE(Bits::InsertBitField<std::uint8_t>(5, 4, 1, data));
    // A value wider than its field is cut to the field.
    std::uint16_t word = 0xFFFF;
    // 0x12 is cut to 2 and replaces bits 8 to 11, so the neighbouring fields keep their ones.
    EXPECT_TRUE(Bits::InsertBitField<std::uint16_t>(0x12, 4, 2, word));
    EXPECT_EQ(word, 0xF2FF);
    // Whole-word field and the top field of a 64-bit word.
    EXPECT_EQ(Bits::ExtractBitField<std::uint32_t>(0xDEADBEEF, 32, 0), 0xDEADBEEFu);
    std::uint64_t wide = 0;
    // Field 15 of width 4 starts at bit 60.
    EXPECT_TRUE(Bits::InsertBitField<std::uint64_t>(0xA, 4, 15, wide));
    EXPECT_EQ(wide, 0xA000000000000000u);
    EXPECT_EQ(Bits::ExtractBitField<std::uint64_t>(wide, 4, 15), 0xAu);
}

TEST(Bits, AssignBitsReturnsTheChangedBits)
{
    std::uint8_t data = 0x05;
    // 0x05 and 0x0F differ in bits 1 and 3, which is 0x0A.
    EXPECT_EQ(Bits::AssignBits<std::uint8_t>(0x0F, data), 0x0A);
    EXPECT_EQ(data, 0x0F);
}

TEST(Bits, SingleBitsAndMasks)
{
    std::uint16_t data = 0;
    Bits::SetOrClearBit(data, 3, true);
    EXPECT_EQ(data, 0x0008);
    EXPECT_TRUE(Bits::IsBitSet(data, 3));
    EXPECT_EQ(Bits::ExtractBit(data, 3), 1);
    EXPECT_FALSE(Bits::InsertBit<std::uint16_t>(1, 3, data));
    EXPECT_TRUE(Bits::InsertBit<std::uint16_t>(0, 3, data));
    EXPECT_EQ(data, 0);
    // The lowest bit of the value 3 is what counts; the other one is not carried past bit 15.
    EXPECT_EQ(Bits::InsertBitInto<std::uint16_t>(3, 15, data), 0x8000);

    std::uint32_t flags = 0x10;
    EXPECT_TRUE(Bits::SetOrClearMask<std::uint32_t>(true, 0x6, flags));
    EXPECT_FALSE(Bits::SetOrClearMask<std::uint32_t>(true, 0x6, flags));
    EXPECT_EQ(flags, 0x16u);
    // This overload takes the word first. Clearing 0x12 from 0x16 leaves 0x04.
    Bits::SetOrClearMask(flags, false, 0x12);
    EXPECT_EQ(flags, 0x04u);
    // One common bit is enough here, while the equal form wants the whole mask: 0x04 has one of
    // the two bits of 0x0C.
    EXPECT_TRUE(Bits::IsBitMaskSet<std::uint32_t>(flags, 0x0C));
    EXPECT_FALSE(Bits::IsBitMaskEqual<std::uint32_t>(flags, 0x0C));
}

TEST(Bits, BitRanges)
{
    // The value is masked before it is shifted: 0xFF becomes 3, then 0x30.
    EXPECT_EQ(Bits::InsertBitsInto<std::uint32_t>(0xFF, 0x3, 4, 0xFFFFFF0F), 0xFFFFFF3Fu);
    EXPECT_EQ(Bits::InsertBitsInto<std::uint8_t>(0xAA, 0x0F, 0xF0), 0xFA);
    EXPECT_EQ(Bits::ExtractBits<std::uint32_t>(0xABCD, 0xF, 8), 0xBu);
    std::uint8_t data = 0x81;
    // 3 shifted by 2 is 0x0C, and added to 0x81 it gives 0x8D.
    EXPECT_TRUE(Bits::InsertBits<std::uint8_t>(0x3, 0x3, 2, data));
    EXPECT_EQ(data, 0x8D);
    EXPECT_FALSE(Bits::InsertBits<std::uint8_t>(0x0C, 0x0C, data));
}

enum class Flags : std::uint32_t
{
    A = 1,
    B = 2,
    C = 4
};

TEST(Bits, HasAnyFlags)
{
    // 3 is A and B together, so it contains B although no member has that value.
    EXPECT_TRUE(Bits::HasAnyFlags(static_cast<Flags>(3), Flags::B));
    EXPECT_FALSE(Bits::HasAnyFlags(Flags::A, Flags::C));
}

} // namespace
