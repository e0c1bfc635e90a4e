/*
 * Drives a shown dial with simulated pointer input and checks its value, its capture and its
 * PropertyChanged signal. Pointer positions are computed from the angle the knob should point at
 * and sent to the knob, the child widget that takes the input. A press starts a drag without
 * moving the dial, moves change the value, and the end of the drag is told by a signal with a null
 * name. Between 315 and 45 degrees lies a dead zone in which the value stays at the end it was
 * nearer to.
 */
#include "vt/controls/Dial.h"

#include "PointerDriver.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace Vt::Controls
{
namespace
{

using Testing::PointerDriver;

// Gives each test a fresh dial of diameter 100, exposed on screen. The knob belongs to the dial
// and is found by its object name, so renaming it stops the tests in SetUp.
class DialTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dial.SetDiameter(100);
        m_dial.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dial));
        m_knob = m_dial.findChild<QWidget*>(QStringLiteral("knob"));
        ASSERT_NE(m_knob, nullptr);
    }

    // Where the pointer must be for the knob to point at the angle.
    QPointF At(double angle) const { return m_dial.PointOf(angle, 0.9); }

    Dial m_dial;
    QWidget* m_knob = nullptr;
};

TEST_F(DialTest, DefaultRangeLeavesTheDeadZoneAtTheBottom)
{
    EXPECT_EQ(m_dial.Minimum(), 45.0);
    EXPECT_EQ(m_dial.Maximum(), 315.0);
    EXPECT_EQ(m_dial.Value(), 45.0);
    // Screen directions in the knob's frame: down is zero, left 90, up 180, right 270.
    const QPointF centre(m_knob->width() / 2.0, m_knob->height() / 2.0);
    EXPECT_NEAR(m_dial.GetAngle(centre + QPointF(-30, 0)), 90.0, 1e-9);
    EXPECT_NEAR(m_dial.GetAngle(centre + QPointF(0, -30)), 180.0, 1e-9);
    EXPECT_NEAR(m_dial.GetAngle(centre + QPointF(30, 0)), 270.0, 1e-9);
    // Straight down reads as 360, not 0, so it lies past the maximum of 315.
    EXPECT_NEAR(m_dial.GetAngle(centre + QPointF(0, 30)), 360.0, 1e-9);
}

TEST_F(DialTest, DragFollowsThePointerAndTheDeadZoneHoldsTheNearEnd)
{
    QSignalSpy changes(&m_dial, &Dial::PropertyChanged);
    PointerDriver pointer(*m_knob);
    // The spy is already listening, and the count of 0 below also shows that setting the value
    // from code sends no signal.
    m_dial.SetValue(280.0);

    pointer.Press(At(280.0));
    EXPECT_TRUE(m_dial.HasCapture());
    EXPECT_EQ(changes.count(), 0) << "pressing does not move the dial";

    pointer.Move(At(300.0));
    EXPECT_NEAR(m_dial.Value(), 300.0, 1.0);
    // 330 is past the maximum and the dial stands at about 300, above the middle of 180, so it
    // goes to 315. The moves to 0 and 30 find it at 315 and leave it there, so just two changes
    // are signalled: to 300 and to 315.
    pointer.Move(At(330.0)); // into the dead zone from the maximum side
    EXPECT_EQ(m_dial.Value(), 315.0);
    pointer.Move(At(0.0)); // straight down
    EXPECT_EQ(m_dial.Value(), 315.0);
    pointer.Move(At(30.0)); // through to the minimum side of the dead zone
    EXPECT_EQ(m_dial.Value(), 315.0);
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(0).at(0).toString(), QStringLiteral("Value"));
    EXPECT_EQ(changes.at(1).at(0).toString(), QStringLiteral("Value"));

    pointer.Release(At(30.0));
    EXPECT_FALSE(m_dial.HasCapture());
    ASSERT_EQ(changes.count(), 3);
    EXPECT_TRUE(changes.at(2).at(0).toString().isNull()) << "a drag ends with a null name";
}

TEST_F(DialTest, DeadZoneFromTheMinimumSideHoldsTheMinimum)
{
    PointerDriver pointer(*m_knob);
    m_dial.SetValue(90.0);
    pointer.Press(At(90.0));
    pointer.Move(At(60.0));
    pointer.Move(At(10.0));
    // 10 is below the minimum and the dial comes from about 60, under the middle, so it holds 45.
    // At 340 the current 45 still decides, and the value does not jump across to 315.
    EXPECT_EQ(m_dial.Value(), 45.0);
    pointer.Move(At(340.0));
    EXPECT_EQ(m_dial.Value(), 45.0);
    pointer.Move(At(180.0)); // back in range: the dial follows again
    EXPECT_NEAR(m_dial.Value(), 180.0, 1.0);
    pointer.Release(At(180.0));
}

TEST_F(DialTest, CodeWritesAreIgnoredWhileDragging)
{
    PointerDriver pointer(*m_knob);
    pointer.Press(At(100.0));
    pointer.Move(At(120.0));
    // The value reached is stored rather than assumed to be 120, as the drag is exact only to
    // within a degree.
    const double dragged = m_dial.Value();
    m_dial.SetValueProperty(250.0);
    EXPECT_EQ(m_dial.Value(), dragged);
    pointer.Release(At(120.0));

    m_dial.SetValueProperty(250.0);
    EXPECT_EQ(m_dial.Value(), 250.0);
    m_dial.SetValueProperty(400.0);
    EXPECT_EQ(m_dial.Value(), 315.0) << "values are clamped to the range";
}

TEST_F(DialTest, MovesWithoutAPressDoNothing)
{
    QSignalSpy changes(&m_dial, &Dial::PropertyChanged);
    PointerDriver pointer(*m_knob);
    pointer.Move(At(200.0));
    EXPECT_EQ(m_dial.Value(), 45.0);
    EXPECT_EQ(changes.count(), 0);
}

// Hiding takes the place of a release. The press alone changes no value, so the single signal is
// the null name that ends the drag.
TEST_F(DialTest, HidingTheDialEndsTheDrag)
{
    QSignalSpy changes(&m_dial, &Dial::PropertyChanged);
    PointerDriver pointer(*m_knob);
    pointer.Press(At(100.0));
    m_dial.hide();
    EXPECT_FALSE(m_dial.HasCapture());
    ASSERT_EQ(changes.count(), 1);
    EXPECT_TRUE(changes.at(0).at(0).toString().isNull());
}

} // namespace
} // namespace Vt::Controls
