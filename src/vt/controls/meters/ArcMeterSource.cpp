/*
 * Builds and shares the drawings behind arc meters. GetContext finds or makes the context of a
 * style and scale; its constructor computes the angles, has a ChannelContext per arc paint the lit
 * face and prepare one clip per lit count, and then paints the background through those channels.
 * GetVisuals puts the images on the meter's visuals and gives its faces their channels. After that
 * a level change just swaps a clip in SetNumSegmentsLit. Segment count and colour fractions are
 * read from Meters at construction, so a scale change must drop contexts, not update them.
 */
#include "vt/controls/meters/ArcMeterSource.h"

#include "vt/controls/core/Meters.h"
#include "vt/controls/meters/ArcMeterFace.h"
#include "vt/controls/meters/MeterBase.h"
#include "vt/controls/meters/MeterContexts.h"
#include "vt/controls/meters/MeterVisual.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Vt::Controls
{

namespace
{

MeterContexts<ArcMeterSource::Context>& Contexts()
{
    static MeterContexts<ArcMeterSource::Context> s_contexts;
    return s_contexts;
}

constexpr float cTwoPi = 2.0f * std::numbers::pi_v<float>;

constexpr qreal ToDegrees(float radians)
{
    return static_cast<qreal>(radians) * 180.0 / std::numbers::pi;
}

// False for a zero, negative or not-a-number side. The Context constructor then makes no channels,
// and Context::Size reports 0 by 0.
bool HasSize(const ArcMeterStyle& style)
{
    return !std::isnan(style.Size.width()) && !std::isnan(style.Size.height()) && style.Size.width() > 0 &&
           style.Size.height() > 0;
}

std::unique_ptr<MeterVisual> CentredSprite(MeterBase& element, QSizeF size,
                                           std::shared_ptr<const QImage> brush)
{
    auto visual = std::make_unique<MeterVisual>(MeterVisual::Kind::Sprite, &element);
    visual->SetBrush(std::move(brush));
    visual->SetSize(size);
    visual->SetCentred(true);
    return visual;
}

} // namespace

float ArcMeterSource::ToRadians(float degrees)
{
    return degrees * cTwoPi / 360.0f;
}

ArcMeterSource::ContextData::ContextData(const ArcMeterStyle& style)
{
    const float a = style.SweepAngle;
    const float t = style.Thickness;
    const float g = style.StereoGap;
    const auto h = static_cast<float>(style.Size.height());
    const auto& fractions = Meters::ColourFractions();

    // The fractions split this sweep among the colours: 270 degrees are about 4.71 radians, so a
    // fraction of 0.5 gives a part of about 2.36.
    const float sweep = a * cTwoPi / 360.0f;
    m_sweepGreen = sweep * fractions[static_cast<std::size_t>(MeterPart::Green)];
    m_sweepYellow = sweep * fractions[static_cast<std::size_t>(MeterPart::Yellow)];
    m_sweepOrange = sweep * fractions[static_cast<std::size_t>(MeterPart::Orange)];
    m_sweepRed = sweep * fractions[static_cast<std::size_t>(MeterPart::Red)];

    // The gap of the arc is centred at the bottom: 270 degrees start at 135 and end at 45.
    const float start = ((360.0f - a) * 0.5f + 90.0f) * cTwoPi / 360.0f;
    m_startGreen = start;
    m_startYellow = m_startGreen + m_sweepGreen;
    m_startOrange = m_startYellow + m_sweepYellow;
    m_startRed = m_startOrange + m_sweepOrange;
    m_startBackground = start + 0.01f;
    m_sweepBackground = sweep - 0.02f;
    // On a round arc a length of t at radius h / 2 spans t / (h / 2) radians, enough to reach past
    // a cap of radius t / 2. With t = 3 and h = 60 the margin is 0.1.
    m_clipMargin = 2.0f * t / h;
    m_startClip = start - m_clipMargin;
    m_sweepClip = sweep - 0.01f;
    // A closed ring has no ends: no caps to reach past, and the full band closes the ring.
    m_closed = a >= 360.0f;
    if (m_closed)
    {
        m_clipMargin = 0;
        m_startClip = start;
        m_sweepClip = sweep;
    }
    // The inner channel is 2 * (g + t) smaller on both axes, so moving it by half of that makes
    // the arcs concentric. A gap of 2 and a thickness of 3 shift it by 5.
    m_offsetR = QPointF(g + t, g + t);
}

void ArcMeterSource::Initialise()
{
    Contexts().Follow();
}

std::shared_ptr<ArcMeterSource::Context> ArcMeterSource::GetContext(MeterBase& element,
                                                                    const ArcMeterStyle& style,
                                                                    std::unique_ptr<IMeterFace>& left,
                                                                    std::unique_ptr<IMeterFace>& right)
{
    const qreal scale = element.DisplayScale();
    // The scale belongs to the key because the images are painted for one device pixel ratio.
    // Not-a-number sizes compare equal in the style, so meters without a size can share a context
    // too.
    auto context =
        Contexts().Acquire([&](const Context& c) { return c.Scale() == scale && c.Style() == style; },
                           [&] { return std::make_shared<Context>(style, scale); });
    context->GetVisuals(element, left, right);
    return context;
}

void ArcMeterSource::OnMeterParamsChanged()
{
    Contexts().DropAll();
}

std::size_t ArcMeterSource::NumContexts()
{
    return Contexts().Size();
}

ArcMeterSource::ChannelContext::ChannelContext(const ContextData& data, const ArcMeterStyle& style,
                                               QSizeF size, qreal scale)
    : m_data(data), m_style(style), m_size(size)
{
    const auto w = static_cast<float>(size.width());
    const auto h = static_cast<float>(size.height());
    const float t = style.Thickness;
    // The radii follow the middle of the band: with a width of 60 and a thickness of 3 the radius
    // is 28.5, which puts the outer edge at 30, flush with the bounds.
    m_radiusX = w / 2 - t / 2;
    m_radiusY = h / 2 - t / 2;
    m_center = QPointF(w / 2, h / 2);
    // The clip band reaches 2 * t to either side of the centre line where the face takes t / 2, so
    // it limits the arc along its length without shaving its antialiased edges.
    m_clipThickness = 4 * t;
    m_clipMargin = data.m_clipMargin;
    m_startClip = data.m_startClip;
    m_sweepClip = data.m_sweepClip;
    m_clipStartPoint = QPointF(m_center.x() + m_radiusX * std::cos(m_startClip),
                               m_center.y() + m_radiusY * std::sin(m_startClip));

    auto face = NewMeterImage(size, scale);
    QPainter painter(face.get());
    painter.setRenderHint(QPainter::Antialiasing);
    PaintFace(painter, QPointF(0, 0), t, ColoursFace());
    painter.end();
    m_face = std::move(face);

    const std::uint32_t n = Meters::NumSegments();
    // The index is the lit count, so both 0 and n are included: 4 segments give 5 clips, at
    // fractions 0, 0.25, 0.5, 0.75 and 1.
    for (std::uint32_t i = 0; i <= n; ++i)
        m_clips.push_back(
            std::make_shared<const ClipGeometry>(GetClip(static_cast<float>(i) / static_cast<float>(n))));
}

QPainterPath ArcMeterSource::ChannelContext::Arc(QPointF center, qreal radiusX, qreal radiusY, float start,
                                                 float sweep) const
{
    // Qt's angles run counter-clockwise in degrees: negate ours.
    const QRectF bounds(center.x() - radiusX, center.y() - radiusY, 2 * radiusX, 2 * radiusY);
    // Starting with Qt's own point of the ellipse keeps a stray joining segment (and the
    // miter spike a stroke would give it) out of the figure.
    QPainterPath path;
    path.arcMoveTo(bounds, -ToDegrees(start));
    path.arcTo(bounds, -ToDegrees(start), -ToDegrees(sweep));
    return path;
}

// The band starts one margin before the arc to uncover the start cap. The first margin added below
// makes up for that earlier start; the second, at full scale, uncovers the end cap. With
// m_sweepClip = 4.7 and a margin of 0.1, fraction 0.5 gives 2.35 + 0.1 = 2.45, and fraction 1
// gives 4.7 + 0.2 = 4.9. A closed ring has a margin of 0, so its sweep is the plain product.
QPainterPath ArcMeterSource::ChannelContext::GetClip(float fraction) const
{
    float sweep = fraction * m_sweepClip;
    // While the scale has fewer than 1000 segments, only count 0 stays below this limit and only
    // the full count passes the next one.
    if (fraction > 0.001f)
        sweep += m_clipMargin;
    if (fraction > 0.999f)
        sweep += m_clipMargin;
    if (sweep <= 0)
        return {};
    QPainterPathStroker stroker;
    stroker.setWidth(m_clipThickness);
    // Flat ends stop the band at the segment boundary; round or square ones would uncover part of
    // the next segment.
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setCurveThreshold(0.25);
    QPainterPath arc = Arc(m_center, m_radiusX, m_radiusY, m_startClip, sweep);
    return stroker.createStroke(arc).simplified();
}

void ArcMeterSource::ChannelContext::PaintFace(QPainter& painter, QPointF offset, float thickness,
                                               const MeterColours& colours) const
{
    // Dots faces are left empty.
    if (m_style.FaceStyle != MeterFaceStyle::Solid)
        return;

    // The offset moves only the centre, while the radii come from this channel's own size. That
    // lets the inner channel paint into the larger background image shared by both.
    const QPointF c = offset + QPointF(m_size.width() / 2, m_size.height() / 2);
    const qreal rx = m_size.width() / 2 - thickness / 2.0;
    const qreal ry = m_size.height() / 2 - thickness / 2.0;
    QPainterPathStroker stroker;
    stroker.setWidth(thickness);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setCurveThreshold(0.1);

    // Round caps at the two ends of the whole arc, each filled once with its part so that
    // translucent colours do not double where cap and stroke meet.
    auto cap = [&](float angle)
    {
        QPainterPath disc;
        disc.addEllipse(QPointF(c.x() + rx * std::cos(angle), c.y() + ry * std::sin(angle)), thickness / 2.0,
                        thickness / 2.0);
        return disc;
    };
    struct Part
    {
        float start, sweep;
        std::uint32_t colour;
        bool capStart, capEnd;
    };
    const Part parts[] = {
        {m_data.m_startGreen, m_data.m_sweepGreen, colours.Green, !m_data.m_closed, false},
        {m_data.m_startYellow, m_data.m_sweepYellow, colours.Yellow, false, false},
        {m_data.m_startOrange, m_data.m_sweepOrange, colours.Orange, false, false},
        {m_data.m_startRed, m_data.m_sweepRed, colours.Red, false, !m_data.m_closed},
    };
    for (const Part& part : parts)
    {
        // A part without sweep is skipped together with its cap.
        if (part.sweep <= 0)
            continue;
        QPainterPath shape = stroker.createStroke(Arc(c, rx, ry, part.start, part.sweep));
        if (part.capStart)
            shape = shape.united(cap(part.start));
        if (part.capEnd)
            shape = shape.united(cap(part.start + part.sweep));
        painter.fillPath(shape, QColor::fromRgba(part.colour));
    }
}

void ArcMeterSource::ChannelContext::PaintUniformBackground(QPainter& painter, QPointF offset,
                                                            float thickness) const
{
    const QPointF c = offset + QPointF(m_size.width() / 2, m_size.height() / 2);
    const qreal rx = m_size.width() / 2 - thickness / 2.0;
    const qreal ry = m_size.height() / 2 - thickness / 2.0;
    painter.setPen(QPen(m_style.Background, thickness, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(Arc(c, rx, ry, m_data.m_startBackground, m_data.m_sweepBackground));
}

void ArcMeterSource::ChannelContext::SetNumSegmentsLit(int count, GeometricClip& clip)
{
    // A meter put away before the scale changed may still be fed counts of the new scale; it
    // shows them once it acquires a context again.
    if (m_disposed)
        return;
    // The list also holds the clip for count 0, hence the minus one. After Dispose n would be -1
    // and any count would throw, so the disposed test must come first.
    const int n = static_cast<int>(m_clips.size()) - 1;
    if (count < 0 || count > n)
        throw std::out_of_range("lit segment count " + std::to_string(count) + " is not within 0 to " +
                                std::to_string(n));
    clip.SetGeometry(m_clips[static_cast<std::size_t>(count)]);
}

void ArcMeterSource::ChannelContext::Dispose()
{
    // Faces share ownership of this object, so it can still be called after it is emptied; the
    // flag turns later counts into no-ops.
    m_disposed = true;
    m_face.reset();
    m_clips.clear();
}

// Each channel copies the style and the angles, so both are ready before the first channel is
// made. A channel does not refer back to its context and may outlive it in a face.
ArcMeterSource::Context::Context(const ArcMeterStyle& style, qreal scale)
    : m_style(style), m_scale(scale), m_contextData(style)
{
    if (!HasSize(m_style))
        return;
    // A 60 by 60 meter with a gap of 2 and a thickness of 3 has gt = 5 and an inner channel of 50
    // by 50.
    const float gt = m_style.StereoGap + m_style.Thickness;
    m_contextL = std::make_shared<ChannelContext>(m_contextData, m_style, m_style.Size, m_scale);
    if (m_style.IsStereo)
        m_contextR = std::make_shared<ChannelContext>(m_contextData, m_style,
                                                      m_style.Size - QSizeF(2 * gt, 2 * gt), m_scale);
    if (m_style.BackgroundType != BackgroundType::None)
        CreateBackground();
}

QSizeF ArcMeterSource::Context::Size() const
{
    return HasSize(m_style) ? m_style.Size : QSizeF(0, 0);
}

void ArcMeterSource::Context::CreateBackground()
{
    auto image = NewMeterImage(m_style.Size, m_scale);
    QPainter painter(image.get());
    painter.setRenderHint(QPainter::Antialiasing);
    // Slightly thinner than the lit face, so that no dimmed edge shows around a lit arc.
    const float t = m_style.Thickness - 0.5f;
    if (m_style.BackgroundType == BackgroundType::DimmedFace)
    {
        m_contextL->PaintFace(painter, QPointF(0, 0), t, ColoursBackground());
        if (m_contextR)
            m_contextR->PaintFace(painter, m_contextData.m_offsetR, t, ColoursBackground());
    }
    else
    {
        m_contextL->PaintUniformBackground(painter, QPointF(0, 0), t);
        if (m_contextR)
            m_contextR->PaintUniformBackground(painter, m_contextData.m_offsetR, t);
    }
    painter.end();
    m_background = std::move(image);
}

// The channels are emptied but stay set, so GetVisuals must not run on a disposed context: it
// could take the front of an empty clip list.
void ArcMeterSource::Context::Dispose()
{
    if (m_contextL)
        m_contextL->Dispose();
    if (m_contextR)
        m_contextR->Dispose();
    m_background.reset();
}

// A meter that already has a visual tree keeps it, and its brushes, sizes and face contexts are
// replaced in place; otherwise the tree and the faces are built here. Without channels, the
// element and both slots are left untouched.
void ArcMeterSource::Context::GetVisuals(MeterBase& element, std::unique_ptr<IMeterFace>& left,
                                         std::unique_ptr<IMeterFace>& right)
{
    if (!m_contextL)
        return;

    if (MeterVisual* root = element.ChildVisual())
    {
        if (m_style.BackgroundType != BackgroundType::None && root->IsSprite())
        {
            root->SetBrush(m_background);
            root->SetSize(m_style.Size);
        }
        auto rebrush = [](std::unique_ptr<IMeterFace>& slot, const std::shared_ptr<ChannelContext>& channel)
        {
            auto* face = dynamic_cast<ArcMeterFace*>(slot.get());
            if (!face || !channel)
                return;
            face->SetContext(channel);
            face->Visual().SetBrush(channel->Face());
            face->Visual().SetSize(channel->Size());
        };
        rebrush(left, m_contextL);
        rebrush(right, m_contextR);
        return;
    }

    auto attach = [](MeterVisual& visual, std::unique_ptr<IMeterFace>& slot,
                     const std::shared_ptr<ChannelContext>& channel)
    {
        GeometricClip& clip = visual.CreateGeometricClip();
        // The front clip is the one for count 0, so a new face starts with nothing lit. The face
        // keeps references to the visual and its clip, so the visual must outlive it.
        clip.SetGeometry(channel->Clips().front());
        slot = std::make_unique<ArcMeterFace>(visual, clip, channel);
    };

    // Three trees are possible: a background sprite with the arcs as children, a container with
    // two arcs, or, for a single arc without background, that arc's sprite as the root.
    const bool hasBackground = m_style.BackgroundType != BackgroundType::None;
    std::unique_ptr<MeterVisual> root;
    if (hasBackground)
    {
        root = CentredSprite(element, m_style.Size, m_background);
    }
    else if (m_contextR)
    {
        // Both faces side by side in a container, so that the inner arc is not cut by the
        // outer one's clip.
        root = std::make_unique<MeterVisual>(MeterVisual::Kind::Container, &element);
        root->SetSize(m_style.Size);
        root->SetCentred(true);
    }

    auto outer = CentredSprite(element, m_contextL->Size(), m_contextL->Face());
    // Taken before the moves below empty the pointer; the visual keeps its address whoever owns
    // it.
    MeterVisual* outerVisual = outer.get();
    if (root)
        root->InsertAtTop(std::move(outer));
    else
        root = std::move(outer);
    attach(*outerVisual, left, m_contextL);

    if (m_contextR)
        attach(root->InsertAtTop(CentredSprite(element, m_contextR->Size(), m_contextR->Face())), right,
               m_contextR);

    element.SetChildVisual(std::move(root));
}

} // namespace Vt::Controls
