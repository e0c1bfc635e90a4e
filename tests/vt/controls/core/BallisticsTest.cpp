/*
 * Drives the rise, hold and fall of a meter's displayed value through tables of steps, each with
 * an input level and the expected result. RunSteps continues with the object it is given, so a
 * test can run several tables in a row and the state carries over. The lit counts depend on the
 * Meters configuration, which the tests share, so the fixture sets the same scale before and after
 * each one.
 */
#include "vt/controls/core/Ballistics.h"
#include "vt/controls/core/Meters.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Vt::Controls
{
namespace
{

struct Step
{
    std::uint32_t level; // given
    std::uint32_t value; // displayed after the step
    std::uint32_t lit;   // lit count after the step
    bool changed;        // whether the step reported a change
};

void RunSteps(Ballistics& ballistics, const std::vector<Step>& steps)
{
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        const Step& s = steps[i];
        // A count that no step expects, so an update that leaves the output unwritten fails.
        std::uint32_t lit = 99;
        EXPECT_EQ(ballistics.UpdateValue(s.level, lit), s.changed) << "step " << i;
        EXPECT_EQ(ballistics.Value(), s.value) << "step " << i;
        EXPECT_EQ(lit, s.lit) << "step " << i;
    }
}

class BallisticsTest : public ::testing::Test
{
protected:
    void SetUp() override { Meters::Configure(-18, 60, 10); }
    void TearDown() override { Meters::Configure(-18, 60, 10); }
};

TEST_F(BallisticsTest, RiseHoldsThreeUpdatesThenFallsOneSegmentPerUpdate)
{
    Ballistics face(0);
    // After three held updates the value falls by 12 each time, from 255 to 243 and on to 3, then
    // stops at 0. The reported change follows the lit count and not the value: 147 to 135 still
    // lights one segment, so it reports none.
    RunSteps(face, {{255, 255, 10, true}, {0, 255, 10, false}, {0, 255, 10, false}, {0, 255, 10, false},
                    {0, 243, 9, true},    {0, 231, 8, true},   {0, 219, 7, true},   {0, 207, 6, true},
                    {0, 195, 5, true},    {0, 183, 4, true},   {0, 171, 3, true},   {0, 159, 2, true},
                    {0, 147, 1, true},    {0, 135, 1, false},  {0, 123, 0, true},   {0, 111, 0, false},
                    {0, 99, 0, false},    {0, 87, 0, false},   {0, 75, 0, false},   {0, 63, 0, false},
                    {0, 51, 0, false},    {0, 39, 0, false},   {0, 27, 0, false},   {0, 15, 0, false},
                    {0, 3, 0, false},     {0, 0, 0, false},    {0, 0, 0, false}});
}

TEST_F(BallisticsTest, FallMayUndershootTheInputOnceThenRisesAndHoldsAgain)
{
    Ballistics face(0);
    // The fall from 200 lands on 188, below the input of 195. The next update rises to 195 and
    // starts a new hold of three updates before 183.
    RunSteps(face, {{200, 200, 5, true},
                    {195, 200, 5, false},
                    {195, 200, 5, false},
                    {195, 200, 5, false},
                    {195, 188, 4, true},
                    {195, 195, 5, true},
                    {190, 195, 5, false},
                    {190, 195, 5, false},
                    {190, 195, 5, false},
                    {190, 183, 4, true}});
}

TEST_F(BallisticsTest, SameLevelAndFreshZeroReportNoChange)
{
    Ballistics face(0);
    RunSteps(face, {{0, 0, 0, false}, {180, 180, 3, true}, {180, 180, 3, false}});

    // The standalone form reports its first looked-up count as a change, even a zero one.
    Ballistics standalone;
    RunSteps(standalone, {{100, 100, 0, true}, {100, 100, 0, false}});
}

TEST_F(BallisticsTest, AScaleChangeKeepsTheValueAndLooksUpTheNewTable)
{
    Ballistics face(0);
    RunSteps(face, {{219, 219, 7, true}});
    Meters::Configure(-18, 60, 16);
    RunSteps(face, {{219, 219, 7, false}}); // same level: no look-up, old count stays
    RunSteps(face, {{220, 220, Meters::GetNumSegmentsLit(220), true}});
}

TEST_F(BallisticsTest, LevelAbove255ThrowsAndChangesNothing)
{
    Ballistics face(0);
    RunSteps(face, {{180, 180, 3, true}});
    std::uint32_t lit = 0;
    EXPECT_THROW(face.UpdateValue(256, lit), std::out_of_range);
    EXPECT_EQ(face.Value(), 180u);
    // The unchanged count and the false report show that the refused level left no trace.
    RunSteps(face, {{180, 180, 3, false}});
}

} // namespace
} // namespace Vt::Controls
