/*
 * Tests a small horizontal slider through the ways its value can change: writes from code, pointer
 * or wheel input, and a new step or formatter. The fixture shows the slider, looks up its thumb
 * and text parts and records raised events as pairs of id and value. The tests feed input through
 * Wheel or a PointerDriver and then compare value, thumb position, text and recorded events. User
 * input that changes the value raises an event; code writes and formatter changes stay silent.
 */
#include "vt/controls/MicroSlider.h"

#include "vt/controls/Utils.h"

#include "vt/common/IndexFormatter.h"

#include "PointerDriver.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace Vt::Controls
{
namespace
{

using Testing::PointerDriver;
using Events = std::vector<std::pair<int, int>>;

class MicroSliderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_slider.SetId(4);
        // 254 pixels of travel over -127..127: one pixel per value.
        m_slider.resize(254 + 9, m_slider.sizeHint().height());
        m_subscription = m_slider.OnValueChanged.Subscribe([this](int id, int value)
                                                           { m_events.emplace_back(id, value); });
        m_slider.show();
        // The pointer tests send their mouse events to the native window, so it has to be up
        // first. If it never appears, the assertion ends the set-up and the test body does not
        // run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_slider));
        m_thumb = Utils::FindChild(&m_slider, QString::fromLatin1(MicroSlider::PART_Thumb));
        m_text = Utils::FindChild<QLabel>(&m_slider, QString::fromLatin1(MicroSlider::PART_Text));
        ASSERT_NE(m_thumb, nullptr);
        ASSERT_NE(m_text, nullptr);
    }

    void Wheel(int delta)
    {
        // sendEvent delivers the event before it returns, so a test can check m_events right after
        // the call. A delta of 120 is one notch of an ordinary wheel.
        const QPointF at(50, 7);
        QWheelEvent wheel(at, m_slider.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&m_slider, &wheel);
    }

    // The pointer x that the drag maps to a value (the thumb's centre).
    double XOf(int value) const { return value + 127 + 4.5 + 0.5; }

    MicroSlider m_slider;
    QWidget* m_thumb = nullptr;
    QLabel* m_text = nullptr;
    Vt::Lib::Subscription m_subscription;
    Events m_events;
};

TEST_F(MicroSliderTest, ThumbIsPlacedByItsLeftOffset)
{
    EXPECT_EQ(m_slider.MinValue(), -127);
    EXPECT_EQ(m_slider.MaxValue(), 127);
    // Value 0 is 127 pixels into the travel and the thumb sits one pixel before that, at 126. In
    // the same way 127 gives 254 - 1 = 253, while -127 would give -1 and is held at 1.
    EXPECT_EQ(m_thumb->x(), 126);
    m_slider.SetValueProperty(-127);
    EXPECT_EQ(m_thumb->x(), 1) << "never closer than one pixel to the left edge";
    m_slider.SetValueProperty(127);
    EXPECT_EQ(m_thumb->x(), 253);
    EXPECT_EQ(m_text->text(), QStringLiteral("127"));
    EXPECT_TRUE(m_events.empty()) << "code writes are silent";
}

TEST_F(MicroSliderTest, DraggingClampsAtBothEnds)
{
    PointerDriver pointer(m_slider);
    pointer.Press({XOf(0), 7});
    EXPECT_TRUE(m_events.empty()) << "pressing does not move the thumb";
    pointer.Move({XOf(10), 7});
    EXPECT_EQ(m_slider.Value(), 10);
    pointer.Move({-40, 7});
    EXPECT_EQ(m_slider.Value(), -127);
    pointer.Move({900, 7});
    EXPECT_EQ(m_slider.Value(), 127);
    // The value is already 127, so moving further out and releasing there add no fourth event.
    pointer.Move({1000, 7});
    pointer.Release({1000, 7});
    EXPECT_EQ(m_events, (Events{{4, 10}, {4, -127}, {4, 127}}));
    EXPECT_EQ(m_text->text(), QStringLiteral("127"));
}

TEST_F(MicroSliderTest, BindingWritesDuringADragAreDropped)
{
    PointerDriver pointer(m_slider);
    pointer.Press({XOf(0), 7});
    pointer.Move({XOf(20), 7});
    m_slider.SetValueProperty(-50);
    EXPECT_EQ(m_slider.Value(), 20);
    Wheel(120);
    EXPECT_EQ(m_slider.Value(), 20) << "the wheel does nothing while dragging";
    // The release raises nothing, as the value is still 20. From here on code writes take effect
    // again.
    pointer.Release({XOf(20), 7});
    m_slider.SetValueProperty(-50);
    EXPECT_EQ(m_slider.Value(), -50);
    EXPECT_EQ(m_events, (Events{{4, 20}}));
}

TEST_F(MicroSliderTest, RightButtonDoesNotDrag)
{
    PointerDriver pointer(m_slider);
    pointer.Press({XOf(0), 7}, Qt::RightButton);
    pointer.Move({XOf(30), 7});
    pointer.Release({XOf(30), 7});
    EXPECT_EQ(m_slider.Value(), 0);
    EXPECT_TRUE(m_events.empty());
}

TEST_F(MicroSliderTest, WheelStepsAndStopsAtTheEnds)
{
    m_slider.SetStep(2);
    // Each notch moves by one step of 2: from 0 to 2, to 4 and back to 2, with an event each time.
    Wheel(120);
    Wheel(120);
    Wheel(-120);
    EXPECT_EQ(m_events, (Events{{4, 2}, {4, 4}, {4, 2}}));
    m_events.clear();
    Wheel(0);
    EXPECT_TRUE(m_events.empty()) << "an event without movement is no step";
    m_slider.SetFormatter(std::make_shared<Vt::Common::IndexFormatter>(-6, 6, 0, "D"));
    m_slider.SetValueProperty(6);
    m_events.clear();
    Wheel(120);
    EXPECT_TRUE(m_events.empty()) << "upward at the maximum changes nothing";
    EXPECT_EQ(m_slider.Value(), 6);
}

TEST_F(MicroSliderTest, DoubleClickReturnsToZeroOrTheNearestAllowedValue)
{
    PointerDriver pointer(m_slider);
    m_slider.SetValueProperty(40);
    pointer.DoubleClick({XOf(40), 7});
    EXPECT_EQ(m_slider.Value(), 0);
    // A double click also carries ordinary presses and releases, so only the last event is
    // compared here.
    ASSERT_FALSE(m_events.empty());
    EXPECT_EQ(m_events.back(), std::make_pair(4, 0));
    EXPECT_FALSE(m_slider.IsDragging());

    // Zero is outside 1..10, so 1 takes its place: the new formatter clamps the value 0 to it, and
    // a double click returns to it from 7.
    m_slider.SetFormatter(std::make_shared<Vt::Common::IndexFormatter>(1, 10, 0, "D"));
    EXPECT_EQ(m_slider.Value(), 1);
    m_slider.SetValueProperty(7);
    m_events.clear();
    pointer.DoubleClick({XOf(0), 7});
    EXPECT_EQ(m_slider.Value(), 1);
    EXPECT_EQ(m_events, (Events{{4, 1}}));
    m_events.clear();
    pointer.DoubleClick({XOf(0), 7});
    EXPECT_TRUE(m_events.empty()) << "already at 1";
}

TEST_F(MicroSliderTest, ValuesSnapToTheStepTowardZero)
{
    m_slider.SetStep(2);
    // The remainder is cut off on both sides of zero: -5 becomes -4 and not -6, just as -5 / 2 is
    // -2 in integers.
    m_slider.SetValueProperty(-5);
    EXPECT_EQ(m_slider.Value(), -4);
    m_slider.SetValueProperty(5);
    EXPECT_EQ(m_slider.Value(), 4);
    m_slider.SetStep(0);
    EXPECT_EQ(m_slider.Step(), 1) << "a zero step would divide by zero";
}

TEST_F(MicroSliderTest, FormatterGivesTheRangeAndClampsSilently)
{
    m_slider.SetValueProperty(10);
    m_slider.SetFormatter(std::make_shared<Vt::Common::IndexFormatter>(-6, 6, 0, "D"));
    EXPECT_EQ(m_slider.MinValue(), -6);
    EXPECT_EQ(m_slider.MaxValue(), 6);
    // 10 is above the new maximum and is pulled down to 6, which now sits where 127 sat before.
    EXPECT_EQ(m_slider.Value(), 6);
    EXPECT_EQ(m_text->text(), QStringLiteral("6"));
    EXPECT_EQ(m_thumb->x(), 253) << "the thumb follows the new range at once";
    EXPECT_TRUE(m_events.empty());
}

TEST_F(MicroSliderTest, TextCanBeHidden)
{
    m_slider.SetHasText(false);
    EXPECT_FALSE(m_text->isVisible());
    m_slider.SetValueProperty(3);
    EXPECT_NE(m_text->text(), QStringLiteral("3")) << "a hidden text is not kept up";
    // Showing the text again has to fetch the current value, since the write of 3 did not reach
    // the hidden label.
    m_slider.SetHasText(true);
    EXPECT_TRUE(m_text->isVisible());
    EXPECT_EQ(m_text->text(), QStringLiteral("3"));
}

} // namespace
} // namespace Vt::Controls
