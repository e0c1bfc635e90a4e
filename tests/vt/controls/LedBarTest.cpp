/*
 * Checks how a LedBar builds its LEDs and turns a level into lit ones, and how an OnOffIndicator
 * switches between its two parts. A bar takes values once ApplyTemplate has made the LEDs and
 * thresholds are set; until then its value stays 0. SetValue is one update of a display that rises
 * at once, holds and then falls, so the calls in a test form a sequence and their number matters.
 * SetSegments bypasses all this and writes a bit mask to the LEDs.
 */
#include "vt/controls/LedBar.h"

#include "vt/controls/OnOffIndicator.h"

#include "support/Grab.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Vt::Controls
{
namespace
{

// Which LEDs are on, LED 0 first: "1110000...".
std::string Lit(const LedBar& bar)
{
    std::string lit;
    for (int i = 0; i < bar.NumLeds(); ++i)
        lit += bar.Led(i)->IsOn() ? '1' : '0';
    return lit;
}

// Fifteen thresholds, one per LED of the default bar, highest first: 255, 247, ... 143.
std::vector<std::uint32_t> FifteenThresholds()
{
    std::vector<std::uint32_t> thresholds;
    for (std::uint32_t i = 0; i < 15; ++i)
        thresholds.push_back(255 - 8 * i);
    return thresholds;
}

// Supplies a default bar that is ready for values; tests about the set-up itself build their own.
class LedBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_bar.ApplyTemplate();
        m_bar.SetThresholds(FifteenThresholds());
    }

    LedBar m_bar;
};

TEST_F(LedBarTest, DefaultBarHasFifteenLedsGreenAmberRedFromTheBottom)
{
    ASSERT_EQ(m_bar.NumLeds(), 15);
    const QColor green = m_bar.Led(0)->OnColour();
    const QColor amber = m_bar.Led(7)->OnColour();
    const QColor red = m_bar.Led(11)->OnColour();
    // The default groups are seven green, four amber and four red, counted from LED 0.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(m_bar.Led(i)->OnColour(), green) << i;
    for (int i = 7; i < 11; ++i)
        EXPECT_EQ(m_bar.Led(i)->OnColour(), amber) << i;
    for (int i = 11; i < 15; ++i)
        EXPECT_EQ(m_bar.Led(i)->OnColour(), red) << i;
    EXPECT_NE(green, amber);
    EXPECT_NE(amber, red);
    EXPECT_GT(green.green(), green.red());
    EXPECT_GT(red.red(), red.green());

    // 11 px LEDs, 3 px apart, LED 0 at the bottom.
    m_bar.show();
    QApplication::processEvents();
    // The height is 165 px of LEDs plus 42 px of gaps, 207 in all. With a pitch of 14 px, LED 0
    // starts at 196 and ends at the lower edge.
    EXPECT_EQ(m_bar.size(), QSize(11, 15 * 11 + 14 * 3));
    EXPECT_EQ(m_bar.Led(0)->mapTo(&m_bar, QPoint(0, 0)), QPoint(0, 14 * 14));
    EXPECT_EQ(m_bar.Led(1)->mapTo(&m_bar, QPoint(0, 0)), QPoint(0, 13 * 14));
    EXPECT_EQ(m_bar.Led(14)->mapTo(&m_bar, QPoint(0, 0)), QPoint(0, 0));
}

TEST_F(LedBarTest, LevelsAgainstTheThresholds)
{
    m_bar.SetValue(255);
    EXPECT_EQ(Lit(m_bar), std::string(15, '1')) << "at the highest threshold";

    // A fresh bar is needed, as m_bar now shows 255 and would hold that instead of dropping to
    // 142.
    LedBar low;
    low.ApplyTemplate();
    low.SetThresholds(FifteenThresholds());
    low.SetValue(142);
    EXPECT_EQ(Lit(low), std::string(15, '0')) << "below the lowest";
    // Higher than the 142 shown, so it is taken at once. It reaches the two lowest thresholds, 143
    // and 151, which light LEDs 0 and 1.
    low.SetValue(151);
    EXPECT_EQ(Lit(low), "110000000000000");
}

TEST_F(LedBarTest, RiseHoldsThreeUpdatesThenFallsTwelvePerUpdate)
{
    m_bar.SetValue(200);
    // After the rise to 200, three updates hold it, then each takes off 12: 188, 176 and so on to
    // 128 at the ninth.
    const std::uint32_t expected[] = {200, 200, 200, 188, 176, 164, 152, 140, 128};
    for (std::uint32_t shown : expected)
    {
        m_bar.SetValue(100);
        EXPECT_EQ(m_bar.Value(), shown);
    }
    m_bar.SetValue(150); // above the display: rises again
    EXPECT_EQ(m_bar.Value(), 150u);
    // 150 reaches the threshold 143 but not 151, so one LED is lit.
    EXPECT_EQ(Lit(m_bar), "100000000000000");
}

TEST_F(LedBarTest, FallStopsAtZero)
{
    m_bar.SetValue(5);
    for (int i = 0; i < 3; ++i)
        m_bar.SetValue(1);
    // The fourth lower update ends the hold. 5 - 12 would wrap round in an unsigned value, so it
    // stops at 0, which is below even the 1 passed in.
    m_bar.SetValue(1);
    EXPECT_EQ(m_bar.Value(), 0u);
}

TEST_F(LedBarTest, SegmentsMaskWithoutBallistics)
{
    LedBar bar;
    bar.ApplyTemplate(); // no thresholds needed
    // Bit 0 stands for LED 0, so the mask 0b101 lights LEDs 0 and 2.
    bar.SetSegments(0b101);
    EXPECT_EQ(Lit(bar), "101000000000000");
    // Switched behind the bar's back: LED 1 would go dark if the repeated mask were written again.
    // The changed mask 0 does clear it.
    bar.Led(1)->SetIsOn(true);
    bar.SetSegments(0b101);
    EXPECT_EQ(Lit(bar), "111000000000000") << "the same mask again does nothing";
    bar.SetSegments(0);
    EXPECT_EQ(Lit(bar), std::string(15, '0'));
}

TEST_F(LedBarTest, NothingBeforeLedsAndThresholds)
{
    LedBar bar;
    bar.SetThresholds(FifteenThresholds());
    bar.SetValue(255);
    EXPECT_EQ(bar.Value(), 0u) << "no LEDs yet";
    // The thresholds given before the LEDs existed are still in force, so the value now counts.
    bar.ApplyTemplate();
    bar.SetValue(255);
    EXPECT_EQ(bar.Value(), 255u);

    LedBar withoutThresholds;
    withoutThresholds.ApplyTemplate();
    withoutThresholds.SetValue(255);
    EXPECT_EQ(withoutThresholds.Value(), 0u);
}

TEST_F(LedBarTest, ShortThresholdsLightOnlyTheLedsTheyCover)
{
    LedBar bar;
    bar.ApplyTemplate();
    bar.SetThresholds({250, 200, 150});
    // 255 reaches all three thresholds, but the other twelve LEDs have none to be compared with
    // and stay dark.
    bar.SetValue(255);
    EXPECT_EQ(Lit(bar), "111000000000000");
}

TEST_F(LedBarTest, GroupCountsAndStylesAreReadWhenTheTemplateIsApplied)
{
    LedBar bar;
    bar.SetNumGreenLeds(2);
    bar.SetNumAmberLeds(1);
    bar.SetNumRedLeds(1);
    bar.SetLedRedStyle(Style{{"OnColour", QColor(Qt::magenta)}});
    bar.ApplyTemplate();
    ASSERT_EQ(bar.NumLeds(), 4);
    // Two green LEDs and one amber come first, so index 3 is the single red one with the given
    // style.
    EXPECT_EQ(bar.Led(3)->OnColour(), QColor(Qt::magenta));
    bar.SetNumGreenLeds(5);
    EXPECT_EQ(bar.NumLeds(), 4) << "until applied again";
    bar.show();
    EXPECT_EQ(bar.NumLeds(), 4) << "showing does not apply it again";
}

TEST_F(LedBarTest, HorizontalBarIsNotImplemented)
{
    LedBar bar;
    bar.SetOrientation(Qt::Horizontal);
    EXPECT_THROW(bar.ApplyTemplate(), std::logic_error);
    EXPECT_EQ(bar.NumLeds(), 0);

    // This bar already has its LEDs from the vertical layout, so here SetValue itself has to
    // refuse the orientation.
    m_bar.SetOrientation(Qt::Horizontal);
    EXPECT_THROW(m_bar.SetValue(200), std::logic_error);
}

TEST_F(LedBarTest, ShownBarAppliesItsTemplateByItself)
{
    LedBar bar;
    bar.SetNumRedLeds(2);
    bar.show();
    // Seven green, four amber and the two red asked for make 13, without a call to ApplyTemplate.
    EXPECT_EQ(bar.NumLeds(), 13);
}

TEST(OnOffIndicatorTest, SwitchesBetweenItsParts)
{
    OnOffIndicator indicator;
    indicator.show();
    ASSERT_TRUE(indicator.PartOn());
    ASSERT_TRUE(indicator.PartOff());
    EXPECT_EQ(indicator.PartOn()->objectName(), QStringLiteral("PART_ContentOn"));
    EXPECT_FALSE(indicator.PartOn()->isVisible());
    EXPECT_TRUE(indicator.PartOff()->isVisible());
    indicator.SetIsOn(true);
    EXPECT_TRUE(indicator.PartOn()->isVisible());
    EXPECT_FALSE(indicator.PartOff()->isVisible());

    const QImage on = TestSupport::GrabAt(indicator, 1.0);
    indicator.SetIsOn(false);
    EXPECT_NE(TestSupport::GrabAt(indicator, 1.0), on) << "the two parts look different";
}

TEST(OnOffIndicatorTest, WithoutOnePartStillSwitchesTheOther)
{
    OnOffIndicator indicator;
    indicator.show();
    delete indicator.PartOff();
    // Looks the parts up again, so that the indicator notices the deleted one and switches without
    // it.
    indicator.OnApplyTemplate();
    EXPECT_FALSE(indicator.PartOff());
    indicator.SetIsOn(true);
    EXPECT_TRUE(indicator.PartOn()->isVisible());
    indicator.SetIsOn(false);
    EXPECT_FALSE(indicator.PartOn()->isVisible());
}

TEST(OnOffIndicatorTest, GivenContentAndTemplatesFillTheParts)
{
    OnOffIndicator indicator;
    // Handed over without a parent; the indicator places it inside its on part.
    auto* on = new QWidget;
    indicator.SetContentOn(on);
    indicator.SetContentTemplateOff(
        [](QWidget* parent)
        {
            auto* off = new QWidget(parent);
            off->setObjectName(QStringLiteral("made"));
            return off;
        });
    EXPECT_EQ(on->parentWidget(), indicator.PartOn());
    EXPECT_TRUE(indicator.PartOff()->findChild<QWidget*>(QStringLiteral("made")));
    indicator.SetOffColour(Qt::blue); // builds the parts again; the given content stays
    // Qt deletes a widget's children with it, so the given widget has to leave the old part before
    // that part goes.
    EXPECT_EQ(on->parentWidget(), indicator.PartOn());
}

} // namespace
} // namespace Vt::Controls
