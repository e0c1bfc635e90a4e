/*
 * Checks the arc meter from its computed angles to its painted pixels. A meter is given a size and
 * a style, and measuring it yields a context with the angle data, an outer channel and, for
 * stereo, an inner one. Each channel holds a ready-made clip band for every lit count, and showing
 * a count means handing the matching band to a visual's clip. The earlier tests mostly read this
 * geometry directly; others grab images and probe points along the arcs. A 100 by 100 stereo meter
 * with a 270 degree sweep is the recurring example.
 */
#include "vt/controls/meters/ArcMeterSource.h"

#include "MeterTesting.h"
#include "support/Grab.h"
#include "vt/controls/meters/ArcMeter.h"
#include "vt/controls/meters/ArcMeterFace.h"
#include "vt/controls/meters/DummyMeterFace.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPalette>
#include <cmath>
#include <functional>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace Vt::Controls
{
namespace
{

using Testing::Hex;
using Testing::Near;
using Testing::Over;
using Testing::Pixel;
using TestSupport::GrabAt;
using ArcContext = ArcMeterSource::Context;

constexpr float cDeg = std::numbers::pi_v<float> / 180.0f;

class ArcMeterSourceTest : public Testing::MeterTest
{
protected:
    static void Size(ArcMeter& meter, double w, double h)
    {
        meter.SetWidth(w);
        meter.SetHeight(h);
    }

    static std::shared_ptr<ArcContext> ContextOf(ArcMeter& meter)
    {
        // Measuring comes first, so the context is asked for after the test has set its
        // properties. A context of another kind comes back as null.
        meter.Measure();
        return std::dynamic_pointer_cast<ArcContext>(meter.MeterContext());
    }

    // The point of a channel's arc at an angle in degrees, in the meter's coordinates.
    static QPointF OnArc(QSizeF meter, float radius, float degrees)
    {
        // The y axis points down, so angles run clockwise: 90 degrees is straight down, 180 is
        // left and 270 is the top.
        return QPointF(meter.width() / 2 + radius * std::cos(degrees * cDeg),
                       meter.height() / 2 + radius * std::sin(degrees * cDeg));
    }
};

TEST_F(ArcMeterSourceTest, WorkedExample)
{
    ArcMeter meter;
    Size(meter, 100, 100);
    meter.SetIsStereo(true);
    const auto c = ContextOf(meter);
    ASSERT_TRUE(c);
    const auto& d = c->Data();

    // 4.712 is 270 degrees in radians, shared out by the default scale's colour parts: 6/10 makes
    // green 162 degrees, 1/10 yellow 27, 2/10 orange 54 and 1/10 red 27.
    EXPECT_NEAR(d.m_sweepGreen + d.m_sweepYellow + d.m_sweepOrange + d.m_sweepRed, 4.712f, 1e-3f);
    EXPECT_NEAR(d.m_startGreen / cDeg, 135.0f, 1e-3f);
    EXPECT_NEAR(d.m_sweepGreen / cDeg, 162.0f, 1e-3f);
    EXPECT_NEAR(d.m_startYellow / cDeg, 297.0f, 1e-3f);
    EXPECT_NEAR(d.m_sweepYellow / cDeg, 27.0f, 1e-3f);
    EXPECT_NEAR(d.m_startOrange / cDeg, 324.0f, 1e-3f);
    EXPECT_NEAR(d.m_sweepOrange / cDeg, 54.0f, 1e-3f);
    // Angles run on past a full turn instead of wrapping: red starts at 135 + 162 + 27 + 54 = 378,
    // not at 18.
    EXPECT_NEAR(d.m_startRed / cDeg, 378.0f, 1e-3f);
    EXPECT_NEAR((d.m_startRed + d.m_sweepRed) / cDeg, 405.0f, 1e-3f) << "ends at 45 degrees";
    EXPECT_NEAR(d.m_clipMargin, 0.06f, 1e-6f);
    EXPECT_NEAR(d.m_startClip, d.m_startGreen - 0.06f, 1e-6f);
    EXPECT_NEAR(d.m_sweepClip, 4.712389f - 0.01f, 1e-5f);
    EXPECT_NEAR(d.m_startBackground, d.m_startGreen + 0.01f, 1e-6f);
    EXPECT_EQ(d.m_offsetR, QPointF(5, 5));

    ASSERT_TRUE(c->Outer());
    ASSERT_TRUE(c->Inner());
    EXPECT_FLOAT_EQ(c->Outer()->RadiusX(), 48.5f);
    EXPECT_FLOAT_EQ(c->Outer()->RadiusY(), 48.5f);
    EXPECT_EQ(c->Outer()->Center(), QPointF(50, 50));
    // The inner channel works in the coordinates of its own 90 by 90 square: its centre 45 plus
    // the offset 5 lands on the outer centre 50. Both radii stay 1.5 inside their square, 50 - 1.5
    // and 45 - 1.5.
    EXPECT_EQ(c->Inner()->Size(), QSizeF(90, 90));
    EXPECT_FLOAT_EQ(c->Inner()->RadiusX(), 43.5f);
    EXPECT_EQ(c->Inner()->Center(), QPointF(45, 45));
    EXPECT_EQ(c->Size(), QSizeF(100, 100));
    // One clip for each lit count from 0 to 10, so the count itself is the index.
    EXPECT_EQ(c->Outer()->Clips().size(), 11u);
    const QPointF start = c->Outer()->ClipStartPoint();
    EXPECT_NEAR(start.x(), 50 + 48.5 * std::cos(d.m_startClip), 1e-4);
    EXPECT_NEAR(start.y(), 50 + 48.5 * std::sin(d.m_startClip), 1e-4);
}

TEST_F(ArcMeterSourceTest, ClipBandsGrowWithTheLitCount)
{
    ArcMeter meter;
    Size(meter, 100, 100);
    const auto channel = ContextOf(meter)->Outer();
    const auto& clips = channel->Clips();
    auto inside = [&](std::size_t count, float degrees) {
        return clips[count]->Path().contains(OnArc({100, 100}, 48.5f, degrees));
    };

    EXPECT_TRUE(clips[0]->Path().isEmpty()) << "nothing lit shows nothing";
    // One segment: the first tenth of 270 degrees from 135, plus the start margin.
    EXPECT_TRUE(inside(1, 136));
    EXPECT_TRUE(inside(1, 160));
    EXPECT_FALSE(inside(1, 170));
    // The start margin of 0.06 radians is about 3.4 degrees, so the band begins near 131.6.
    EXPECT_TRUE(inside(1, 133)) << "the band reaches past the round start cap";
    // All lit: the whole arc and the caps beyond both ends.
    EXPECT_TRUE(inside(10, 200));
    EXPECT_TRUE(inside(10, 404));
    EXPECT_TRUE(inside(10, 406)) << "past the end, over the round end cap";
    EXPECT_FALSE(inside(10, 90)) << "the gap at the bottom stays out";
    // Each count adds its own segment, 27 degrees each.
    for (std::size_t i = 1; i < clips.size(); ++i)
    {
        // Segment 1 has its middle at 148.5 degrees and segment 10 at 391.5. Testing that point
        // against bands i and i - 1 catches a table that is shifted by one.
        const float middle = 135.0f + 27.0f * (static_cast<float>(i) - 0.5f);
        EXPECT_TRUE(inside(i, middle)) << i;
        EXPECT_FALSE(inside(i - 1, middle)) << i;
    }
}

TEST_F(ArcMeterSourceTest, MonoMeterHasNoInnerChannel)
{
    ArcMeter meter;
    Size(meter, 60, 60);
    const auto c = ContextOf(meter);
    EXPECT_TRUE(c->Outer());
    EXPECT_FALSE(c->Inner());
    EXPECT_TRUE(dynamic_cast<const ArcMeterFace*>(&meter.FaceL()));
    // FaceR returns a reference, so even a mono meter needs an object there, and the dummy fills
    // the place.
    EXPECT_TRUE(dynamic_cast<const DummyMeterFace*>(&meter.FaceR()));
}

TEST_F(ArcMeterSourceTest, WithoutBackgroundTheInnerArcShowsItsOwnLevel)
{
    ArcMeter meter;
    Size(meter, 100, 100);
    meter.SetIsStereo(true);
    meter.SetBackgroundType(BackgroundType::None);
    meter.adjustSize();
    const auto c = ContextOf(meter);
    EXPECT_FALSE(c->Background());

    meter.SetValueL(0);
    meter.SetValueR(255);
    const QImage image = GrabAt(meter, 1.0);
    // The centre lies inside both rings, where nothing is drawn, so this pixel gives the bare
    // window colour.
    const QRgb window = Pixel(image, 50, 50);
    // The inner arc is lit all round although the outer one shows nothing.
    EXPECT_EQ(Hex(Pixel(image, OnArc({100, 100}, 43.5f, 180).x(), 50)), Hex(0xFF00FF00));
    // At 180 degrees the sine is 0, so y stays at 50 and x is 50 - 48.5 = 1.5 on the outer arc.
    EXPECT_EQ(Hex(Pixel(image, OnArc({100, 100}, 48.5f, 180).x(), 50)), Hex(window));
}

TEST_F(ArcMeterSourceTest, FullSweepStartsStraightDownAndClosesTheRing)
{
    ArcMeter meter;
    Size(meter, 80, 80);
    meter.SetArcAngle(360);
    const auto c = ContextOf(meter);
    // The gap is centred on straight down, so the start is 90 plus half of what the sweep leaves
    // free: 90 + 45 = 135 for a sweep of 270, and 90 + 0 here.
    EXPECT_NEAR(c->Data().m_startGreen / cDeg, 90.0f, 1e-4f);
    EXPECT_NEAR((c->Data().m_startRed + c->Data().m_sweepRed) / cDeg, 450.0f, 1e-3f);
    const auto& full = c->Outer()->Clips().back()->Path();
    // The steps of 5 degrees include 90, where the ring's two ends meet and a gap would show.
    for (float degrees = 0; degrees < 360; degrees += 5)
        EXPECT_TRUE(full.contains(OnArc({80, 80}, 38.5f, degrees))) << degrees;
}

TEST_F(ArcMeterSourceTest, WithoutSizeItShowsNothing)
{
    ArcMeter meter;
    const auto c = ContextOf(meter);
    EXPECT_EQ(meter.sizeHint(), QSize(0, 0));
    EXPECT_FALSE(c->Outer());
    EXPECT_FALSE(meter.ChildVisual());
    meter.SetValueL(255);
    EXPECT_TRUE(dynamic_cast<const DummyMeterFace*>(&meter.FaceL()));
}

TEST_F(ArcMeterSourceTest, EqualStylesShareAContext)
{
    ArcMeter a;
    ArcMeter b;
    ArcMeter c;
    Size(a, 50, 50);
    Size(b, 50, 50);
    Size(c, 50, 50);
    c.SetThickness(4);
    EXPECT_EQ(ContextOf(a), ContextOf(b));
    EXPECT_NE(ContextOf(a), ContextOf(c));
    ArcMeter unsized1;
    ArcMeter unsized2;
    // Not-a-number is unequal to itself under ==, so a plain comparison of the sizes would give
    // each unsized meter a context of its own.
    EXPECT_EQ(ContextOf(unsized1), ContextOf(unsized2)) << "not-a-number sizes are equal";
}

TEST_F(ArcMeterSourceTest, LitCountOutsideTheScaleIsARangeError)
{
    ArcMeter meter;
    Size(meter, 50, 50);
    const auto channel = ContextOf(meter)->Outer();
    MeterVisual visual(MeterVisual::Kind::Sprite, nullptr);
    GeometricClip& clip = visual.CreateGeometricClip();
    channel->SetNumSegmentsLit(10, clip);
    // The clip refers to the channel's own geometry for that count, the same object and not a
    // copy.
    EXPECT_EQ(clip.Geometry(), channel->Clips()[10]);
    EXPECT_THROW(channel->SetNumSegmentsLit(11, clip), std::out_of_range);
}

// The default stereo arc of the worked example, outer channel at the line-up (7 segments:
// green and yellow), inner channel at one segment.
void ExpectArcProbes(qreal scale)
{
    ArcMeter meter;
    meter.SetWidth(100);
    meter.SetHeight(100);
    meter.SetIsStereo(true);
    meter.adjustSize();
    // -18 dB is level 219, which lights 7 segments; -60 dB is level 135, which lights 1.
    meter.SetValueL(Meters::DbToMeterLevel(-18));
    meter.SetValueR(Meters::DbToMeterLevel(-60));
    const QImage image = GrabAt(meter, scale);
    // A failed ASSERT leaves just this helper, so the caller still goes on to the next scale.
    ASSERT_EQ(image.size(), QSize(100, 100) * scale);
    const QRgb window = Pixel(image, 50, 50);

    auto at = [&](float radius, float degrees)
    {
        const QPointF p(50 + radius * std::cos(degrees * cDeg), 50 + radius * std::sin(degrees * cDeg));
        return Pixel(image, p.x(), p.y());
    };
    const auto& dim = ArcMeterSource::ColoursBackground();
    struct Probe
    {
        float radius, degrees;
        QRgb colour;
    };
    // Each angle lies well inside its colour's range: 310 in yellow's 297 to 324, 350 in orange's
    // 324 to 378, and 30, counted on as 390, in red's 378 to 405. Radius 46 is midway between the
    // two arcs.
    const Probe probes[] = {
        {48.5f, 150, 0xFF00FF00},               // outer green, lit
        {48.5f, 270, 0xFF00FF00},               // outer green at the top, lit
        {48.5f, 310, 0xFFFFFF00},               // outer yellow (the line-up), lit
        {48.5f, 350, Over(dim.Orange, window)}, // outer orange, dimmed
        {48.5f, 30, Over(dim.Red, window)},     // outer red, dimmed
        {43.5f, 150, 0xFF00FF00},               // inner first segment, lit
        {43.5f, 200, Over(dim.Green, window)},  // inner green beyond it, dimmed
        {46.0f, 200, window},                   // the gap between the arcs
        {48.5f, 90, window},                    // the gap at the bottom
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(Near(at(p.radius, p.degrees), p.colour, 4))
            << "radius " << p.radius << " at " << p.degrees << " degrees, scale " << scale << ": "
            << Hex(at(p.radius, p.degrees)) << " instead of " << Hex(p.colour);
}

TEST_F(ArcMeterSourceTest, GrabbedMeterShowsTheLitSegmentsAt100And200Percent)
{
    ExpectArcProbes(1.0);
    ExpectArcProbes(2.0);
}

// Counts its paints: a control beside the meters that nothing asks to repaint.
class PaintCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int Paints = 0;

protected:
    // Counts each paint event whatever caused it, a grab of the window included.
    void paintEvent(QPaintEvent*) override { ++Paints; }
};

// Level changes of arcs side by side repaint them together. After many changes of arcs of every
// layout, on a coloured backdrop, the window shows what a full paint of it shows, and a control
// well away from them is not repainted.
TEST_F(ArcMeterSourceTest, LevelChangesRepaintWhatAFullPaintShowsAndNothingFarAway)
{
    QWidget window;
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(QColor(0x40, 0x50, 0x60)));
    auto* row = new QHBoxLayout(&window);
    std::vector<ArcMeter*> meters;
    const std::function<void(ArcMeter&)> setUps[] = {
        [](ArcMeter& m) { m.SetIsStereo(true); },
        [](ArcMeter& m) { Size(m, 64, 64); },
        [](ArcMeter& m)
        {
            Size(m, 90, 50);
            m.SetIsStereo(true);
            m.SetThickness(7);
        },
        [](ArcMeter& m)
        {
            m.SetIsStereo(true);
            m.SetBackgroundType(BackgroundType::None);
        },
    };
    auto* far = new PaintCounter(&window);
    for (std::size_t i = 0; i < std::size(setUps); ++i)
    {
        // The counter sits between the second and third meter. A repaint of one rectangle around
        // all changed meters would cross it and raise its count, while separate repaints on either
        // side leave it alone.
        if (i == 2)
        {
            far->setFixedSize(200, 40);
            row->addWidget(far);
        }
        auto* meter = new ArcMeter(&window);
        // The common size comes before the set-up, which may replace it, as the 64 by 64 and 90 by
        // 50 meters do.
        Size(*meter, 48, 48);
        setUps[i](*meter);
        row->addWidget(meter);
        meters.push_back(meter);
    }
    window.show();
    QApplication::processEvents();
    // Read after the window's first paint has been processed, so that paint is not held against
    // the level changes.
    int paintsBefore = far->Paints;

    Testing::TickLevels levels(11);
    auto level = [&] { return levels.Next(); };
    for (int tick = 0; tick < 60; ++tick)
    {
        for (ArcMeter* meter : meters)
        {
            meter->SetValueL(level());
            meter->SetValueR(level());
        }
        QApplication::processEvents();
        // Compares at ticks 5, 11 and so on up to 59. In between, partial repaints pile up on one
        // another, so traces left by an earlier one can still be found.
        if (tick % 6 != 5)
            continue;
        EXPECT_EQ(far->Paints, paintsBefore) << "after tick " << tick;
        const QImage shown = Testing::Shown(window);
        // Images of different formats do not compare reliably, so the grab is brought to a fixed
        // one first.
        const QImage full = GrabAt(window, 1.0).convertToFormat(QImage::Format_RGB32);
        ASSERT_TRUE(shown == full) << "after tick " << tick;
        // The picture painted it.
        paintsBefore = far->Paints;
    }
}

} // namespace
} // namespace Vt::Controls
