#pragma once
// Draws every arc meter of the process: one or two concentric elliptical arcs, each split into
// the colour parts of the meter scale. Meters of one style (at one device pixel ratio) share a
// context that paints each channel's lit face and the common background once; a channel shows
// its level through a clip whose geometry for every lit count is built in advance, so a level
// change only swaps that geometry. A change of the meter scale drops every context.
//
// Angles are in radians from the positive x axis, growing clockwise on the screen.
#include "vt/controls/core/MeterColours.h"
#include "vt/controls/meters/ArcMeterStyle.h"
#include "vt/controls/meters/ClipGeometry.h"
#include "vt/controls/meters/IArcMeterFaceContext.h"
#include "vt/controls/meters/IMeterContext.h"
#include "vt/lib/Event.h"

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <memory>
#include <vector>

class QPainter;

namespace Vt::Controls
{

class IMeterFace;
class MeterBase;

class ArcMeterSource
{
public:
    class Context;
    class ChannelContext;

    // Computed once per context: sweeps and starts of the colour parts, of the uniform
    // background and of the clip band, and where the inner channel sits.
    struct ContextData
    {
        float m_sweepGreen = 0, m_sweepYellow = 0, m_sweepOrange = 0, m_sweepRed = 0;
        float m_sweepBackground = 0;
        float m_startGreen = 0, m_startYellow = 0, m_startOrange = 0, m_startRed = 0;
        float m_startBackground = 0;
        float m_clipMargin = 0, m_startClip = 0, m_sweepClip = 0;
        QPointF m_offsetR;
        bool m_closed = false; // a sweep of 360 degrees or more

        ContextData() = default;
        explicit ContextData(const ArcMeterStyle& style);
    };

    ArcMeterSource() = delete;

    static const MeterColours& ColoursFace() { return cMeterFaceColours; }
    static const MeterColours& ColoursBackground() { return cArcBackgroundColours; }

    // Follows the meter scale from now on (done by the first context otherwise).
    static void Initialise();

    // The context of the style at the element's device pixel ratio, with the meter's visuals
    // and faces attached.
    static std::shared_ptr<Context> GetContext(MeterBase& element, const ArcMeterStyle& style,
                                               std::unique_ptr<IMeterFace>& left,
                                               std::unique_ptr<IMeterFace>& right);

    // The scale changed: forget every context, then invalidate and dispose each in order.
    static void OnMeterParamsChanged();

    static std::size_t NumContexts();

    static float ToRadians(float degrees);
};

class ArcMeterSource::ChannelContext final : public IArcMeterFaceContext
{
public:
    ChannelContext(const ContextData& data, const ArcMeterStyle& style, QSizeF size, qreal scale);

    void SetNumSegmentsLit(int count, GeometricClip& clip) override;
    // The clip band for a lit fraction 0 to 1.
    QPainterPath GetClip(float fraction) const;

    void PaintFace(QPainter& painter, QPointF offset, float thickness, const MeterColours& colours) const;
    void PaintUniformBackground(QPainter& painter, QPointF offset, float thickness) const;

    void Dispose();

    QSizeF Size() const { return m_size; }
    QPointF Center() const { return m_center; }
    float RadiusX() const { return m_radiusX; }
    float RadiusY() const { return m_radiusY; }
    QPointF ClipStartPoint() const { return m_clipStartPoint; }
    const std::vector<std::shared_ptr<const ClipGeometry>>& Clips() const { return m_clips; }
    const std::shared_ptr<const QImage>& Face() const { return m_face; }

private:
    QPainterPath Arc(QPointF center, qreal radiusX, qreal radiusY, float start, float sweep) const;

    ContextData m_data;
    ArcMeterStyle m_style;
    QSizeF m_size;
    float m_radiusX;
    float m_radiusY;
    float m_clipMargin;
    float m_startClip;
    float m_sweepClip;
    float m_clipThickness;
    QPointF m_center;
    QPointF m_clipStartPoint;
    std::vector<std::shared_ptr<const ClipGeometry>> m_clips;
    std::shared_ptr<const QImage> m_face;
    bool m_disposed = false;
};

class ArcMeterSource::Context final : public IMeterContext
{
public:
    Context(const ArcMeterStyle& style, qreal scale);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    const Vt::Lib::Event<>& OnChanged() const override { return m_onChanged; }
    // The style's size; nothing when the meter has no size set.
    QSizeF Size() const override;

    void GetVisuals(MeterBase& element, std::unique_ptr<IMeterFace>& left,
                    std::unique_ptr<IMeterFace>& right);

    void Invalidate() { m_onChanged.Raise(); }
    void Dispose();

    const ArcMeterStyle& Style() const { return m_style; }
    qreal Scale() const { return m_scale; }
    const ContextData& Data() const { return m_contextData; }
    // The outer (left or only) channel and the inner (right) one; none when not drawn.
    const std::shared_ptr<ChannelContext>& Outer() const { return m_contextL; }
    const std::shared_ptr<ChannelContext>& Inner() const { return m_contextR; }
    const std::shared_ptr<const QImage>& Background() const { return m_background; }

private:
    void CreateBackground();

    ArcMeterStyle m_style;
    qreal m_scale;
    ContextData m_contextData;
    std::shared_ptr<ChannelContext> m_contextL;
    std::shared_ptr<ChannelContext> m_contextR;
    std::shared_ptr<const QImage> m_background;
    Vt::Lib::Event<> m_onChanged;
};

} // namespace Vt::Controls
