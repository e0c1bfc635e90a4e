/*
 * Checks the bar meters, mono, stereo and dual, from layout numbers to the picture left on screen
 * after many level changes. A meter is measured into a context that holds the part rectangles, the
 * positions of bars and labels, the face and background images and one clip inset per lit count.
 * Setting a level changes how much of the lit face the inset hides, and the dimmed background
 * shows where it is hidden. Meters with equal styles share a context. The last test compares whole
 * windows, because small opaque pieces repaint on their own and must leave the same picture as a
 * full paint.
 */
#include "vt/controls/meters/BarMeterSource.h"

#include "MeterTesting.h"
#include "support/Grab.h"
#include "vt/controls/core/MeterPart.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/controls/meters/BarMeterFace.h"
#include "vt/controls/meters/DualBarMeter.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPalette>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Vt::Controls
{
namespace
{

using Testing::Hex;
using Testing::Pixel;
using TestSupport::GrabAt;
using BarContext = BarMeterSource::Context;

class BarMeterSourceTest : public Testing::MeterTest
{
protected:
    static std::shared_ptr<BarContext> ContextOf(MeterBase& meter)
    {
        // Measuring first makes the context follow the properties the test has just set; a context
        // of another kind comes back as null.
        meter.Measure();
        return std::dynamic_pointer_cast<BarContext>(meter.MeterContext());
    }
};

QRectF Part(const BarContext& c, MeterPart part)
{
    return c.PartRect(static_cast<std::size_t>(part));
}

TEST_F(BarMeterSourceTest, DefaultStereoMeterGeometry)
{
    BarMeter meter;
    meter.SetIsStereo(true);
    const auto c = ContextOf(meter);
    ASSERT_TRUE(c);

    // Ten segments of 16 make 160, and half a unit at each end brings the face to 161.
    EXPECT_FLOAT_EQ(c->SegmentLength(), 16.0f);
    EXPECT_EQ(c->FaceSize(), QSizeF(6, 161));
    // Heights are the colour parts times 16: red 1, orange 2, yellow 1, green 6. Each part begins
    // where the one above it ends, from 0.5 down to 160.5.
    EXPECT_EQ(Part(*c, MeterPart::Red), QRectF(1, 0.5, 4, 16));
    EXPECT_EQ(Part(*c, MeterPart::Orange), QRectF(1, 16.5, 4, 32));
    EXPECT_EQ(Part(*c, MeterPart::Yellow), QRectF(1, 48.5, 4, 16));
    EXPECT_EQ(Part(*c, MeterPart::Green), QRectF(1, 64.5, 4, 96));
    EXPECT_EQ(c->BarPosition(BarContext::cBarLA), QPointF(0, 0));
    // A bar is 6 wide and the stereo gap is 2, so the second bar starts at 8 and the meter ends at
    // 14.
    EXPECT_EQ(c->BarPosition(BarContext::cBarRA), QPointF(8, 0));
    EXPECT_EQ(c->Size(), QSizeF(14, 161));
    EXPECT_EQ(meter.sizeHint(), QSize(14, 161));
    ASSERT_EQ(c->ClipEnds().size(), 11u);
    // An entry is the length hidden from the top at that lit count: with 7 of 10 lit, 0.3 * 161 =
    // 48.3 stays hidden, and with none lit the whole 161 does.
    EXPECT_FLOAT_EQ(c->ClipEnds()[7], 0.3f * 161);
    EXPECT_FLOAT_EQ(c->ClipEnds()[10], 0.0f);
    EXPECT_FLOAT_EQ(c->ClipEnds()[0], 161.0f);
    EXPECT_TRUE(c->HasBezel());
    EXPECT_TRUE(c->HasBackground());
}

TEST_F(BarMeterSourceTest, HorizontalPartsRunFromGreenOnTheLeft)
{
    BarMeter meter;
    meter.SetOrientation(Qt::Horizontal);
    const auto c = ContextOf(meter);
    EXPECT_EQ(c->FaceSize(), QSizeF(161, 6));
    // Levels grow to the right, so green comes first and red ends at 160.5, the reverse of the
    // top-down order of a vertical bar.
    EXPECT_EQ(Part(*c, MeterPart::Green), QRectF(0.5, 1, 96, 4));
    EXPECT_EQ(Part(*c, MeterPart::Yellow), QRectF(96.5, 1, 16, 4));
    EXPECT_EQ(Part(*c, MeterPart::Orange), QRectF(112.5, 1, 32, 4));
    EXPECT_EQ(Part(*c, MeterPart::Red), QRectF(144.5, 1, 16, 4));
    EXPECT_EQ(c->Size(), QSizeF(161, 6));
}

TEST_F(BarMeterSourceTest, EqualStylesShareAContextAndAnyFieldMakesANewOne)
{
    BarMeter a;
    BarMeter b;
    BarMeter c;
    // A default meter shows no labels, yet its font size still counts as part of the style.
    c.SetFontSize(12);
    EXPECT_EQ(ContextOf(a), ContextOf(b));
    EXPECT_NE(ContextOf(a), ContextOf(c));

    // A dual meter with both groups off has the plain meter's style, not its context.
    DualBarMeter dual;
    dual.SetHasGroupA(false);
    dual.SetHasGroupB(false);
    EXPECT_NE(ContextOf(dual), ContextOf(a));
}

TEST_F(BarMeterSourceTest, StyleEqualityTreatsAutomaticLabelWidthsAsEqual)
{
    BarMeter a;
    BarMeter b;
    BarMeterStyle style;
    // Not-a-number marks an automatic width, and it is unequal to itself, so the style's equality
    // has to treat it specially. The hash has to agree: equal styles with different hashes would
    // not find each other in a hash table.
    style.LabelWidth = std::nanf("");
    BarMeterStyle other = style;
    EXPECT_EQ(style, other);
    EXPECT_EQ(qHash(style), qHash(other));
    other.LabelWidth = 20;
    EXPECT_FALSE(style == other);
    EXPECT_TRUE(style.ToString().contains(QStringLiteral("LabelWidth = NaN")));
}

TEST_F(BarMeterSourceTest, BackgroundOnlyWhereThereIsSomethingBehindTheBars)
{
    BarMeter bare;
    bare.SetBackgroundType(BackgroundType::None);
    const auto plain = ContextOf(bare);
    EXPECT_FALSE(plain->HasBackground());
    EXPECT_FALSE(plain->BackgroundBrush());
    // A mono meter without background is just its lit face.
    ASSERT_TRUE(bare.ChildVisual());
    // The visual shows the context's face image directly, with no background beneath it.
    EXPECT_EQ(bare.ChildVisual()->Brush(), plain->FaceBrush());

    BarMeter labelsOnly;
    labelsOnly.SetBackgroundType(BackgroundType::None);
    labelsOnly.SetLabelsPosition(MeterLabelsPosition::Left);
    labelsOnly.SetForeground(Qt::white);
    const auto labelled = ContextOf(labelsOnly);
    ASSERT_TRUE(labelled->HasBackground());
    const QImage& background = *labelled->BackgroundBrush();
    // Nothing where the bar is; some ink where the labels are.
    const QPointF bar = labelled->BarPosition(BarContext::cBarLA);
    EXPECT_EQ(qAlpha(Pixel(background, bar.x() + 3, 100)), 0);
    // The shape of the text depends on the installed font, so the test counts inked pixels in the
    // label columns instead of expecting exact ones. Labels on the left start at x = 0.
    int ink = 0;
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < static_cast<int>(labelled->LabelSize().width()); ++x)
            ink += qAlpha(background.pixel(x, y)) > 0;
    EXPECT_GT(ink, 50);
}

TEST_F(BarMeterSourceTest, BezelFromATenthOfAPixel)
{
    BarMeter thin;
    thin.SetBezelThickness(0.09);
    BarMeter thick;
    thick.SetBezelThickness(0.1);
    EXPECT_FALSE(ContextOf(thin)->HasBezel());
    EXPECT_TRUE(ContextOf(thick)->HasBezel());
}

TEST_F(BarMeterSourceTest, OddAcrossSizeIsRaisedToEven)
{
    BarMeter meter;
    meter.SetBarWidth(7);
    const auto c = ContextOf(meter);
    // The extra unit goes behind the bar, which keeps its place at 0.
    EXPECT_EQ(c->Size(), QSizeF(8, 161));
    EXPECT_EQ(c->BarPosition(BarContext::cBarLA), QPointF(0, 0));
}

TEST_F(BarMeterSourceTest, DotsFacesPaintNothing)
{
    BarMeter meter;
    meter.SetFaceStyle(MeterFaceStyle::Dots);
    meter.SetLabelsPosition(MeterLabelsPosition::Right);
    meter.SetForeground(Qt::white);
    const auto c = ContextOf(meter);
    const QImage& face = *c->FaceBrush();
    const QImage& background = *c->BackgroundBrush();
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            ASSERT_EQ(qAlpha(face.pixel(x, y)), 0) << x << "," << y;
    // x = 3 is the middle of the 6 wide bar. The labels on the right start beyond it, so their ink
    // cannot reach this pixel.
    EXPECT_EQ(qAlpha(Pixel(background, 3, 100)), 0) << "no dimmed face";
}

struct Arrangement
{
    bool dual, stereo, groupA, groupB;
    MeterLabelsPosition labels;
    // An empty value means that the bar does not exist. For the labels, it means that their
    // position is not checked.
    std::optional<float> la, ra, lb, rb, labelsAt;
    float across;
};

class BarMeterArrangementTest : public BarMeterSourceTest, public ::testing::WithParamInterface<Arrangement>
{
};

// Bars 6 wide, gap 2, label margin 4, labels 20 wide.
TEST_P(BarMeterArrangementTest, VerticalBarsAndLabelsAcross)
{
    const Arrangement& a = GetParam();
    std::unique_ptr<BarMeter> meter;
    if (a.dual)
    {
        // The two group flags matter in dual rows alone; plain rows carry values for them that
        // nothing reads.
        auto dual = std::make_unique<DualBarMeter>();
        dual->SetHasGroupA(a.groupA);
        dual->SetHasGroupB(a.groupB);
        meter = std::move(dual);
    }
    else
    {
        meter = std::make_unique<BarMeter>();
    }
    meter->SetIsStereo(a.stereo);
    meter->SetLabelsPosition(a.labels);
    meter->SetLabelWidth(20);
    const auto c = ContextOf(*meter);

    // The order must be that of the bar indexes HasBar and BarPosition take.
    const std::optional<float> expected[] = {a.la, a.ra, a.lb, a.rb};
    for (int bar = 0; bar < 4; ++bar)
    {
        EXPECT_EQ(c->HasBar(bar), expected[bar].has_value()) << "bar " << bar;
        if (expected[bar])
        {
            EXPECT_EQ(c->BarPosition(bar), QPointF(*expected[bar], 0)) << "bar " << bar;
        }
    }
    if (a.labelsAt)
    {
        EXPECT_EQ(c->LabelsPosition(), QPointF(*a.labelsAt, 0));
    }
    EXPECT_EQ(c->Size(), QSizeF(a.across, 161));
}

using P = MeterLabelsPosition;
constexpr std::nullopt_t no = std::nullopt;

// For a dual stereo meter with centred labels, group A takes 0 to 14, a margin of 4 puts the
// labels at 18 to 38, and another margin puts group B at 42 and 50, ending at 56. With no labels
// between them the groups are a plain gap apart: 14 + 2 = 16. The totals here are all even, so
// rounding plays no part.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BarMeterArrangementTest,
    ::testing::Values(Arrangement{false, false, true, false, P::None, 0, no, no, no, no, 6},
                      Arrangement{false, false, true, false, P::Left, 24, no, no, no, 0, 30},
                      Arrangement{false, false, true, false, P::Center, 0, no, no, no, 10, 30},
                      Arrangement{false, false, true, false, P::Right, 0, no, no, no, 10, 30},
                      Arrangement{false, true, true, false, P::None, 0, 8, no, no, no, 14},
                      Arrangement{false, true, true, false, P::Left, 24, 32, no, no, 0, 38},
                      Arrangement{false, true, true, false, P::Center, 0, 34, no, no, 10, 40},
                      Arrangement{false, true, true, false, P::Right, 0, 8, no, no, 18, 38},
                      Arrangement{true, true, true, true, P::None, 0, 8, 16, 24, no, 30},
                      Arrangement{true, true, true, true, P::Left, 24, 32, 40, 48, 0, 54},
                      Arrangement{true, true, true, true, P::Center, 0, 8, 42, 50, 18, 56},
                      Arrangement{true, true, true, true, P::Right, 0, 8, 16, 24, 34, 54},
                      Arrangement{true, false, true, true, P::Center, 0, no, 34, no, 10, 40},
                      // One group: centred labels follow group A and precede group B.
                      Arrangement{true, true, true, false, P::Center, 0, 8, no, no, 18, 38},
                      Arrangement{true, true, false, true, P::Center, no, no, 24, 32, 0, 38},
                      Arrangement{true, true, false, true, P::None, no, no, 0, 8, no, 14}));

TEST_F(BarMeterSourceTest, HorizontalLabelsAboveTheBars)
{
    BarMeter meter;
    meter.SetOrientation(Qt::Horizontal);
    meter.SetIsStereo(true);
    meter.SetLabelsPosition(MeterLabelsPosition::Left);
    const auto c = ContextOf(meter);
    // The label height depends on the font, so the expected positions are worked out from it.
    const qreal lh = c->LabelSize().height();
    EXPECT_GT(lh, 8);
    EXPECT_EQ(c->LabelsPosition(), QPointF(0, 0));
    EXPECT_EQ(c->BarPosition(BarContext::cBarLA), QPointF(0, lh + 4));
    EXPECT_EQ(c->BarPosition(BarContext::cBarRA), QPointF(0, lh + 12));
    // The second bar ends at lh + 12 + 6. The sum is cut to a whole number and then raised to an
    // even one: a height of 11.5 gives 29.5, then 29, then 30.
    const qreal across = std::floor(lh + 18);
    EXPECT_EQ(c->Size().height(), std::fmod(across, 2) == 0 ? across : across + 1);
}

TEST_F(BarMeterSourceTest, HorizontalDualMeterDrawsNoBars)
{
    DualBarMeter meter;
    meter.SetOrientation(Qt::Horizontal);
    meter.SetIsStereo(true);
    const auto c = ContextOf(meter);
    for (int bar = 0; bar < 4; ++bar)
        EXPECT_FALSE(c->HasBar(bar));
    EXPECT_FALSE(dynamic_cast<const BarMeterFace*>(&meter.FaceL())) << "no face shows it";
}

TEST_F(BarMeterSourceTest, LitCountOutsideTheScaleIsARangeError)
{
    BarMeter meter;
    const auto c = ContextOf(meter);
    MeterVisual visual(MeterVisual::Kind::Sprite, nullptr);
    InsetClip& clip = visual.CreateInsetClip();
    c->SetNumSegmentsLit(10, clip);
    EXPECT_FLOAT_EQ(static_cast<float>(clip.Insets().top()), 0.0f);
    // A vertical bar is clipped from the top, so no lit segments means an inset of the full
    // length, 161.
    c->SetNumSegmentsLit(0, clip);
    EXPECT_FLOAT_EQ(static_cast<float>(clip.Insets().top()), 161.0f);
    EXPECT_THROW(c->SetNumSegmentsLit(11, clip), std::out_of_range);
    // The count is signed here, so a negative one has to be refused as well.
    EXPECT_THROW(c->SetNumSegmentsLit(-1, clip), std::out_of_range);
}

// What one lit count of the default stereo meter looks like at a display scale: the left bar
// lit up to the line-up (7 segments), the right bar dark.
void ExpectSevenLitAtTheLineUp(qreal scale)
{
    BarMeter meter;
    meter.SetIsStereo(true);
    meter.adjustSize();
    meter.SetValueL(Meters::DbToMeterLevel(-18));
    // Level 0 lights nothing, so the probes at x = 11 see the dimmed colours and the bezel.
    meter.SetValueR(0);
    const QImage image = GrabAt(meter, scale);
    ASSERT_EQ(image.size(), QSize(14, 161) * scale);

    const QRgb litGreen = 0xFF00FF00, litYellow = 0xFFFFFF00;
    const QRgb dimGreen = 0xFF008400, dimYellow = 0xFF848400, dimOrange = 0xFF846E00, dimRed = 0xFF840000;
    const QRgb bezel = 0xFFD3D3D3;
    struct Probe
    {
        qreal x, y;
        QRgb colour;
    };
    // x = 3 and x = 11 are the middles of the bars at 0 and 8. The lit area starts at 48.3, so
    // orange at 46 is still dimmed while yellow at 52 is lit. 48.6 and 64.6 fall on the bezel
    // lines where parts meet, at 48.5 and 64.5.
    const Probe probes[] = {
        {3, 8, dimRed},    {3, 20, dimOrange}, {3, 46, dimOrange},  {3, 52, litYellow},  {3, 62, litYellow},
        {3, 70, litGreen}, {3, 158, litGreen}, {11, 52, dimYellow}, {11, 100, dimGreen}, {11, 8, dimRed},
        {0.2, 100, bezel}, {3, 48.6, bezel},   {3, 64.6, bezel},    {11, 160.5, bezel},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(Hex(Pixel(image, p.x, p.y)), Hex(p.colour))
            << "at (" << p.x << ", " << p.y << ") scale " << scale;
}

TEST_F(BarMeterSourceTest, GrabbedMeterShowsTheLitSegmentsAt100And200Percent)
{
    ExpectSevenLitAtTheLineUp(1.0);
    ExpectSevenLitAtTheLineUp(2.0);
}

TEST_F(BarMeterSourceTest, FacesArePaintedAtTheDisplayScale)
{
    BarMeter meter;
    meter.adjustSize();
    GrabAt(meter, 2.0);
    // Takes the context as the grab left it; ContextOf would measure the meter again first.
    const auto c = std::dynamic_pointer_cast<BarContext>(meter.MeterContext());
    EXPECT_EQ(c->Scale(), 2.0);
    // The face of 6 by 161 doubled, in image pixels, so the drawing is not a stretched small one.
    EXPECT_EQ(c->FaceBrush()->size(), QSize(12, 322));
    EXPECT_EQ(c->BackgroundBrush()->size(), QSize(12, 322));
}

// A level change repaints only what changed: mostly the opaque part over a bar, on its own.
// After many changes of every layout of bars and labels, on backdrops of two colours, the
// window shows what a full paint of it shows.
TEST_F(BarMeterSourceTest, WhatLevelChangesRepaintMatchesAFullPaint)
{
    QWidget window;
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(QColor(0x40, 0x50, 0x60)));
    auto* row = new QHBoxLayout(&window);
    auto* strip = new QFrame(&window);
    strip->setAutoFillBackground(true);
    // Each set-up stands once on the window and once on this strip, so a repaint that filled in
    // the wrong backdrop colour would show on one of them.
    strip->setPalette(QPalette(QColor(0xC0, 0x90, 0x20)));
    auto* inStrip = new QHBoxLayout(strip);
    row->addWidget(strip);

    std::vector<BarMeter*> meters;
    std::vector<DualBarMeter*> duals;
    auto add =
        [&](QWidget* parent, QBoxLayout* layout, const std::function<void(BarMeter&)>& setUp, bool dual)
    {
        // The parent widget deletes the meter; the two vectors hold borrowed pointers.
        BarMeter* meter = dual ? new DualBarMeter(parent) : new BarMeter(parent);
        setUp(*meter);
        layout->addWidget(meter);
        meters.push_back(meter);
        if (dual)
            duals.push_back(static_cast<DualBarMeter*>(meter));
    };
    const std::function<void(BarMeter&)> setUps[] = {
        [](BarMeter&) {},
        [](BarMeter& m) { m.SetIsStereo(true); },
        [](BarMeter& m)
        {
            m.SetIsStereo(true);
            m.SetLabelsPosition(MeterLabelsPosition::Center);
        },
        [](BarMeter& m)
        {
            m.SetIsStereo(true);
            m.SetOrientation(Qt::Horizontal);
            m.SetLabelsPosition(MeterLabelsPosition::Left);
        },
        [](BarMeter& m)
        {
            m.SetIsStereo(true);
            // Fractional sizes put edges between pixels, where a partial repaint can easily round
            // differently from a full one.
            m.SetBezelThickness(1.5);
            m.SetStereoGap(2.5);
            m.SetBarLength(150.3);
        },
        [](BarMeter& m)
        {
            m.SetIsStereo(true);
            m.SetBackgroundType(BackgroundType::UniformColour);
            // fromRgba keeps the alpha of 0x80, which the QColor constructor for a plain QRgb
            // would ignore. The background is then translucent and the backdrop shows through it.
            m.SetBackground(QColor::fromRgba(0x80204060));
        },
        [](BarMeter& m)
        {
            m.SetIsStereo(true);
            m.SetFaceStyle(MeterFaceStyle::Dots);
        },
    };
    for (const auto& setUp : setUps)
    {
        add(&window, row, setUp, false);
        add(strip, inStrip, setUp, false);
    }
    add(
        &window, row,
        [](BarMeter& m)
        {
            m.SetIsStereo(true);
            m.SetLabelsPosition(MeterLabelsPosition::Right);
        },
        true);
    window.show();
    QApplication::processEvents();

    Testing::TickLevels levels(7);
    auto level = [&] { return levels.Next(); };
    // The reference: every meter painting all of itself, its opaque parts put away.
    auto withoutCores = [&](qreal scale)
    {
        // Only children that are visible now are collected, so showing them again later cannot
        // bring up one that the meter itself had hidden. They are put back before returning,
        // because the next ticks need them.
        std::vector<QWidget*> cores;
        for (BarMeter* meter : meters)
            for (QWidget* core : meter->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (core->isVisible())
                    cores.push_back(core);
        for (QWidget* core : cores)
            core->hide();
        const QImage image = GrabAt(window, scale).convertToFormat(QImage::Format_RGB32);
        for (QWidget* core : cores)
            core->show();
        return std::pair(image, cores.size());
    };
    for (int tick = 0; tick < 60; ++tick)
    {
        for (BarMeter* meter : meters)
        {
            meter->SetValueL(level());
            meter->SetValueR(level());
        }
        // The B group has values of its own, which the loop above does not reach.
        for (DualBarMeter* dual : duals)
        {
            dual->SetValueLB(level());
            dual->SetValueRB(level());
        }
        QApplication::processEvents();
        if (tick % 6 != 5)
            continue;
        // Taken before withoutCores, because hiding and showing the pieces makes the window
        // repaint and would cover up what the level changes left behind.
        const QImage shown = Testing::Shown(window);
        const auto [full, cores] = withoutCores(1.0);
        // If no opaque piece were visible, the comparison below would hold without testing them,
        // so their number is checked first.
        ASSERT_GE(cores, 10u) << "the opaque parts are in use";
        ASSERT_TRUE(shown == full) << "after tick " << tick;
        // Gives the pieces that were just shown again a chance to paint before the next levels
        // arrive.
        QApplication::processEvents();
    }
    // Both images are grabs this time, first with the opaque pieces in place and then without
    // them, so this compares how the pieces and the meters draw at twice the size.
    const QImage twice = GrabAt(window, 2.0).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(twice == withoutCores(2.0).first) << "at 200 %";
}

} // namespace
} // namespace Vt::Controls
