/*
 * Covers the small value types: VolPan's equality, hash, text form and two-byte reading, and the
 * button mode names. The name tests tie three sources together, the Names table, the
 * ButtonModeNames list and EnumMembers, which must agree on order because modes are used as plain
 * indexes.
 */
#include "vt/device/types/VolPan.h"

#include "vt/device/types/ButtonMode.h"
#include "vt/device/types/ButtonModeNames.h"
#include "vt/device/types/Names.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unordered_set>

namespace Vt::Device::Types
{
namespace
{

TEST(VolPanTest, EqualityNeedsBothFields)
{
    EXPECT_EQ((VolPan{10, 0}), (VolPan{10, 0}));
    EXPECT_NE((VolPan{10, 0}), (VolPan{10, -1}));
    EXPECT_NE((VolPan{11, 0}), (VolPan{10, 0}));
    EXPECT_EQ((VolPan{10, -1}).HashCode(), (VolPan{10, -1}).HashCode());
    EXPECT_NE((VolPan{10, 0}).HashCode(), (VolPan{10, -1}).HashCode());
    // volume * -1521134295 + pan, wrapping in 32 bits.
    EXPECT_EQ((VolPan{1, 0}).HashCode(), -1521134295);
    // 0xA5555529 is the same multiplier seen as unsigned, which keeps the wrap-around well
    // defined: doubled it wraps to 0x4AAAAA52, and adding 3 gives 0x4AAAAA55.
    EXPECT_EQ((VolPan{2, 3}).HashCode(), static_cast<std::int32_t>(2u * 0xA5555529u + 3u));
    std::unordered_set<VolPan> set{{1, 2}, {1, 2}, {2, 1}};
    // The repeated {1, 2} collapses into one entry, while swapped fields stay distinct.
    EXPECT_EQ(set.size(), 2u);
}

TEST(VolPanTest, ToStringShowsSignedPan)
{
    EXPECT_EQ((VolPan{200, -5}).ToString(), "VolPan { volume = 200, pan = -5 }");
    EXPECT_EQ((VolPan{255, 127}).ToString(), "VolPan { volume = 255, pan = 127 }");
    EXPECT_EQ((VolPan{0, -128}).ToString(), "VolPan { volume = 0, pan = -128 }");
}

TEST(VolPanTest, ReadsRecordsFromReceivedBytes)
{
    static_assert(VolPan::Size == 2);
    const std::array<std::uint8_t, 5> bytes{0xC8, 0xFB, 0x0A, 0x80, 0x99};
    // Volume is read as unsigned and pan as signed: 0xC8 is 200, and 0xFB is 251 - 256 = -5.
    EXPECT_EQ(VolPan::Read(bytes, 0), (VolPan{200, -5}));
    EXPECT_EQ(VolPan::Read(bytes, 2), (VolPan{10, -128}));
    // The offset counts bytes, not records, so an odd one is fine. It is also the last that fits,
    // as 3 + 2 = 5.
    EXPECT_EQ(VolPan::Read(bytes, 3), (VolPan{128, -103}));
    // One byte is left here, too few for a record; an offset past the end and an empty input must
    // throw as well.
    EXPECT_THROW(VolPan::Read(bytes, 4), std::out_of_range);
    EXPECT_THROW(VolPan::Read(bytes, 6), std::out_of_range);
    EXPECT_THROW(VolPan::Read({}, 0), std::out_of_range);
}

TEST(NamesTest, ButtonModesIndexedByMode)
{
    ASSERT_EQ(Names::ButtonModes.size(), 6u);
    EXPECT_EQ(Names::ButtonModes[static_cast<int>(ButtonMode::Intelligent)], "Intelligent");
    EXPECT_EQ(Names::ButtonModes[static_cast<int>(ButtonMode::Cough)], "Cough");
    EXPECT_EQ(Names::ButtonModes[static_cast<int>(ButtonMode::AlwaysOff)], "AlwaysOff ");
    // The trailing space is part of the stored name, making it 10 characters long and not 9.
    EXPECT_EQ(Names::ButtonModes[5].size(), 10u);
}

TEST(NamesTest, ButtonModeNamesListTheModesInOrder)
{
    const ButtonModeNames names;
    ASSERT_EQ(names.Count(), 6u);
    std::size_t i = 0;
    for (const std::string& name : names)
        EXPECT_EQ(name, Names::ButtonModes[i++]);
    EXPECT_EQ(names[static_cast<std::size_t>(ButtonMode::Latching)], "Latching");
    EXPECT_EQ(names[5], "AlwaysOff ");
}

TEST(EnumMembersTest, ListValuesNotBounds)
{
    const auto members = EnumMembers(ButtonMode{});
    ASSERT_EQ(members.size(), 6u);
    for (std::size_t i = 0; i < members.size(); ++i)
    {
        EXPECT_EQ(static_cast<std::size_t>(members[i].value), i);
        // Compares only as many characters as the enum name has, because the table's "AlwaysOff "
        // carries a space that an identifier can't.
        EXPECT_EQ(members[i].name, std::string_view(Names::ButtonModes[i]).substr(0, members[i].name.size()));
    }
}

} // namespace
} // namespace Vt::Device::Types
