/*
 * Pins down the one process-wide meter scale: how levels 0 to 255 convert to decibels, where each
 * segment's threshold lies and how many segments a level lights. Tests that change the scale call
 * Configure with a line-up, a range and a segment count, then read it back through the static
 * getters. Since the scale outlives a test, the fixture puts -18, 60, 10 back afterwards, and the
 * tests of the default values count on that.
 */
#include "vt/controls/core/Meters.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Vt::Controls
{
namespace
{

// The scale is process-wide: every test leaves the defaults behind.
class MetersTest : public ::testing::Test
{
protected:
    void TearDown() override { Meters::Configure(-18, 60, 10); }
};

std::vector<std::int32_t> ThresholdsInDb()
{
    std::vector<std::int32_t> db;
    for (std::uint32_t t : Meters::Thresholds())
        db.push_back(Meters::MeterLevelToDb(t));
    return db;
}

TEST_F(MetersTest, LevelAndDecibelConversions)
{
    EXPECT_EQ(Meters::MeterLevelToDb(255), 0);
    EXPECT_EQ(Meters::MeterLevelToDb(254), -1);
    // A decibel is two levels wide and half steps round down: 254 stands for -0.5 dB and 253 for
    // -1 dB, and both give -1.
    EXPECT_EQ(Meters::MeterLevelToDb(253), -1);
    EXPECT_EQ(Meters::MeterLevelToDb(219), -18);
    EXPECT_EQ(Meters::MeterLevelToDb(1), -127);
    EXPECT_EQ(Meters::MeterLevelToDb(0), -128);
    EXPECT_EQ(Meters::DbToMeterLevel(0), 255u);
    EXPECT_EQ(Meters::DbToMeterLevel(-18), 219u);
    EXPECT_EQ(Meters::DbToMeterLevel(-60), 135u);
    // Each whole decibel has the odd level 255 + 2 * db, so -18 gives 219 and -127 gives 1. The
    // loop starts there because -128 would need level -1; level 0 gets to -128 by rounding -127.5
    // down.
    for (std::int32_t db = -127; db <= 0; ++db)
        EXPECT_EQ(Meters::MeterLevelToDb(Meters::DbToMeterLevel(db)), db) << db;
}

TEST_F(MetersTest, DefaultScaleBeforeAnyConfigure)
{
    // The first test to run may be this one: the defaults exist before any Configure.
    EXPECT_EQ(Meters::LineupDb(), -18);
    EXPECT_EQ(Meters::NumSegments(), 10u);
    EXPECT_EQ(Meters::Thresholds(),
              (std::vector<std::uint32_t>{255, 243, 231, 219, 207, 195, 183, 171, 159, 135}));
    // Labels count from the line-up, not from full scale: 0 dB reads 18 and the bottom at -60 dB
    // reads -42.
    EXPECT_EQ(Meters::Labels(),
              (std::vector<std::string>{"18", "12", "6", "0", "-6", "-12", "-18", "-24", "-30", "-42"}));
}

struct ScaleCase
{
    // The line-up is in decibels, at or below 0, and the range is a positive distance down from 0
    // dB. The segment count is what is asked for, which can differ from the result: 1 yields four
    // thresholds.
    std::int32_t lineup, range, segments;
    std::vector<std::int32_t> thresholdsDb;
    std::vector<std::string> labels;
    std::array<std::uint32_t, 4> parts; // green, yellow, orange, red
};

class MetersScaleTest : public MetersTest, public ::testing::WithParamInterface<ScaleCase>
{
};

TEST_P(MetersScaleTest, ThresholdsLabelsAndColourParts)
{
    const ScaleCase& c = GetParam();
    Meters::Configure(c.lineup, c.range, c.segments);
    EXPECT_EQ(Meters::LineupDb(), c.lineup);
    EXPECT_EQ(Meters::NumSegments(), c.thresholdsDb.size());
    EXPECT_EQ(ThresholdsInDb(), c.thresholdsDb);
    // An even threshold would slip through the decibel comparison above, since 254 and 253 both
    // convert to -1.
    for (std::uint32_t t : Meters::Thresholds())
        EXPECT_EQ(t % 2, 1u) << "thresholds are whole decibels: " << t;
    EXPECT_EQ(Meters::Labels(), c.labels);
    EXPECT_EQ(Meters::ColourParts(), c.parts);

    const auto n = static_cast<float>(c.thresholdsDb.size());
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(Meters::ColourFractions()[i], static_cast<float>(c.parts[i]) / n);
}

// In each row the last threshold is minus the range, whatever the steps above it leave over: with
// -18, 60, 10 the steps of 6 reach -48 and the bottom one is 12 dB lower. The line-up is a
// threshold too, with label 0.
INSTANTIATE_TEST_SUITE_P(
    Scales, MetersScaleTest,
    ::testing::Values(
        ScaleCase{-18,
                  60,
                  10,
                  {0, -6, -12, -18, -24, -30, -36, -42, -48, -60},
                  {"18", "12", "6", "0", "-6", "-12", "-18", "-24", "-30", "-42"},
                  {6, 1, 2, 1}},
        // Lower step 5 is lowered to 3.
        ScaleCase{-20,
                  60,
                  12,
                  {0, -5, -10, -15, -20, -23, -26, -29, -32, -35, -38, -60},
                  {"20", "15", "10", "5", "0", "-3", "-6", "-9", "-12", "-15", "-18", "-40"},
                  {7, 1, 3, 1}},
        // The first step below 0 dB carries the remainder.
        ScaleCase{-14,
                  40,
                  8,
                  {0, -6, -10, -14, -17, -20, -23, -40},
                  {"14", "8", "4", "0", "-3", "-6", "-9", "-26"},
                  {4, 1, 2, 1}},
        // A zero upper step: the segments above the line-up all sit at the line-up.
        ScaleCase{-3,
                  40,
                  12,
                  {0, -3, -3, -3, -3, -6, -9, -12, -15, -18, -21, -40},
                  {"3", "0", "0", "0", "0", "-3", "-6", "-9", "-12", "-15", "-18", "-37"},
                  {7, 1, 3, 1}},
        // A lower step of 1 is not snapped.
        ScaleCase{
            -24,
            40,
            16,
            {0, -8, -12, -16, -20, -24, -25, -26, -27, -28, -29, -30, -31, -32, -33, -40},
            {"24", "16", "12", "8", "4", "0", "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9", "-16"},
            {10, 1, 4, 1}},
        // Six segments: one threshold below the line-up, then the bottom.
        ScaleCase{-24, 80, 6, {0, -8, -16, -24, -30, -80}, {"24", "16", "8", "0", "-6", "-56"}, {2, 1, 2, 1}},
        // Four segments (offered by the settings): the line-up keeps its segment.
        ScaleCase{-18, 60, 4, {0, -9, -18, -60}, {"18", "9", "0", "-42"}, {1, 1, 1, 1}},
        // Fewer than four are raised to four.
        ScaleCase{-18, 60, 1, {0, -9, -18, -60}, {"18", "9", "0", "-42"}, {1, 1, 1, 1}}));

TEST_F(MetersTest, SegmentsAboveZero)
{
    // Zero here is label 0, the line-up, not 0 dB. The results equal orange plus red in the scale
    // table: 2 + 1 = 3 for 10 segments, 3 + 1 = 4 for 12.
    EXPECT_EQ(Meters::GetNumSegmentsAboveZero(4), 2u);
    EXPECT_EQ(Meters::GetNumSegmentsAboveZero(5), 3u);
    EXPECT_EQ(Meters::GetNumSegmentsAboveZero(10), 3u);
    EXPECT_EQ(Meters::GetNumSegmentsAboveZero(12), 4u);
    EXPECT_EQ(Meters::GetNumSegmentsAboveZero(16), 5u);
}

struct TableRun
{
    std::uint32_t from, to, lit;
};

TEST_F(MetersTest, DefaultLevelTable)
{
    // A segment lights once the level reaches its threshold, so the runs start at the thresholds
    // read from the bottom up: 135 lights the first segment, 159 the second. Together they cover 0
    // to 255 without a gap.
    const std::vector<TableRun> runs{{0, 134, 0},   {135, 158, 1}, {159, 170, 2}, {171, 182, 3},
                                     {183, 194, 4}, {195, 206, 5}, {207, 218, 6}, {219, 230, 7},
                                     {231, 242, 8}, {243, 254, 9}, {255, 255, 10}};
    for (const TableRun& run : runs)
        for (std::uint32_t level = run.from; level <= run.to; ++level)
            EXPECT_EQ(Meters::GetNumSegmentsLit(level), run.lit) << "level " << level;
}

TEST_F(MetersTest, EqualThresholdsLightOnePerLevel)
{
    Meters::Configure(-3, 40, 12);
    // Four thresholds share level 249, which is -3 dB. Counting the thresholds reached would jump
    // from 7 to 11 there; instead each level from 249 to 252 adds one, and the count then stays at
    // 11 until 255 lights the last.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> expected{
        {248, 7}, {249, 8}, {250, 9}, {251, 10}, {252, 11}, {253, 11}, {254, 11}, {255, 12}};
    for (auto [level, lit] : expected)
        EXPECT_EQ(Meters::GetNumSegmentsLit(level), lit) << "level " << level;
}

TEST_F(MetersTest, ConfigureReplacesTheTable)
{
    Meters::Configure(-20, 60, 12);
    EXPECT_EQ(Meters::GetNumSegmentsLit(134), 0u);
    EXPECT_EQ(Meters::GetNumSegmentsLit(135), 1u); // -60
    // Under the default scale level 179 lights 3 segments, so a table left over from before would
    // fail here.
    EXPECT_EQ(Meters::GetNumSegmentsLit(179), 2u); // -38
    EXPECT_EQ(Meters::GetNumSegmentsLit(215), 8u); // -20, the line-up
    EXPECT_EQ(Meters::GetNumSegmentsLit(254), 11u);
    EXPECT_EQ(Meters::GetNumSegmentsLit(255), 12u);
}

TEST_F(MetersTest, EveryConfigureRaisesOnChangedWithTheNewScaleInPlace)
{
    int raised = 0;
    std::uint32_t segmentsSeen = 0;
    // The callback writes to two locals by reference, and TearDown calls Configure after they are
    // gone, so it must no longer be subscribed when the test ends. Reading NumSegments inside it
    // shows whether the new scale is already in place.
    auto subscription = Meters::OnChanged().Subscribe(
        [&]
        {
            ++raised;
            segmentsSeen = Meters::NumSegments();
        });
    Meters::Configure(-18, 60, 16);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(segmentsSeen, 16u);
    Meters::Configure(-18, 60, 16);
    EXPECT_EQ(raised, 2) << "also when nothing changed";
    subscription.Unsubscribe();
    Meters::Configure(-18, 60, 10);
    EXPECT_EQ(raised, 2);
}

TEST_F(MetersTest, LevelAbove255IsARangeError)
{
    EXPECT_NO_THROW(Meters::GetNumSegmentsLit(255));
    EXPECT_THROW(Meters::GetNumSegmentsLit(256), std::out_of_range);
}

} // namespace
} // namespace Vt::Controls
