// The meters drawn at 100 % and 200 % over the dark theme: each picture doubles at 200 %, every
// meter has the room it asks for, and each segment shows lit or dimmed where the level puts it.
// With TC_GRAB_DIR set the pictures are kept for a look.
#include "MeterTesting.h"
#include "support/Grab.h"
#include "vt/controls/LedBar.h"
#include "vt/controls/OnOffIndicator.h"
#include "vt/controls/Theme.h"
#include "vt/controls/core/MeterColours.h"
#include "vt/controls/meters/ArcMeter.h"
#include "vt/controls/meters/ArcMeterSource.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/controls/meters/BarMeterSource.h"
#include "vt/controls/meters/DualBarMeter.h"

#include <QHBoxLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

namespace Vt::Controls
{
namespace
{

using Testing::Hex;
using Testing::Near;
using Testing::Over;
using Testing::Pixel;
using TestSupport::GrabAt;
using BarContext = BarMeterSource::Context;
using ArcContext = ArcMeterSource::Context;

// What an unlit segment of a colour part shows.
using UnlitColour = std::function<QRgb(MeterPart)>;

// The colour part of a segment, counted from the bottom (or the left) on the current scale.
MeterPart PartOf(std::uint32_t segment)
{
    // Running sum of the segments in the parts so far, so each part covers the numbers from the
    // previous sum up to, but not including, its own. If the first two parts had 6 and 2 segments,
    // segment 6 would fail 6 < 6, pass 6 < 8 and belong to part 1.
    std::uint32_t end = 0;
    for (std::size_t part = 0; part < cNumMeterParts; ++part)
    {
        end += Meters::ColourParts()[part];
        if (segment < end)
            return static_cast<MeterPart>(part);
    }
    // Reached only by a segment number at or past the sum of all parts; it then counts as the last
    // colour.
    return MeterPart::Red;
}

// Serves the lit colours and the background colours alike, as both tables have one entry per part.
// A part without a case of its own gets red.
QRgb ColourOf(const MeterColours& colours, MeterPart part)
{
    switch (part)
    {
    case MeterPart::Green:
        return colours.Green;
    case MeterPart::Yellow:
        return colours.Yellow;
    case MeterPart::Orange:
        return colours.Orange;
    default:
        return colours.Red;
    }
}

// Where a meter's own drawing starts inside its widget: it is centred in a larger place.
QPointF MeterOrigin(const MeterBase& meter, QSizeF drawn)
{
    // Half of the spare room goes on each side: a drawing 6 wide in a widget 20 wide starts 7 in.
    // The position is relative to the parent, so the result fits a grab of the frame only for a
    // direct child of that frame.
    return QPointF(meter.pos()) +
           QPointF((meter.width() - drawn.width()) / 2, (meter.height() - drawn.height()) / 2);
}

// One bar of a bar meter, segment by segment at its middle: the lit face up to the level's
// count, then what an unlit segment shows.
void ExpectBar(const QImage& image, const BarMeter& meter, int bar, std::uint32_t level,
               const UnlitColour& unlit)
{
    // The assertions leave only this function, not the test that called it. Without a context or
    // the asked bar there is no geometry to probe, and the remaining bars are still checked.
    const auto c = std::dynamic_pointer_cast<BarContext>(meter.MeterContext());
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->HasBar(bar));
    const QPointF origin = MeterOrigin(meter, c->Size()) + c->BarPosition(bar);
    // The green part anchors the count: segment 0 starts at its left edge in a horizontal bar and
    // at its bottom edge in a vertical one. The rectangle is relative to the bar, which is why the
    // bar's position is already in the origin.
    const QRectF green = c->PartRect(static_cast<std::size_t>(MeterPart::Green));
    const qreal length = c->SegmentLength();
    const std::uint32_t lit = Meters::GetNumSegmentsLit(level);
    for (std::uint32_t k = 0; k < Meters::NumSegments(); ++k)
    {
        // The middle of a segment keeps the probe away from the bezel lines between segments. With
        // segments 16 long, segment 0 is probed at 8 and segment 9 at 152.
        const qreal along = length * (k + 0.5);
        const QPointF p = origin + (meter.Orientation() == Qt::Horizontal
                                        ? QPointF(green.left() + along, green.center().y())
                                        : QPointF(green.center().x(), green.bottom() - along));
        const MeterPart part = PartOf(k);
        // The level must be the one the bar really shows. That holds where a meter got a single
        // value after it was laid out, because a later lower value would first be held and then
        // fall in steps.
        const QRgb expected = k < lit ? ColourOf(cMeterFaceColours, part) : unlit(part);
        EXPECT_EQ(Hex(Pixel(image, p.x(), p.y())), Hex(expected))
            << "bar " << bar << ", segment " << k << " (" << lit << " lit) at (" << p.x() << ", " << p.y()
            << "), scale " << image.devicePixelRatio();
    }
}

// One channel of an arc meter, segment by segment in the middle of its stroke.
void ExpectArc(const QImage& image, const ArcMeter& meter, bool inner, std::uint32_t level,
               const UnlitColour& unlit)
{
    const auto c = std::dynamic_pointer_cast<ArcContext>(meter.MeterContext());
    ASSERT_TRUE(c);
    // A mono arc meter is probed only on its outer channel; asking for an inner one that is absent
    // stops here.
    const auto& channel = inner ? c->Inner() : c->Outer();
    ASSERT_TRUE(channel);
    const auto& d = c->Data();
    // The inner channel has an offset of its own inside the drawing, while the outer one starts at
    // the drawing's origin.
    const QPointF centre =
        MeterOrigin(meter, c->Size()) + (inner ? d.m_offsetR : QPointF()) + channel->Center();
    // The four colour parts are taken as one run that begins where green begins, so the segments
    // can be spaced evenly without knowing where a colour ends.
    const float sweep = d.m_sweepGreen + d.m_sweepYellow + d.m_sweepOrange + d.m_sweepRed;
    const std::uint32_t n = Meters::NumSegments();
    const std::uint32_t lit = Meters::GetNumSegmentsLit(level);
    for (std::uint32_t k = 0; k < n; ++k)
    {
        // The half puts the probe in the middle of a segment: with 10 segments, the first lies at
        // 1/20 of the sweep and the last at 19/20. The angle is in radians, as the cosine and sine
        // below need.
        const float angle = d.m_startGreen + sweep * (static_cast<float>(k) + 0.5f) / static_cast<float>(n);
        // Separate radii allow for an elliptical arc. Since y grows downwards in the image, a
        // growing angle runs clockwise.
        const QPointF p =
            centre + QPointF(channel->RadiusX() * std::cos(angle), channel->RadiusY() * std::sin(angle));
        const MeterPart part = PartOf(k);
        const QRgb expected = k < lit ? ColourOf(cMeterFaceColours, part) : unlit(part);
        const QRgb seen = Pixel(image, p.x(), p.y());
        // Unlike the straight bars, the arcs are compared with a tolerance of 4 per channel, which
        // leaves room for antialiasing and for rounding when a translucent background is mixed.
        EXPECT_TRUE(Near(seen, expected, 4))
            << (inner ? "inner" : "outer") << " segment " << k << " (" << lit << " lit) at (" << p.x() << ", "
            << p.y() << "), scale " << image.devicePixelRatio() << ": " << Hex(seen) << " instead of "
            << Hex(expected);
    }
}

class MeterGalleryTest : public Testing::MeterTest
{
protected:
    void SetUp() override
    {
        // The scale is reset before any meter exists, so each one is built on the default
        // segments.
        MeterTest::SetUp();
        m_frame.setPalette(Theme::Application().Palette());
        // The frame paints its own window colour behind the meters. The unlit arc segments rely on
        // it, as they are expected to show that colour mixed in or bare.
        m_frame.setAutoFillBackground(true);
        m_layout = new QHBoxLayout(&m_frame);
        m_layout->setSpacing(16);
    }

    template <typename T> T* Add()
    {
        // The frame owns the meter and deletes it with itself; the returned pointer is only for
        // use within the test.
        auto* meter = new T(&m_frame);
        m_layout->addWidget(meter);
        return meter;
    }

    // The frame at 100 % and at 200 %. The second is twice the first, and every control lies
    // inside the frame with at least the room it asks for, so none is cut off.
    std::pair<QImage, QImage> GrabBoth(const QString& name)
    {
        QImage at100 = GrabAt(m_frame, 1.0, name);
        QImage at200 = GrabAt(m_frame, 2.0, name);
        EXPECT_EQ(at200.size(), at100.size() * 2);
        // Only direct children are looked at, because the widgets nested inside a control have
        // geometries relative to that control and not to the frame.
        for (const QWidget* child : m_frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        {
            const QRect place = child->geometry();
            EXPECT_TRUE(m_frame.rect().contains(place)) << child->metaObject()->className();
            EXPECT_GE(place.width(), child->sizeHint().width()) << child->metaObject()->className();
            EXPECT_GE(place.height(), child->sizeHint().height()) << child->metaObject()->className();
        }
        return {std::move(at100), std::move(at200)};
    }

    QRgb Window() const { return m_frame.palette().color(QPalette::Window).rgb(); }

    QWidget m_frame;
    QHBoxLayout* m_layout = nullptr;
};

TEST_F(MeterGalleryTest, BarMeters)
{
    auto* plain = Add<BarMeter>();
    plain->SetIsStereo(true);
    auto* labelled = Add<BarMeter>();
    labelled->SetIsStereo(true);
    labelled->SetLabelsPosition(MeterLabelsPosition::Left);
    labelled->SetForeground(Theme::Application().Color(QStringLiteral("brushTextDim")));
    auto* centred = Add<DualBarMeter>();
    centred->SetIsStereo(true);
    centred->SetLabelsPosition(MeterLabelsPosition::Center);
    centred->SetForeground(Theme::Application().Color(QStringLiteral("brushTextDim")));
    auto* mono = Add<BarMeter>();
    mono->SetBarWidth(10);
    mono->SetBezelColour(QColor(0x10, 0x10, 0x10));
    auto* uniform = Add<BarMeter>();
    uniform->SetBackgroundType(BackgroundType::UniformColour);
    uniform->SetBackground(QColor(0x30, 0x30, 0x30));
    uniform->SetBezelThickness(0);
    // Properties come before this call, since they decide how much room a meter asks for, and
    // values come after it, since a value given before a meter's first measure does not reach its
    // real face.
    m_frame.adjustSize();

    plain->SetValueL(255);
    plain->SetValueR(200);
    labelled->SetValueL(219);
    labelled->SetValueR(180);
    centred->SetValueL(240);
    centred->SetValueR(230);
    centred->SetValueLB(160);
    centred->SetValueRB(140);
    mono->SetValueL(207);
    uniform->SetValueL(190);

    // The backgrounds of the bars are compared as they stand in the table, without mixing in the
    // window colour as the arcs need.
    const UnlitColour dimmed = [](MeterPart part) { return ColourOf(cBarBackgroundColours, part); };
    const UnlitColour flat = [](MeterPart) { return qRgb(0x30, 0x30, 0x30); };
    const auto [at100, at200] = GrabBoth(QStringLiteral("barmeters"));
    for (const QImage& image : {at100, at200})
    {
        ExpectBar(image, *plain, BarContext::cBarLA, 255, dimmed);
        ExpectBar(image, *plain, BarContext::cBarRA, 200, dimmed);
        ExpectBar(image, *labelled, BarContext::cBarLA, 219, dimmed);
        ExpectBar(image, *labelled, BarContext::cBarRA, 180, dimmed);
        ExpectBar(image, *centred, BarContext::cBarLA, 240, dimmed);
        ExpectBar(image, *centred, BarContext::cBarRA, 230, dimmed);
        ExpectBar(image, *centred, BarContext::cBarLB, 160, dimmed);
        ExpectBar(image, *centred, BarContext::cBarRB, 140, dimmed);
        ExpectBar(image, *mono, BarContext::cBarLA, 207, dimmed);
        ExpectBar(image, *uniform, BarContext::cBarLA, 190, flat);
    }
}

TEST_F(MeterGalleryTest, HorizontalBarMeters)
{
    // Bars that lie flat are stacked so that each has the width of a row to itself.
    m_layout->setDirection(QBoxLayout::TopToBottom);
    auto* above = Add<BarMeter>();
    above->SetOrientation(Qt::Horizontal);
    above->SetIsStereo(true);
    above->SetLabelsPosition(MeterLabelsPosition::Left);
    above->SetForeground(Theme::Application().Color(QStringLiteral("brushTextDim")));
    auto* centred = Add<BarMeter>();
    centred->SetOrientation(Qt::Horizontal);
    centred->SetIsStereo(true);
    centred->SetLabelsPosition(MeterLabelsPosition::Center);
    centred->SetForeground(Theme::Application().Color(QStringLiteral("brushTextDim")));
    m_frame.adjustSize();
    above->SetValueL(230);
    above->SetValueR(250);
    centred->SetValueL(200);
    centred->SetValueR(255);

    const UnlitColour dimmed = [](MeterPart part) { return ColourOf(cBarBackgroundColours, part); };
    const auto [at100, at200] = GrabBoth(QStringLiteral("horizontalbarmeters"));
    for (const QImage& image : {at100, at200})
    {
        ExpectBar(image, *above, BarContext::cBarLA, 230, dimmed);
        ExpectBar(image, *above, BarContext::cBarRA, 250, dimmed);
        ExpectBar(image, *centred, BarContext::cBarLA, 200, dimmed);
        ExpectBar(image, *centred, BarContext::cBarRA, 255, dimmed);
    }
}

TEST_F(MeterGalleryTest, ArcMeters)
{
    auto* stereo = Add<ArcMeter>();
    stereo->SetWidth(100);
    stereo->SetHeight(100);
    stereo->SetIsStereo(true);
    auto* mono = Add<ArcMeter>();
    mono->SetWidth(60);
    mono->SetHeight(60);
    mono->SetThickness(5);
    auto* uniform = Add<ArcMeter>();
    uniform->SetWidth(80);
    uniform->SetHeight(80);
    uniform->SetIsStereo(true);
    uniform->SetBackgroundType(BackgroundType::UniformColour);
    uniform->SetBackground(QColor(0x3a, 0x3f, 0x46));
    auto* bare = Add<ArcMeter>();
    bare->SetWidth(80);
    bare->SetHeight(80);
    bare->SetIsStereo(true);
    bare->SetBackgroundType(BackgroundType::None);
    auto* ring = Add<ArcMeter>();
    ring->SetWidth(80);
    ring->SetHeight(80);
    // A full circle brings the first and last segments next to each other; probing the middles
    // keeps their colours apart.
    ring->SetArcAngle(360);
    m_frame.adjustSize();

    stereo->SetValueL(255);
    stereo->SetValueR(200);
    mono->SetValueL(219);
    uniform->SetValueL(230);
    uniform->SetValueR(180);
    bare->SetValueL(170);
    bare->SetValueR(240);
    ring->SetValueL(240);

    const QRgb window = Window();
    // The background colours of the arcs are translucent, so the expectation is mixed with the
    // window first. A channel of 255 at alpha 128 over 0 gives (255 * 128 + 127) / 255 = 128.
    const UnlitColour dimmed = [window](MeterPart part)
    { return Over(ColourOf(ArcMeterSource::ColoursBackground(), part), window); };
    const UnlitColour flat = [](MeterPart) { return qRgb(0x3a, 0x3f, 0x46); };
    const UnlitColour nothing = [window](MeterPart) { return window; };
    const auto [at100, at200] = GrabBoth(QStringLiteral("arcmeters"));
    for (const QImage& image : {at100, at200})
    {
        ExpectArc(image, *stereo, false, 255, dimmed);
        ExpectArc(image, *stereo, true, 200, dimmed);
        ExpectArc(image, *mono, false, 219, dimmed);
        ExpectArc(image, *uniform, false, 230, flat);
        ExpectArc(image, *uniform, true, 180, flat);
        ExpectArc(image, *bare, false, 170, nothing);
        ExpectArc(image, *bare, true, 240, nothing);
        ExpectArc(image, *ring, false, 240, dimmed);
    }
}

// Each lamp in its middle, a little below the shine on its upper half.
void ExpectLamp(const QImage& image, const QWidget& frame, const OnOffIndicator& lamp, bool on,
                const char* what)
{
    // An LED sits inside its bar, so its position is mapped up to the frame, which must be an
    // ancestor of the lamp. A lamp 14 high is probed at y = 9.8, below its middle at 7.
    const QPointF p = lamp.mapTo(&frame, QPointF(lamp.width() / 2.0, lamp.height() * 0.7));
    const QRgb expected = (on ? lamp.OnColour() : lamp.OffColour()).rgb();
    EXPECT_EQ(Hex(Pixel(image, p.x(), p.y())), Hex(expected))
        << what << " at (" << p.x() << ", " << p.y() << "), scale " << image.devicePixelRatio();
}

TEST_F(MeterGalleryTest, LedBarsAndIndicators)
{
    // The thresholds fall from 255 to 171 in steps of 6. Level 225 reaches those from the sixth
    // on, which makes 10, and 190 reaches only 189, 183, 177 and 171. LED 0 is the first to light,
    // although the first threshold is the highest.
    std::vector<std::uint32_t> thresholds;
    for (std::uint32_t i = 0; i < 15; ++i)
        thresholds.push_back(255 - 6 * i);
    // Lit from the bottom: every LED whose threshold the level reaches.
    const std::pair<std::uint32_t, int> levels[] = {{255, 15}, {225, 10}, {190, 4}, {0, 0}};
    std::vector<std::pair<LedBar*, int>> bars;
    for (const auto& [level, lit] : levels)
    {
        auto* bar = Add<LedBar>();
        bar->ApplyTemplate();
        bar->SetThresholds(thresholds);
        bar->SetValue(level);
        bars.emplace_back(bar, lit);
    }
    // Bit i stands for LED i. Every even bit up to 14 is set, so 8 of the 15 LEDs light, each
    // beside a dark one, and a shift by one place would fail at every LED.
    constexpr std::uint32_t cMask = 0b101010101010101;
    auto* masked = Add<LedBar>();
    masked->ApplyTemplate();
    masked->SetSegments(cMask);
    auto* on = Add<OnOffIndicator>();
    on->setFixedSize(14, 14);
    on->SetIsOn(true);
    auto* off = Add<OnOffIndicator>();
    off->setFixedSize(14, 14);
    m_frame.adjustSize();

    const auto [at100, at200] = GrabBoth(QStringLiteral("ledbars"));
    for (const QImage& image : {at100, at200})
    {
        for (const auto& [bar, lit] : bars)
        {
            // Leaves the test before an LED that does not exist is asked for.
            ASSERT_EQ(bar->NumLeds(), 15);
            for (int i = 0; i < bar->NumLeds(); ++i)
            {
                // The string has a name so that the pointer passed on stays valid during the call.
                const std::string what = "LED " + std::to_string(i) + " of " + std::to_string(lit) + " lit";
                ExpectLamp(image, m_frame, *bar->Led(i), i < lit, what.c_str());
            }
        }
        for (int i = 0; i < masked->NumLeds(); ++i)
        {
            const std::string what = "masked LED " + std::to_string(i);
            ExpectLamp(image, m_frame, *masked->Led(i), ((cMask >> i) & 1) != 0, what.c_str());
        }
        ExpectLamp(image, m_frame, *on, true, "the indicator that is on");
        ExpectLamp(image, m_frame, *off, false, "the indicator that is off");
    }
}

} // namespace
} // namespace Vt::Controls
