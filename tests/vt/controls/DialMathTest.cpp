#include "vt/controls/DialMath.h"

#include <gtest/gtest.h>

#include <limits>

namespace Vt::Controls
{
namespace
{

struct AngleCase
{
    double x, y;
    double expected;
};

TEST(DialMathTest, AngleIsClockwiseFromTheLeft)
{
    const AngleCase cases[] = {
        {0.0, 50.0, 360.0},    // left of the centre
        {50.0, 0.0, 90.0},     // above
        {100.0, 50.0, 180.0},  // right
        {50.0, 100.0, 270.0},  // below
        {0.0, 0.0, 45.0},      // upper left
        {100.0, 100.0, 225.0}, // lower right
    };
    for (const auto& c : cases)
        EXPECT_NEAR(DialMath::GetAngle(c.x, c.y, 100.0, 100.0), c.expected, 1e-9) << c.x << "," << c.y;

    const double justAbove = DialMath::GetAngle(0.0, 49.99, 100.0, 100.0);
    EXPECT_GT(justAbove, 0.0);
    EXPECT_LT(justAbove, 0.1);
    const double justBelow = DialMath::GetAngle(0.0, 50.01, 100.0, 100.0);
    EXPECT_GT(justBelow, 359.9);
    EXPECT_LT(justBelow, 360.0);
    // The centre itself has no direction; it still gives an angle in range.
    const double centre = DialMath::GetAngle(50.0, 50.0, 100.0, 100.0);
    EXPECT_GT(centre, 0.0);
    EXPECT_LE(centre, 360.0);
}

TEST(DialMathTest, DeadZoneKeepsTheNearestEnd)
{
    struct Case
    {
        double angle, current, expected;
    };
    // Range 45..315, mid 180.
    const Case cases[] = {
        {100.0, 300.0, 100.0}, // inside the range: taken as it is
        {45.0, 300.0, 45.0},   {315.0, 60.0, 315.0},
        {20.0, 300.0, 315.0}, // below the minimum, coming from the maximum side
        {20.0, 60.0, 45.0},   // below the minimum, coming from the minimum side
        {340.0, 300.0, 315.0}, {340.0, 60.0, 45.0},
        {20.0, 180.0, 45.0},   // exactly at mid: the minimum test wins for low angles
        {340.0, 180.0, 315.0}, // and the maximum test for high ones
    };
    for (const auto& c : cases)
        EXPECT_EQ(DialMath::ConstrainAngle(c.angle, c.current, 45.0, 315.0), c.expected)
            << c.angle << " from " << c.current;
}

TEST(DialMathTest, ClampLetsTheMaximumWinWhenInverted)
{
    EXPECT_EQ(DialMath::Clamp(-5.0, 0.0, 270.0), 0.0);
    EXPECT_EQ(DialMath::Clamp(300.0, 0.0, 270.0), 270.0);
    EXPECT_EQ(DialMath::Clamp(100.0, 0.0, 270.0), 100.0);
    EXPECT_EQ(DialMath::Clamp(5.0, 10.0, 0.0), 0.0);
}

TEST(DialMathTest, IndexAndAngleMapBothWays)
{
    struct Case
    {
        int minIndex, maxIndex;
        int index;
        double angle;
    };
    const Case cases[] = {
        {0, 100, 0, 45.0}, {0, 100, 100, 315.0}, {0, 100, 50, 180.0}, {-7, 7, -7, 45.0},
        {-7, 7, 0, 180.0}, {-7, 7, 7, 315.0},    {0, 1, 1, 315.0},    {10, 20, 15, 180.0},
    };
    for (const auto& c : cases)
    {
        const double scale = DialMath::Scale(45.0, 315.0, c.minIndex, c.maxIndex);
        EXPECT_NEAR(DialMath::IndexToAngle(c.index, c.minIndex, scale, 45.0), c.angle, 1e-9);
        EXPECT_EQ(DialMath::AngleToIndex(c.angle, c.minIndex, scale, 45.0), c.index);
    }
}

TEST(DialMathTest, AngleToIndexRoundsHalvesToEven)
{
    // Two degrees per step, so that the halves are exact.
    const double scale = DialMath::Scale(0.0, 256.0, 0, 128);
    ASSERT_EQ(scale, 2.0);
    const struct
    {
        double angle;
        int index;
    } cases[] = {{101.0, 50}, {103.0, 52}, {102.8, 51}, {103.2, 52},
                 {-1.0, 0},   {-3.0, -2},  {1.0, 0},    {3.0, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(DialMath::AngleToIndex(c.angle, 0, scale, 0.0), c.index) << c.angle;
}

TEST(DialMathTest, AngleToIndexSaturates)
{
    EXPECT_EQ(DialMath::AngleToIndex(1e300, 0, 1.0, 0.0), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(DialMath::AngleToIndex(-1e300, 0, 1.0, 0.0), std::numeric_limits<std::int32_t>::min());
}

} // namespace
} // namespace Vt::Controls
