/*
 * Drives bar, dual bar and arc meters through measuring, showing, hiding and scale changes, and
 * checks which face and context each then holds and what it paints. A value goes through a setter
 * into the current face; the tests read it back from the meter, from the face's clip or from
 * grabbed pixels. The scale is shared by the process, so the tests run on a fixture that resets it
 * around each one. Order matters: a bar meter gets its real face at its first measure, and turning
 * on stereo after that renews the context but adds no bar.
 */
#include "MeterTesting.h"
#include "support/Grab.h"
#include "vt/controls/Style.h"
#include "vt/controls/meters/ArcMeter.h"
#include "vt/controls/meters/ArcMeterSource.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/controls/meters/BarMeterFace.h"
#include "vt/controls/meters/BarMeterSource.h"
#include "vt/controls/meters/DualBarMeter.h"
#include "vt/controls/meters/DummyMeterFace.h"

#include <QApplication>
#include <QEvent>

namespace Vt::Controls
{
namespace
{

using Testing::Hex;
using Testing::Pixel;
using TestSupport::GrabAt;
using BarContext = BarMeterSource::Context;

// Counts the paints a widget gets.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int Take()
    {
        // A widget's update only queues a paint, so pending events are delivered before the count
        // is read. Several updates made between two calls can merge into one paint.
        QApplication::processEvents();
        return std::exchange(m_paints, 0);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_paints;
        // False passes the event on, so the widget still paints while it is being counted.
        return false;
    }

private:
    int m_paints = 0;
};

template <typename Face> bool Is(const IMeterFace& face)
{
    // The pointer form of the cast gives null for another face type, where the reference form
    // would throw.
    return dynamic_cast<const Face*>(&face) != nullptr;
}

std::shared_ptr<BarContext> BarContextOf(const MeterBase& meter)
{
    // Null when the meter holds no context, as while it is hidden, and also when the context is of
    // another type.
    return std::dynamic_pointer_cast<BarContext>(meter.MeterContext());
}

using MeterControlsTest = Testing::MeterTest;

TEST_F(MeterControlsTest, ValuesBeforeTheFirstMeasureAreNotShown)
{
    BarMeter meter;
    meter.SetValueL(255);
    EXPECT_TRUE(Is<DummyMeterFace>(meter.FaceL()));
    EXPECT_EQ(meter.ValueL(), 255u);

    meter.Measure();
    ASSERT_TRUE(Is<BarMeterFace>(meter.FaceL()));
    EXPECT_EQ(meter.ValueL(), 0u) << "the real face starts with nothing lit";
    auto& clip = dynamic_cast<const BarMeterFace&>(meter.FaceL()).Clip();
    EXPECT_FLOAT_EQ(static_cast<float>(clip.Insets().top()), 161.0f);
    meter.SetValueL(255);
    EXPECT_FLOAT_EQ(static_cast<float>(clip.Insets().top()), 0.0f);
}

TEST_F(MeterControlsTest, MonoMeterKeepsTheRightValueInAStandIn)
{
    BarMeter meter;
    meter.Measure();
    meter.SetValueR(200);
    EXPECT_TRUE(Is<DummyMeterFace>(meter.FaceR()));
    EXPECT_EQ(meter.ValueR(), 200u);
}

TEST_F(MeterControlsTest, StereoAfterAMonoStartOnlyRebrushes)
{
    BarMeter meter;
    meter.Measure();
    meter.SetIsStereo(true);
    EXPECT_TRUE(BarContextOf(meter)->Style().IsStereo) << "acquired again at once";
    EXPECT_TRUE(Is<DummyMeterFace>(meter.FaceR())) << "no second bar on existing visuals";

    BarMeter fresh;
    fresh.SetIsStereo(true);
    fresh.Measure();
    EXPECT_TRUE(Is<BarMeterFace>(fresh.FaceR()));
}

TEST_F(MeterControlsTest, OnlyAChangedLitCountRepaints)
{
    BarMeter meter;
    meter.adjustSize();
    meter.show();
    PaintCounter paints(meter);
    // Drops the paints that showing the meter caused, so the counts below start at zero.
    paints.Take();

    // The bottom segment spans levels 135 to 158.
    meter.SetValueL(158);
    EXPECT_EQ(paints.Take(), 1);
    meter.SetValueL(158);
    EXPECT_EQ(paints.Take(), 0) << "same level";
    for (int update = 0; update < 4; ++update)
        meter.SetValueL(150); // held three times, then down to 146
    meter.SetValueL(150);     // up again to 150
    EXPECT_EQ(paints.Take(), 0) << "the lit count stayed 1";
    for (int update = 0; update < 4; ++update)
        meter.SetValueL(0); // held three times, then down to 138
    EXPECT_EQ(paints.Take(), 0);
    // Each fall is 12 levels: 158 to 146, then 150 to 138 and on to 126. Only 126 lies below 135,
    // where the bottom segment goes dark, so only this call may paint.
    meter.SetValueL(0); // down to 126: nothing lit
    EXPECT_EQ(paints.Take(), 1);
    EXPECT_EQ(meter.ValueL(), 126u);
}

TEST_F(MeterControlsTest, DualMeterWithoutGroupBKeepsItsValues)
{
    DualBarMeter meter;
    meter.SetIsStereo(true);
    meter.SetHasGroupB(false);
    meter.Measure();
    const auto c = BarContextOf(meter);
    EXPECT_TRUE(c->HasBar(BarContext::cBarLA));
    EXPECT_TRUE(c->HasBar(BarContext::cBarRA));
    EXPECT_FALSE(c->HasBar(BarContext::cBarLB));
    EXPECT_EQ(c->Size(), QSizeF(14, 161));
    meter.SetValueLB(100);
    meter.SetValueRB(120);
    EXPECT_EQ(meter.ValueLB(), 100u);
    EXPECT_EQ(meter.ValueRB(), 120u);
    EXPECT_TRUE(Is<DummyMeterFace>(meter.FaceLB()));

    DualBarMeter both;
    both.Measure();
    EXPECT_TRUE(Is<BarMeterFace>(both.FaceLB()));
    both.SetValueLB(255);
    EXPECT_EQ(both.ValueLB(), 255u);
    EXPECT_EQ(both.ValueL(), 0u);
}

TEST_F(MeterControlsTest, ScaleChangeRepaintsEveryMeterWithTheNewSegments)
{
    BarMeter bar;
    bar.adjustSize();
    ArcMeter arc;
    arc.SetWidth(60);
    arc.SetHeight(60);
    arc.adjustSize();
    bar.show();
    arc.show();
    const auto oldBar = BarContextOf(bar);
    bar.SetValueL(Meters::DbToMeterLevel(-18));
    PaintCounter barPaints(bar);
    PaintCounter arcPaints(arc);
    barPaints.Take();
    arcPaints.Take();

    Meters::Configure(-18, 60, 16);
    // A count of one means that the new context replaced the old one in the source, although this
    // test still holds a pointer to the old bar context.
    EXPECT_EQ(BarMeterSource::NumContexts(), 1u);
    EXPECT_EQ(ArcMeterSource::NumContexts(), 1u);
    const auto newBar = BarContextOf(bar);
    ASSERT_NE(newBar, oldBar);
    EXPECT_TRUE(oldBar->IsDisposed());
    // One end for each possible lit count from 0 to 16, hence one more than the segments.
    EXPECT_EQ(newBar->ClipEnds().size(), 17u);
    EXPECT_EQ(dynamic_cast<const BarMeterFace&>(bar.FaceL()).Context(), newBar);
    EXPECT_EQ(std::dynamic_pointer_cast<ArcMeterSource::Context>(arc.MeterContext())->Outer()->Clips().size(),
              17u);
    EXPECT_GE(barPaints.Take(), 1);
    EXPECT_GE(arcPaints.Take(), 1);

    // Sixteen segments of 10 pixels: bezel lines at 0.5 + 10 i.
    bar.SetValueL(255);
    const QImage image = GrabAt(bar, 1.0);
    EXPECT_EQ(Hex(Pixel(image, 3, 10.6)), Hex(0xFFD3D3D3));
    EXPECT_EQ(Hex(Pixel(image, 3, 5)), Hex(0xFFFF4040)) << "one red segment of 10";
    EXPECT_EQ(Hex(Pixel(image, 3, 15)), Hex(0xFFFFC800)) << "orange from the second";
}

TEST_F(MeterControlsTest, HiddenMeterReleasesItsContextAndSurvivesAScaleChange)
{
    BarMeter meter;
    meter.adjustSize();
    meter.show();
    meter.hide();
    // A hidden meter holds no context, so the scale change below has none of its own to renew; it
    // acquires one when shown again.
    EXPECT_FALSE(meter.MeterContext());

    Meters::Configure(-18, 60, 16);
    meter.SetValueL(255); // 16 lit, more than the context it was given knows
    meter.show();
    ASSERT_TRUE(BarContextOf(meter));
    EXPECT_EQ(BarContextOf(meter)->ClipEnds().size(), 17u);
    meter.SetValueL(0);
    meter.SetValueL(0);
    meter.SetValueL(0);
    meter.SetValueL(0); // falls to 243: 15 lit, shown through the new context
    auto& clip = dynamic_cast<const BarMeterFace&>(meter.FaceL()).Clip();
    // One of 16 segments is dark, so the clip cuts a sixteenth of the 161 pixels off the top.
    EXPECT_FLOAT_EQ(static_cast<float>(clip.Insets().top()), 161.0f / 16);
}

TEST_F(MeterControlsTest, StylesSetTheMeterProperties)
{
    BarMeter bar;
    Style{{"IsStereo", true},
          {"LabelsPosition", QVariant::fromValue(MeterLabelsPosition::Left)},
          {"BackgroundType", QVariant::fromValue(BackgroundType::UniformColour)},
          {"Orientation", QVariant::fromValue(Qt::Horizontal)},
          {"BarLength", 101.0},
          {"Foreground", QColor(Qt::white)}}
        .ApplyTo(bar);
    EXPECT_TRUE(bar.IsStereo());
    EXPECT_EQ(bar.LabelsPosition(), MeterLabelsPosition::Left);
    EXPECT_EQ(bar.BackgroundType(), BackgroundType::UniformColour);
    EXPECT_EQ(bar.Orientation(), Qt::Horizontal);
    EXPECT_EQ(bar.BarLength(), 101.0);
    EXPECT_EQ(bar.Foreground(), QColor(Qt::white));

    ArcMeter arc;
    Style{{"Width", 40.0}, {"Height", 30.0}, {"ArcAngle", 300.0}}.ApplyTo(arc);
    arc.Measure();
    EXPECT_EQ(arc.sizeHint(), QSize(40, 30));
}

TEST_F(MeterControlsTest, MeterIsCentredInALargerPlace)
{
    QWidget frame;
    auto* meter = new BarMeter(&frame);
    // The drawing is 161 high in a place of 171, so it starts at y = 5. The probes at y = 4.5 and
    // x = 6.5 lie just outside it and must match a pixel well away from the bar.
    meter->setGeometry(0, 0, 20, 171);
    meter->SetValueL(0);
    meter->Measure();
    const QImage image = GrabAt(*meter, 1.0);
    const QRgb window = Pixel(image, 1, 80);
    EXPECT_EQ(Hex(Pixel(image, 6.5, 80)), Hex(window)) << "left of the bar";
    EXPECT_EQ(Hex(Pixel(image, 7.2, 80)), Hex(0xFFD3D3D3)) << "the bezel at x = 7";
    EXPECT_EQ(Hex(Pixel(image, 10, 100)), Hex(0xFF008400));
    EXPECT_EQ(Hex(Pixel(image, 10, 4.5)), Hex(window)) << "above the bar";
}

} // namespace
} // namespace Vt::Controls
