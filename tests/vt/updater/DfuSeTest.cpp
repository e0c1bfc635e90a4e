// The DfuSe loader over files made by dfu-util's tools: which check refuses each damaged file,
// what an accepted file yields, and the element checksums against zlib.
#include "vt/updater/models/DfuSe.h"
#include "DfuSeFixtures.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace
{

using Vt::Updater::Models::DfuSe;
using Check = DfuSe::Check;

// Feeds DfuSe::Load files that are sound, damaged or at the edge of a limit, and checks which
// check stops each and which elements remain. Elements are kept or dropped by the address window
// passed to Load, so the same file can give different results for different windows. The contents
// are compared with the pattern used to fill the fixtures, and the checksums with a second
// calculation through zlib. Each test is skipped when a fixture it needs is missing.
constexpr std::uint32_t cBase = 0x08000000;
// The window ends at 0x08100000, which itself is outside: the last word that fits starts at
// 0x080FFFFC.
constexpr std::uint32_t cWindow = 0x100000;

// Reverses the order of the lowest bits and ignores those above them. Reflect(0x01, 8) takes the 1
// first and shifts it seven times, giving 0x80.
std::uint32_t Reflect(std::uint32_t value, int bits)
{
    std::uint32_t out = 0;
    for (int i = 0; i < bits; ++i)
        out = (out << 1) | ((value >> i) & 1u);
    return out;
}

// The section checksum by zlib: CRC-32/MPEG-2 is zlib's reflected CRC-32 over reflected bytes,
// reflected back, without the final inversion; the words are fed most significant byte first.
std::uint32_t SectionCrcByZlib(const std::vector<std::uint8_t>& data)
{
    // i ^ 3 reverses the bytes within each word: 0, 1, 2, 3 read from 3, 2, 1, 0. The size must be
    // a multiple of four, or the index reaches past the end; the loader refuses elements in the
    // window that are not whole words.
    std::vector<std::uint8_t> fed(data.size());
    for (std::size_t i = 0; i < data.size(); ++i)
        fed[i] = static_cast<std::uint8_t>(Reflect(data[i ^ 3], 8));
    const auto crc = static_cast<std::uint32_t>(crc32(0L, fed.data(), static_cast<uInt>(fed.size())));
    // zlib inverts its result at the end, and the exclusive or takes that back. It may follow the
    // reflection, as all ones reflected are still all ones.
    return Reflect(crc, 32) ^ 0xFFFFFFFFu;
}

TEST(DfuSeTest, EachDamagedFileIsRefusedByItsCheck)
{
    // For a refused file no elements are handed out, so kept is 0 wherever a check is named.
    struct Row
    {
        const char* file;
        Check check;
        std::size_t kept;
    };
    // Several rows come in pairs around a limit: 1024 bytes are refused and 1025 accepted, 524287
    // accepted and 524288 refused. An element wholly outside the window is dropped, while one that
    // starts inside and runs out refuses the file. Nine elements pass when one of them lies
    // outside, leaving eight, but not when all nine lie inside. A wrong suffix checksum is not
    // checked, so that file loads.
    const Row rows[] = {
        {"two_sections", Check::None, 2},
        {"length_1024", Check::FileLength, 0},
        {"length_1025", Check::None, 1},
        {"length_524287", Check::None, 1},
        {"length_524288", Check::FileLength, 0},
        {"format_version_2", Check::Signature, 0},
        {"alternate_setting_1", Check::TargetSignature, 0},
        {"untouched_pack", Check::ImageSize, 0},
        {"image_size_short", Check::ImageSize, 0},
        {"two_targets", Check::TargetSize, 0}, // the second target lies beyond the first's size
        {"num_targets_2", Check::NumTargets, 0},
        {"nine_elements", Check::None, 8},
        {"ten_elements", Check::NumElements, 0},
        {"element_sizes_one_more", Check::ElementWalk, 0},
        {"element_sizes_one_less", Check::ElementWalk, 0},
        {"all_outside", Check::NoElementInWindow, 0},
        {"element_past_window_dropped", Check::None, 1},
        {"last_word_of_window_kept", Check::None, 2},
        {"runs_past_window", Check::ElementPastWindow, 0},
        {"size_1001", Check::ElementNotWords, 0},
        {"nine_inside", Check::TooManySections, 0},
        {"no_data_inside", Check::NoData, 0},
        {"wrong_suffix_crc", Check::None, 2},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.file);
        // A missing fixture skips the whole test, not just this row, as the macro returns from the
        // test body.
        UPDATER_FIXTURE_OR_SKIP(file, row.file);
        const auto result = DfuSe::Load(file, cBase, cWindow);
        // Compared as integers so that a failure prints the number of the check.
        EXPECT_EQ(static_cast<int>(result.failed), static_cast<int>(row.check));
        EXPECT_EQ(result.elements.size(), row.kept);
    }
}

TEST(DfuSeTest, AnAcceptedFileYieldsItsElementsWithTheirData)
{
    UPDATER_FIXTURE_OR_SKIP(file, "two_sections");
    const auto result = DfuSe::Load(file, cBase, cWindow);
    ASSERT_EQ(result.elements.size(), 2u);
    EXPECT_EQ(result.elements[0].section.address, cBase);
    EXPECT_EQ(result.elements[0].section.size, 3000u);
    EXPECT_EQ(result.elements[0].data, UpdaterTests::FixturePattern(3000, 1));
    EXPECT_EQ(result.elements[1].section.address, cBase + 0x20000);
    EXPECT_EQ(result.elements[1].data, UpdaterTests::FixturePattern(400, 2));

    UPDATER_FIXTURE_OR_SKIP(edge, "last_word_of_window_kept");
    // The second element ends at 0x080FFFFC + 4 = 0x08100000, exactly the end of the window, and
    // must be kept. Its checksum is compared with itself below, so only address and size are
    // tested there.
    const auto kept = DfuSe::Load(edge, cBase, cWindow);
    ASSERT_EQ(kept.elements.size(), 2u);
    EXPECT_EQ(kept.elements[1].section,
              (Vt::Updater::Models::Section{0x080FFFFC, 4, kept.elements[1].section.crc}));

    UPDATER_FIXTURE_OR_SKIP(outside, "element_past_window_dropped");
    // The element outside is left out without refusing the file, and the one inside keeps its
    // place.
    const auto dropped = DfuSe::Load(outside, cBase, cWindow);
    ASSERT_EQ(dropped.elements.size(), 1u);
    EXPECT_EQ(dropped.elements[0].section.address, cBase);
}

TEST(DfuSeTest, ElementChecksumsAgreeWithZlib)
{
    for (const char* name : {"two_sections", "nine_elements", "length_524287"})
    {
        SCOPED_TRACE(name);
        UPDATER_FIXTURE_OR_SKIP(file, name);
        const auto result = DfuSe::Load(file, cBase, cWindow);
        // Without elements the loop below would compare nothing and the test would pass.
        ASSERT_FALSE(result.elements.empty());
        for (const auto& element : result.elements)
            EXPECT_EQ(element.section.crc, SectionCrcByZlib(element.data));
    }
}

TEST(DfuSeTest, AnotherWindowKeepsOtherElements)
{
    // The same file keeps its other eight elements in the usual window. The second load ends its
    // window at 0xFFFFF000 + 0x2000 = 0x100001000; in 32 bits that would become 0x1000, below its
    // own start.
    UPDATER_FIXTURE_OR_SKIP(file, "nine_elements");
    // Only the ninth element, at 0x20000000, lies in this window.
    const auto result = DfuSe::Load(file, 0x20000000, 0x1000);
    ASSERT_EQ(result.elements.size(), 1u);
    EXPECT_EQ(result.elements[0].data, UpdaterTests::FixturePattern(100, 8));
    // A window at the top of the address space is summed without wrapping.
    EXPECT_EQ(DfuSe::Load(file, 0xFFFFF000u, 0x2000).failed, Check::NoElementInWindow);
}

} // namespace
