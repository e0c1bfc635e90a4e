/*
 * Turns a bar meter style into geometry and two images, then hangs them on a meter's visuals.
 * GetContext finds a context with the same style, dual flag and scale or builds one, and
 * GetVisuals then creates the meter's visual tree or, if there is one already, re-brushes it. The
 * constructor works in a fixed order, since later steps read fields set by earlier ones: label
 * size, bar positions, face image, background image, opaque cores. From then on a level change is
 * a lookup in m_clipEnds. Dispose drops the images but leaves the geometry.
 */
#include "vt/controls/meters/BarMeterSource.h"

#include "vt/controls/core/Meters.h"
#include "vt/controls/meters/BarMeterFace.h"
#include "vt/controls/meters/MeterBase.h"
#include "vt/controls/meters/MeterContexts.h"
#include "vt/controls/meters/MeterVisual.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Vt::Controls
{

namespace
{

// A function-local static is built on first use, so the registry does not depend on the order in
// which static objects of other files are initialised.
MeterContexts<BarMeterSource::Context>& Contexts()
{
    static MeterContexts<BarMeterSource::Context> s_contexts;
    return s_contexts;
}

constexpr std::size_t Index(MeterPart part)
{
    return static_cast<std::size_t>(part);
}

QColor Colour(std::uint32_t argb)
{
    return QColor::fromRgba(argb);
}

// Cut to a whole number, then raised to the next even one, so that centring keeps whole pixels.
float EvenAcross(float across)
{
    // For example 8.9 gives 8, while 9.2 is cut to 9 and raised to 10.
    const float whole = std::floor(across);
    return std::fmod(whole, 2.0f) == 0.0f ? whole : whole + 1.0f;
}

} // namespace

void BarMeterSource::Initialise()
{
    Contexts().Follow();
}

std::shared_ptr<BarMeterSource::Context> BarMeterSource::GetContext(const MeterBase& element,
                                                                    const BarMeterStyle& style, bool dual)
{
    // The scale is part of the key because the images are painted for one device pixel ratio; the
    // same style at 1.0 and at 1.5 needs two contexts.
    const qreal scale = element.DisplayScale();
    // The first lambda tests whether a context fits, the second builds one. The dual flag counts
    // as well as the style, because it decides which bars exist and where they lie.
    return Contexts().Acquire([&](const Context& c)
                              { return c.IsDual() == dual && c.Scale() == scale && c.Style() == style; },
                              [&] { return std::make_shared<Context>(style, dual, scale); });
}

std::shared_ptr<BarMeterSource::Context> BarMeterSource::GetContext(MeterBase& element,
                                                                    const BarMeterStyle& style,
                                                                    std::unique_ptr<IMeterFace>& left,
                                                                    std::unique_ptr<IMeterFace>& right)
{
    auto context = GetContext(element, style, false);
    // GetVisuals calls shared_from_this, so the context must already be held by a shared_ptr; the
    // factory's make_shared sees to that. For the same reason the constructor cannot attach faces
    // itself.
    context->GetVisuals(element, left, right);
    return context;
}

std::shared_ptr<BarMeterSource::Context>
BarMeterSource::GetContext(MeterBase& element, const BarMeterStyle& style, std::unique_ptr<IMeterFace>& leftA,
                           std::unique_ptr<IMeterFace>& rightA, std::unique_ptr<IMeterFace>& leftB,
                           std::unique_ptr<IMeterFace>& rightB)
{
    auto context = GetContext(element, style, true);
    context->GetVisuals(element, leftA, rightA, leftB, rightB);
    return context;
}

void BarMeterSource::OnMeterParamsChanged()
{
    Contexts().DropAll();
}

std::size_t BarMeterSource::NumContexts()
{
    return Contexts().Size();
}

BarMeterSource::Context::Context(const BarMeterStyle& style, bool dual, qreal scale)
    : m_style(style), m_dual(dual), m_scale(scale), m_numSegments(Meters::NumSegments())
{
    // The segment count must be above zero, as it divides both the segment length and the clip
    // ends. It is read once, so the context keeps the count it was built with.
    const float n = static_cast<float>(m_numSegments);
    const bool hasLabels = m_style.LabelsPosition != MeterLabelsPosition::None;
    // Labels are painted into the background image, so they call for one even when the background
    // type is None.
    m_hasBackground = hasLabels || m_style.BackgroundType != BackgroundType::None;
    m_bezel = m_style.BezelThickness;
    m_halfBezel = m_bezel / 2;
    // A bezel thinner than 0.1 is not drawn, but its thickness still takes part in the geometry.
    m_hasBezel = m_style.BezelThickness >= 0.1f;
    // Half a bezel stays free at each end of the bar. With a length of 200, a bezel of 2 and 20
    // segments, a segment is 198 / 20 = 9.9 long.
    m_segmentLength = (m_style.BarLength - m_style.BezelThickness) / n;

    // Without labels m_labelSize keeps QSizeF's default of -1 by -1. The arrange methods add it
    // only where they place labels, so that value never reaches a position.
    if (hasLabels)
        MeasureLabels();

    const float w = m_style.BarWidth;
    const float l = m_style.BarLength;
    const float b = m_bezel;
    const auto& parts = Meters::ColourParts();
    const bool vertical = m_style.Orientation == Qt::Vertical;
    // The parts are stacked from the top with red first, because a vertical bar fills upwards.
    // With segments of 9.9 and a bezel of 2, a red part of 3 segments runs from y = 1 to 30.7.
    // Across the bar the parts keep a whole bezel from each side; along it they start half a bezel
    // in, under the outline that is painted later.
    if (vertical)
    {
        m_faceSize = QSizeF(w, l);
        float y = m_halfBezel;
        for (MeterPart part : {MeterPart::Red, MeterPart::Orange, MeterPart::Yellow, MeterPart::Green})
        {
            const float length = m_segmentLength * static_cast<float>(parts[Index(part)]);
            m_partRects[Index(part)] = QRectF(b, y, w - 2 * b, length);
            y += length;
        }
    }
    else
    {
        m_faceSize = QSizeF(l, w);
        float x = m_halfBezel;
        // A horizontal bar fills from left to right, so the order is the reverse of the vertical
        // one.
        for (MeterPart part : {MeterPart::Green, MeterPart::Yellow, MeterPart::Orange, MeterPart::Red})
        {
            const float length = m_segmentLength * static_cast<float>(parts[Index(part)]);
            m_partRects[Index(part)] = QRectF(x, b, length, w - 2 * b);
            x += length;
        }
    }

    // A meter that is not dual has group A whatever HasGroupA says. A dual stereo style with just
    // group B gives {false, false, true, true}. This must be settled before ArrangeVertical, which
    // reads it for dual meters.
    const bool groupA = !m_dual || m_style.HasGroupA;
    const bool groupB = m_dual && m_style.HasGroupB;
    m_hasBar = {groupA, groupA && m_style.IsStereo, groupB, groupB && m_style.IsStereo};
    if (vertical)
        ArrangeVertical(static_cast<float>(m_labelSize.width()));
    else if (!m_dual)
        ArrangeHorizontal(static_cast<float>(m_labelSize.height()));
    else
        m_hasBar = {false, false, false, false};

    // Entry i is the inset that hides the unlit rest for i lit segments, so there are n + 1
    // entries. With 20 segments and a length of 200, entry 0 is 200 (all hidden), entry 5 is 150
    // and entry 20 is 0. The steps divide the whole length, not the length less the bezel, but
    // differ from the segment borders by half a bezel at most, so a clip edge falls within a
    // separator's thickness.
    for (std::uint32_t i = 0; i <= m_numSegments; ++i)
        m_clipEnds.push_back((1.0f - static_cast<float>(i) / n) * l);

    CreateFace();
    if (m_hasBackground)
    {
        CreateBackground();
        FindOpaqueCores();
    }
}

void BarMeterSource::Context::MeasureLabels()
{
    m_textFormat = QFont();
    // An empty family keeps the application's default font.
    if (!m_style.FontFamily.isEmpty())
        m_textFormat.setFamily(m_style.FontFamily);
    // QFont accepts only pixel sizes above zero, hence the lower bound. A size of 12.5 is rounded
    // to 13.
    m_textFormat.setPixelSize(std::max(1, static_cast<int>(std::lround(m_style.FontSize))));
    m_textFormat.setWeight(static_cast<QFont::Weight>(m_style.FontWeight));

    const QFontMetricsF metrics(m_textFormat);
    // This sample stands in for the real labels, which are not measured; a wider label would stick
    // out of the label column.
    const QString sample = QStringLiteral("-88");
    const QRectF ink = metrics.tightBoundingRect(sample);
    const qreal layoutHeight = metrics.height();
    // The ink rectangle is relative to the baseline, with negative values above it, so adding the
    // ascent turns it into a distance from the top of the text box. An ascent of 11.6 and an ink
    // top of -8.2 give 3.4.
    const qreal inkTop = metrics.ascent() + ink.top();
    const qreal inkBottom = metrics.ascent() + ink.bottom();
    // NaN means that the style sets no label width.
    const qreal width =
        std::isnan(m_style.LabelWidth) ? metrics.horizontalAdvance(sample) : m_style.LabelWidth;
    m_labelSize = QSizeF(std::ceil(width), std::ceil(layoutHeight));
    // The empty strips above and below the digits. An ink top of 3.4 gives a top padding of 3; a
    // height of 14.8 with the ink ending at 11.6 leaves 3.2, so the bottom padding is 4.
    // ArrangeHorizontal takes them off the margins.
    m_topPadding = static_cast<float>(std::floor(inkTop));
    m_bottomPadding = static_cast<float>(std::ceil(layoutHeight - inkBottom));
}

// Moves a cursor x from left to right: each bar or label column is placed at x and then advances
// it, so the order of the calls is the layout and the final x is the total width. For a stereo
// meter with centred labels, bars 10 wide, margin 4 and labels 20 wide, the left bar is at 0, the
// labels at 14, the right bar at 38 and the width is 48.
void BarMeterSource::Context::ArrangeVertical(float lw)
{
    const float w = m_style.BarWidth;
    const float g = m_style.StereoGap;
    const float m = m_style.LabelMargin;
    const bool stereo = m_style.IsStereo;
    float x = 0;
    auto bar = [&](int slot)
    {
        m_posBar[static_cast<std::size_t>(slot)] = QPointF(x, 0);
        x += w;
    };
    auto labels = [&]
    {
        m_posLabels = QPointF(x, 0);
        x += lw;
    };
    auto group = [&](int left, int right)
    {
        bar(left);
        if (stereo)
        {
            x += g;
            bar(right);
        }
    };

    const MeterLabelsPosition position = m_style.LabelsPosition;
    if (!m_dual)
    {
        switch (position)
        {
        case MeterLabelsPosition::None:
            group(cBarLA, cBarRA);
            break;
        case MeterLabelsPosition::Left:
            labels();
            x += m;
            group(cBarLA, cBarRA);
            break;
        // The labels stand between the two bars here, so the stereo gap is not used. In mono this
        // gives the same layout as Right.
        case MeterLabelsPosition::Center:
            bar(cBarLA);
            x += m;
            labels();
            if (stereo)
            {
                x += m;
                bar(cBarRA);
            }
            break;
        case MeterLabelsPosition::Right:
            group(cBarLA, cBarRA);
            x += m;
            labels();
            break;
        }
    }
    else
    {
        const bool a = m_hasBar[cBarLA];
        const bool b = m_hasBar[cBarLB];
        auto groupA = [&] { group(cBarLA, cBarRA); };
        auto groupB = [&] { group(cBarLB, cBarRB); };
        if (a && b)
        {
            switch (position)
            {
            case MeterLabelsPosition::None:
                groupA();
                x += g;
                groupB();
                break;
            case MeterLabelsPosition::Left:
                labels();
                x += m;
                groupA();
                x += g;
                groupB();
                break;
            // Centred labels part the two groups; the bars of a stereo pair stay together, unlike
            // in a meter that is not dual.
            case MeterLabelsPosition::Center:
                groupA();
                x += m;
                labels();
                x += m;
                groupB();
                break;
            case MeterLabelsPosition::Right:
                groupA();
                x += g;
                groupB();
                x += m;
                labels();
                break;
            }
        }
        else if (a || b)
        {
            // Exactly one of a and b is true here, so testing a is enough.
            auto present = [&] { a ? groupA() : groupB(); };
            // With one group, centred labels follow group A and precede group B.
            const bool labelsFirst =
                position == MeterLabelsPosition::Left || (position == MeterLabelsPosition::Center && b);
            if (position == MeterLabelsPosition::None)
            {
                present();
            }
            else if (labelsFirst)
            {
                labels();
                x += m;
                present();
            }
            else
            {
                present();
                x += m;
                labels();
            }
        }
        else if (position != MeterLabelsPosition::None)
        {
            // With neither group present the labels alone make up the meter.
            labels();
        }
    }

    // Only the size across the bars is made even; the length is taken from the style as it is.
    m_backgroundSize = QSizeF(EvenAcross(x), m_style.BarLength);
}

// The same cursor scheme, running downwards, for meters that are not dual. Left places the labels
// above the bars and Right places them below.
void BarMeterSource::Context::ArrangeHorizontal(float lh)
{
    const float w = m_style.BarWidth;
    const float g = m_style.StereoGap;
    const float m = m_style.LabelMargin;
    const bool stereo = m_style.IsStereo;
    float y = 0;
    auto bar = [&](int slot)
    {
        m_posBar[static_cast<std::size_t>(slot)] = QPointF(0, y);
        y += w;
    };
    auto labels = [&]
    {
        m_posLabels = QPointF(0, y);
        y += lh;
    };
    auto group = [&]
    {
        bar(cBarLA);
        if (stereo)
        {
            y += g;
            bar(cBarRA);
        }
    };

    switch (m_style.LabelsPosition)
    {
    case MeterLabelsPosition::None:
        group();
        break;
    case MeterLabelsPosition::Left:
        labels();
        y += m;
        group();
        break;
    case MeterLabelsPosition::Center:
        bar(cBarLA);
        // The margin is meant between the bar and the digits, not the text box, so the empty strip
        // at the top of the box is taken off. With bars 10 wide, margin 4, top padding 3, label
        // height 15 and bottom padding 4, the labels start at 11 and the right bar at 11 + 15 + 4
        // - 4 = 26.
        y += m - m_topPadding;
        labels();
        if (stereo)
        {
            y += m - m_bottomPadding;
            bar(cBarRA);
        }
        break;
    case MeterLabelsPosition::Right:
        group();
        y += m - m_topPadding;
        labels();
        break;
    }

    m_backgroundSize = QSizeF(m_style.BarLength, EvenAcross(y));
}

void BarMeterSource::Context::CreateFace()
{
    auto image = NewMeterImage(m_faceSize, m_scale);
    // The brush then stays an empty pointer, which OpaqueArea checks before it uses the image.
    if (image->isNull())
        return;
    QPainter painter(image.get());
    painter.setRenderHint(QPainter::Antialiasing);
    PaintFace(painter, QPointF(0, 0), ColoursFace());
    // Painting must be over before the image is shared as a constant brush.
    painter.end();
    m_faceBrush = std::move(image);
}

void BarMeterSource::Context::CreateBackground()
{
    auto image = NewMeterImage(m_backgroundSize, m_scale);
    if (image->isNull())
        return;
    QPainter painter(image.get());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Each bar is painted at the position where its face visual is placed later, so the lit face
    // covers its dimmed copy exactly. With labels but no background type neither branch applies,
    // and the image carries just the labels.
    for (std::size_t i = 0; i < m_hasBar.size(); ++i)
    {
        if (!m_hasBar[i])
            continue;
        if (m_style.BackgroundType == BackgroundType::DimmedFace)
            PaintFace(painter, m_posBar[i], ColoursBackground());
        else if (m_style.BackgroundType == BackgroundType::UniformColour)
            PaintUniformBackground(painter, m_posBar[i]);
    }
    if (m_style.LabelsPosition != MeterLabelsPosition::None)
        PaintLabels(painter, m_posLabels);
    painter.end();
    m_backgroundBrush = std::move(image);
}

// Prepares, for each bar with an opaque stretch, its pixels both unlit and fully lit. A bar
// without such a stretch keeps a default OpaqueCore. Needs both images, so it runs after them.
void BarMeterSource::Context::FindOpaqueCores()
{
    for (std::size_t i = 0; i < m_hasBar.size(); ++i)
    {
        const int bar = static_cast<int>(i);
        const QRect area = m_hasBar[i] ? OpaqueArea(bar) : QRect();
        if (area.isEmpty())
            continue;
        // Composed at one pixel per pixel, so that no resampling happens, and with the same
        // blend a repaint would do, so that the pixels are the same.
        QImage unlit = m_backgroundBrush->copy(QRect(BarPixel(bar), m_faceBrush->size()));
        unlit.setDevicePixelRatio(1);
        // Drops the alpha channel. Only the pixels within area are known to be opaque, so only
        // there do the colours stand for the whole result.
        unlit.convertTo(QImage::Format_RGB32);
        // The two images share their pixels until the painter writes to lit, which then gets its
        // own copy; unlit stays without the face.
        QImage lit = unlit;
        QImage face = *m_faceBrush;
        face.setDevicePixelRatio(1);
        QPainter painter(&lit);
        painter.drawImage(QPoint(0, 0), face);
        painter.end();
        // Puts back the ratio that was set to 1 for composing, so that both images measure the
        // same as the face again.
        unlit.setDevicePixelRatio(m_faceBrush->devicePixelRatio());
        lit.setDevicePixelRatio(m_faceBrush->devicePixelRatio());
        m_opaqueCores[i] = {area, BarPixel(bar), std::make_shared<const QImage>(std::move(unlit)),
                            std::make_shared<const QImage>(std::move(lit))};
    }
}

// Rounds to the nearest pixel: a bar at x = 14 and scale 1.25 lies at 17.5, which becomes 18.
QPoint BarMeterSource::Context::BarPixel(int bar) const
{
    const QPointF p = m_posBar[static_cast<std::size_t>(bar)] * m_scale;
    return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}

// Scans the background under a bar line by line, a line being a pixel row of a vertical bar or a
// pixel column of a horizontal one. The result is relative to the bar's own corner, not to the
// background image.
QRect BarMeterSource::Context::OpaqueArea(int bar) const
{
    if (!m_faceBrush || !m_backgroundBrush)
        return {};
    const QImage& background = *m_backgroundBrush;
    const QRect face = QRect(BarPixel(bar), m_faceBrush->size()) & background.rect();
    // The intersection is smaller than the face when the bar sticks out of the background. Such a
    // bar has no opaque area, so FindOpaqueCores never copies from beyond the image.
    if (face.size() != m_faceBrush->size())
        return {};
    const bool vertical = m_style.Orientation == Qt::Vertical;
    const int lines = vertical ? face.height() : face.width();
    const int across = vertical ? face.width() : face.height();
    // One pixel below full alpha rules out the whole line, since what lies behind the meter would
    // show through there.
    auto opaque = [&](int line)
    {
        for (int a = 0; a < across; ++a)
        {
            const QPoint p = face.topLeft() + (vertical ? QPoint(a, line) : QPoint(line, a));
            if (qAlpha(background.pixel(p)) != 255)
                return false;
        }
        return true;
    };
    int bestStart = 0, bestLength = 0;
    for (int line = 0; line < lines;)
    {
        if (!opaque(line))
        {
            ++line;
            continue;
        }
        const int start = line;
        // The line at start is known to be opaque, so this moves on by at least one and the outer
        // loop ends.
        while (line < lines && opaque(line))
            ++line;
        // Of runs of equal length the first is kept.
        if (line - start > bestLength)
        {
            bestStart = start;
            bestLength = line - start;
        }
    }
    // A view pixel short of its ends: where antialiased edges fall differs a little between
    // scales, and a picture may be taken at another scale than the screen's.
    const int margin = static_cast<int>(std::ceil(m_scale));
    // At scale 1.5 the margin is 2, so a run of 100 lines from 10 becomes 96 lines from 12. A run
    // of 4 lines or fewer leaves nothing.
    bestStart += margin;
    bestLength -= 2 * margin;
    if (bestLength <= 0)
        return {};
    return vertical ? QRect(0, bestStart, across, bestLength) : QRect(bestStart, 0, bestLength, across);
}

void BarMeterSource::Context::PaintFace(QPainter& painter, QPointF p, const MeterColours& colours) const
{
    // Dots faces are left empty.
    if (m_style.FaceStyle == MeterFaceStyle::Solid)
        PaintSolidFace(painter, p, colours);
}

void BarMeterSource::Context::PaintSolidFace(QPainter& painter, QPointF p, const MeterColours& colours) const
{
    painter.fillRect(m_partRects[Index(MeterPart::Red)].translated(p), Colour(colours.Red));
    painter.fillRect(m_partRects[Index(MeterPart::Orange)].translated(p), Colour(colours.Orange));
    painter.fillRect(m_partRects[Index(MeterPart::Yellow)].translated(p), Colour(colours.Yellow));
    painter.fillRect(m_partRects[Index(MeterPart::Green)].translated(p), Colour(colours.Green));
    // The bezel comes last, because its outline and separators must cover the edges of the colour
    // parts.
    if (m_hasBezel)
        PaintBezel(painter, p);
}

void BarMeterSource::Context::PaintUniformBackground(QPainter& painter, QPointF p) const
{
    // Fills the whole bar, the strip under the outline included, and not just the colour parts.
    painter.fillRect(QRectF(p, m_faceSize), m_style.Background);
    if (m_hasBezel)
        PaintBezel(painter, p);
}

// Draws the outline and the lines between segments. Both callers check m_hasBezel first: a QPen of
// width zero would draw a one-pixel line instead of nothing.
void BarMeterSource::Context::PaintBezel(QPainter& painter, QPointF p) const
{
    const qreal b = m_bezel;
    const qreal h = m_halfBezel;
    const qreal s = m_segmentLength;
    const qreal inner = m_style.BarWidth - 2 * b;
    painter.setPen(QPen(m_style.BezelColour, b, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // A pen paints half its width on either side of the path, so the rectangle is drawn half a
    // bezel in. With a bezel of 2 on a bar of 20 by 200 it starts at (1, 1), measures 18 by 198,
    // and the stroke covers the outer 2 units on each side.
    painter.drawRect(QRectF(p + QPointF(h, h), m_faceSize - QSizeF(b, b)));
    // n segments have n - 1 borders between them; the two ends belong to the outline. The lines
    // run between the inner edges of the outline, and the flat caps keep them from reaching into
    // it.
    for (std::uint32_t i = 1; i < m_numSegments; ++i)
    {
        if (m_style.Orientation == Qt::Vertical)
        {
            const qreal y = p.y() + h + i * s;
            painter.drawLine(QPointF(p.x() + b, y), QPointF(p.x() + b + inner, y));
        }
        else
        {
            const qreal x = p.x() + h + i * s;
            painter.drawLine(QPointF(x, p.y() + b), QPointF(x, p.y() + b + inner));
        }
    }
}

void BarMeterSource::Context::PaintLabels(QPainter& painter, QPointF p) const
{
    const auto& labels = Meters::Labels();
    const qreal s = m_segmentLength;
    painter.setFont(m_textFormat);
    painter.setPen(m_style.Foreground);
    // A segment may be shorter than the text is high, or narrower than it is wide; without
    // TextDontClip the digits would be cut.
    const int flags = Qt::TextSingleLine | Qt::TextDontClip | Qt::AlignHCenter;
    if (m_style.Orientation == Qt::Vertical)
    {
        // Label i is centred on the i-th segment from the top, so the list runs from the top of
        // the scale downwards.
        for (std::size_t i = 0; i < labels.size(); ++i)
            painter.drawText(QRectF(p.x(), p.y() + static_cast<qreal>(i) * s, m_labelSize.width(), s),
                             flags | Qt::AlignVCenter, QString::fromStdString(labels[i]));
    }
    else
    {
        // Labels above the bars are pushed down and labels below them up, so that the digits keep
        // close to the bar.
        const int vertical =
            m_style.LabelsPosition == MeterLabelsPosition::Left ? Qt::AlignBottom : Qt::AlignTop;
        // The list starts at the top of the scale, which is on the right here, so it is read
        // backwards: of 20 labels, number 19 is drawn at the left end.
        for (std::size_t j = 0; j < labels.size(); ++j)
            painter.drawText(QRectF(p.x() + static_cast<qreal>(j) * s, p.y(), s, m_labelSize.height()),
                             flags | vertical, QString::fromStdString(labels[labels.size() - 1 - j]));
    }
}

void BarMeterSource::Context::SetNumSegmentsLit(int count, InsetClip& clip)
{
    // A meter put away before the scale changed may still be fed counts of the new scale; it
    // shows them once it acquires a context again.
    if (m_disposed)
        return;
    const int n = static_cast<int>(m_numSegments);
    // m_clipEnds holds entries for 0 to n, so both limits are valid counts.
    if (count < 0 || count > n)
        throw std::out_of_range("lit segment count " + std::to_string(count) + " is not within 0 to " +
                                std::to_string(n));
    const float inset = m_clipEnds[static_cast<std::size_t>(count)];
    // The inset grows from the end that lights last: the top of a vertical bar, the right of a
    // horizontal one.
    if (m_style.Orientation == Qt::Vertical)
        clip.SetTopInset(inset);
    else
        clip.SetRightInset(inset);
}

// Faces still share ownership of the context, so it can live on after this; the flag makes
// SetNumSegmentsLit ignore their calls.
void BarMeterSource::Context::Dispose()
{
    m_disposed = true;
    m_faceBrush.reset();
    m_backgroundBrush.reset();
    m_opaqueCores = {};
}

// The face keeps plain references to the visual and its clip, so both must outlive it. It starts
// with no segment lit, which matches ballistics that begin at 0.
void BarMeterSource::Context::AttachFace(MeterVisual& visual, int bar, std::unique_ptr<IMeterFace>& face)
{
    visual.SetOpaqueCore(m_opaqueCores[static_cast<std::size_t>(bar)]);
    InsetClip& clip = visual.CreateInsetClip();
    face = std::make_unique<BarMeterFace>(visual, clip, shared_from_this());
    SetNumSegmentsLit(0, clip);
}

// Moves existing visuals and faces over to this context. It neither creates, removes nor
// repositions visuals, and leaves the clip insets as they are.
void BarMeterSource::Context::Rebrush(MeterBase& element,
                                      std::initializer_list<std::unique_ptr<IMeterFace>*> faces,
                                      bool setSizes)
{
    MeterVisual& root = *element.ChildVisual();
    // A container root shows no image of its own, so only a sprite root gets the background.
    if (m_hasBackground && root.IsSprite())
    {
        root.SetBrush(m_backgroundBrush);
        if (setSizes)
            root.SetSize(m_backgroundSize);
    }
    std::size_t bar = 0;
    for (std::unique_ptr<IMeterFace>* faceSlot : faces)
    {
        auto* face = dynamic_cast<BarMeterFace*>(faceSlot->get());
        // The slot advances for absent faces too, otherwise a dual meter with just group B would
        // get the opaque cores of group A.
        const std::size_t slot = bar++;
        if (!face)
            continue;
        face->SetContext(shared_from_this());
        face->Visual().SetOpaqueCore(m_opaqueCores[slot]);
        face->Visual().SetBrush(m_faceBrush);
        if (setSizes)
            face->Visual().SetSize(m_faceSize);
    }
}

void BarMeterSource::Context::GetVisuals(MeterBase& element, std::unique_ptr<IMeterFace>& left,
                                         std::unique_ptr<IMeterFace>& right)
{
    // A child visual means that the meter had a context before and is now changing to this one.
    if (element.ChildVisual())
    {
        Rebrush(element, {&left, &right}, true);
        return;
    }

    // A mono meter without background is just its face.
    if (!m_hasBackground && !m_hasBar[cBarRA])
    {
        auto face = std::make_unique<MeterVisual>(MeterVisual::Kind::Sprite, &element);
        face->SetBrush(m_faceBrush);
        face->SetSize(m_faceSize);
        face->SetCentred(true);
        face->SetOffset(m_posBar[cBarLA]);
        // The face is attached before ownership moves to the element. The visual's address does
        // not change with the move, so the references stay valid.
        AttachFace(*face, cBarLA, left);
        element.SetChildVisual(std::move(face));
        return;
    }

    auto root = std::make_unique<MeterVisual>(
        m_hasBackground ? MeterVisual::Kind::Sprite : MeterVisual::Kind::Container, &element);
    if (m_hasBackground)
        root->SetBrush(m_backgroundBrush);
    // The root covers bars and labels together, even when it has no image to show.
    root->SetSize(m_backgroundSize);
    root->SetCentred(true);
    // Indexed by the bar constants, so the order must match cBarLA and cBarRA. The pointer of an
    // absent bar is left untouched.
    std::unique_ptr<IMeterFace>* faceSlots[] = {&left, &right};
    for (int bar : {cBarLA, cBarRA})
    {
        if (!m_hasBar[static_cast<std::size_t>(bar)])
            continue;
        auto visual = std::make_unique<MeterVisual>(MeterVisual::Kind::Sprite, &element);
        visual->SetBrush(m_faceBrush);
        visual->SetSize(m_faceSize);
        visual->SetOffset(m_posBar[static_cast<std::size_t>(bar)]);
        // The root takes ownership of the visual, and the face is attached through the reference
        // that InsertAtTop returns.
        AttachFace(root->InsertAtTop(std::move(visual)), bar, *faceSlots[bar]);
    }
    element.SetChildVisual(std::move(root));
}

// As for a single meter, but a root is made in every case, even when just one bar is present.
void BarMeterSource::Context::GetVisuals(MeterBase& element, std::unique_ptr<IMeterFace>& leftA,
                                         std::unique_ptr<IMeterFace>& rightA,
                                         std::unique_ptr<IMeterFace>& leftB,
                                         std::unique_ptr<IMeterFace>& rightB)
{
    if (element.ChildVisual())
    {
        // Sizes are left as they were set at creation; brushes, opaque cores and the faces'
        // context are renewed.
        Rebrush(element, {&leftA, &rightA, &leftB, &rightB}, false);
        return;
    }

    auto root = std::make_unique<MeterVisual>(
        m_hasBackground ? MeterVisual::Kind::Sprite : MeterVisual::Kind::Container, &element);
    if (m_hasBackground)
        root->SetBrush(m_backgroundBrush);
    root->SetSize(m_backgroundSize);
    root->SetCentred(true);
    // In the order of the slot constants: left and right of group A, then of group B.
    std::unique_ptr<IMeterFace>* faceSlots[] = {&leftA, &rightA, &leftB, &rightB};
    for (int bar : {cBarLA, cBarRA, cBarLB, cBarRB})
    {
        if (!m_hasBar[static_cast<std::size_t>(bar)])
            continue;
        auto visual = std::make_unique<MeterVisual>(MeterVisual::Kind::Sprite, &element);
        visual->SetBrush(m_faceBrush);
        visual->SetSize(m_faceSize);
        visual->SetOffset(m_posBar[static_cast<std::size_t>(bar)]);
        AttachFace(root->InsertAtTop(std::move(visual)), bar, *faceSlots[bar]);
    }
    element.SetChildVisual(std::move(root));
}

} // namespace Vt::Controls
