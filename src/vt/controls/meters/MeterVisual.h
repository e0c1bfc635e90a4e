#pragma once
// What the meter renderers build under a meter in place of composition visuals: a sprite (an
// image brush shown at a size) or a container, at an offset in its parent or centred in it,
// optionally clipped by insets or by a geometry, with children painted above it in order.
// The meter owns its tree and paints it; a change that shows asks the meter for a repaint.
#include "vt/controls/meters/ClipGeometry.h"
#include "vt/controls/meters/OpaqueCore.h"

#include <QImage>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <memory>
#include <utility>
#include <vector>

class QPainter;

namespace Vt::Controls
{

class MeterBase;
class MeterVisual;

// Insets from the visual's edges; the part inside is shown.
class InsetClip
{
public:
    explicit InsetClip(MeterVisual& visual) : m_visual(visual) {}

    void SetTopInset(float inset);
    void SetRightInset(float inset);
    const QMarginsF& Insets() const { return m_insets; }

private:
    MeterVisual& m_visual;
    QMarginsF m_insets;
};

// A shape; only the part of the visual inside it is shown.
class GeometricClip
{
public:
    explicit GeometricClip(MeterVisual& visual) : m_visual(visual) {}

    void SetGeometry(std::shared_ptr<const ClipGeometry> geometry);
    const std::shared_ptr<const ClipGeometry>& Geometry() const { return m_geometry; }

private:
    MeterVisual& m_visual;
    std::shared_ptr<const ClipGeometry> m_geometry;
};

class MeterVisual
{
public:
    enum class Kind
    {
        Sprite,
        Container,
    };

    MeterVisual(Kind kind, MeterBase* host) : m_kind(kind), m_host(host) {}
    MeterVisual(const MeterVisual&) = delete;
    MeterVisual& operator=(const MeterVisual&) = delete;

    bool IsSprite() const { return m_kind == Kind::Sprite; }

    void SetBrush(std::shared_ptr<const QImage> brush);
    const std::shared_ptr<const QImage>& Brush() const { return m_brush; }
    void SetSize(QSizeF size);
    QSizeF Size() const { return m_size; }
    void SetOffset(QPointF offset);
    QPointF Offset() const { return m_offset; }
    // Anchor point (0.5, 0.5) and relative offset (0.5, 0.5): centred in the parent.
    void SetCentred(bool centred);

    InsetClip& CreateInsetClip();
    GeometricClip& CreateGeometricClip();
    InsetClip* Inset() const { return m_insetClip.get(); }
    GeometricClip* Geometric() const { return m_geometricClip.get(); }

    // Adds a child above the existing ones and returns it.
    MeterVisual& InsertAtTop(std::unique_ptr<MeterVisual> child);
    const std::vector<std::unique_ptr<MeterVisual>>& Children() const { return m_children; }

    // Raw pixels per view pixel of what the painter draws on (a widget on its screen, or an
    // image it is rendered into).
    static qreal PaintScale(const QPainter& painter);

    // Where the visual sits inside a parent of the given rectangle, snapped to device pixels.
    QRectF Placement(const QRectF& parent, qreal devicePixelRatio) const;
    // The same before snapping: the same at every scale where it is whole view pixels.
    QRectF Unsnapped(const QRectF& parent) const;
    void Paint(QPainter& painter, const QRectF& parent) const;

    // Draws a part (in pixels of the image) where the image's top left corner is put.
    static void DrawPart(QPainter& painter, QPointF topLeft, const QImage& image, const QRect& part);

    // Asks the meter that shows this visual for a repaint.
    void Invalidate() const;
    // The part of the brush it shows (whole pixels of the brush), empty without one.
    QRect Shown() const;
    // The shown part changed from before: asks the meter to repaint what changed.
    void ShownChanged(const QRect& before) const;

    // Where the visual is opaque at every lit count, drawn ready; empty where there is none.
    void SetOpaqueCore(OpaqueCore core) { m_opaqueCore = std::move(core); }
    const OpaqueCore& Core() const { return m_opaqueCore; }

private:
    void PaintBrush(QPainter& painter, const QRectF& rect) const;

    Kind m_kind;
    MeterBase* m_host;
    OpaqueCore m_opaqueCore;
    std::shared_ptr<const QImage> m_brush;
    QSizeF m_size;
    QPointF m_offset;
    bool m_centred = false;
    std::unique_ptr<InsetClip> m_insetClip;
    std::unique_ptr<GeometricClip> m_geometricClip;
    std::vector<std::unique_ptr<MeterVisual>> m_children;
};

} // namespace Vt::Controls
