/*
 * Keeps a tree of images and containers and draws it recursively: each node places itself in its
 * parent's rectangle, draws its brush, then draws its children clipped to its own insets or shape.
 * Changes of brush, size, offset or centring ask the host for a full repaint, while an inset
 * change hands it the brush part shown before and after. Shown supplies that part for painting as
 * well as for repaint requests, which keeps the two in agreement.
 */
#include "vt/controls/meters/MeterVisual.h"

#include "vt/controls/meters/MeterBase.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>
#include <QWidget>
#include <cmath>

namespace Vt::Controls
{

namespace
{

qreal Snap(qreal v, qreal dpr)
{
    // Rounds in device pixels and converts back: 10.3 at a ratio of 1.5 is 15.45 pixels, becomes
    // 15, and returns as 10.
    return std::round(v * dpr) / dpr;
}

} // namespace

void InsetClip::SetTopInset(float inset)
{
    if (m_insets.top() == inset)
        return;
    // Taken before the inset is stored, because ShownChanged works out only the new part itself.
    const QRect before = m_visual.Shown();
    m_insets.setTop(inset);
    m_visual.ShownChanged(before);
}

void InsetClip::SetRightInset(float inset)
{
    if (m_insets.right() == inset)
        return;
    const QRect before = m_visual.Shown();
    m_insets.setRight(inset);
    m_visual.ShownChanged(before);
}

void GeometricClip::SetGeometry(std::shared_ptr<const ClipGeometry> geometry)
{
    // Compares pointers, so an equal shape in another object still causes a repaint.
    if (m_geometry == geometry)
        return;
    m_geometry = std::move(geometry);
    m_visual.Invalidate();
}

void MeterVisual::SetBrush(std::shared_ptr<const QImage> brush)
{
    m_brush = std::move(brush);
    Invalidate();
}

void MeterVisual::SetSize(QSizeF size)
{
    m_size = size;
    Invalidate();
}

void MeterVisual::SetOffset(QPointF offset)
{
    m_offset = offset;
    Invalidate();
}

void MeterVisual::SetCentred(bool centred)
{
    m_centred = centred;
    Invalidate();
}

InsetClip& MeterVisual::CreateInsetClip()
{
    // A visual has at most one clip; a reference to an earlier one dangles after this.
    m_geometricClip.reset();
    m_insetClip = std::make_unique<InsetClip>(*this);
    Invalidate();
    return *m_insetClip;
}

GeometricClip& MeterVisual::CreateGeometricClip()
{
    m_insetClip.reset();
    m_geometricClip = std::make_unique<GeometricClip>(*this);
    Invalidate();
    return *m_geometricClip;
}

MeterVisual& MeterVisual::InsertAtTop(std::unique_ptr<MeterVisual> child)
{
    m_children.push_back(std::move(child));
    Invalidate();
    return *m_children.back();
}

QRectF MeterVisual::Unsnapped(const QRectF& parent) const
{
    QPointF topLeft = parent.topLeft() + m_offset;
    if (m_centred)
        topLeft += QPointF((parent.width() - m_size.width()) / 2, (parent.height() - m_size.height()) / 2);
    return QRectF(topLeft, m_size);
}

QRectF MeterVisual::Placement(const QRectF& parent, qreal devicePixelRatio) const
{
    // Faces are painted for whole device pixels: keep them there so their edges stay sharp.
    const QPointF topLeft = Unsnapped(parent).topLeft();
    return QRectF(QPointF(Snap(topLeft.x(), devicePixelRatio), Snap(topLeft.y(), devicePixelRatio)), m_size);
}

qreal MeterVisual::PaintScale(const QPainter& painter)
{
    const QTransform& transform = painter.deviceTransform();
    // Under rotation, shear or mirroring m11 is no usable scale, so the device's own ratio stands
    // in.
    if (transform.type() <= QTransform::TxScale && transform.m11() > 0)
        return transform.m11();
    return painter.device()->devicePixelRatioF();
}

void MeterVisual::Paint(QPainter& painter, const QRectF& parent) const
{
    const QRectF rect = Placement(parent, PaintScale(painter));
    if (m_brush && IsSprite())
        PaintBrush(painter, rect);
    if (m_children.empty())
        return;

    // The clip intersects those of the ancestors and ends at restore, so siblings drawn later are
    // unaffected. A geometric clip without a geometry gives an empty path, which hides the
    // children.
    painter.save();
    if (m_insetClip)
        painter.setClipRect(rect.marginsRemoved(m_insetClip->Insets()), Qt::IntersectClip);
    else if (m_geometricClip)
        painter.setClipPath(m_geometricClip->Geometry()
                                ? m_geometricClip->Geometry()->Path().translated(rect.topLeft())
                                : QPainterPath(),
                            Qt::IntersectClip);
    for (const auto& child : m_children)
        child->Paint(painter, rect);
    painter.restore();
}

void MeterVisual::PaintBrush(QPainter& painter, const QRectF& rect) const
{
    if (m_geometricClip)
    {
        // The mask is applied to the image, so no painter clip is set; without a geometry nothing
        // is drawn.
        if (m_geometricClip->Geometry())
            painter.drawImage(rect.topLeft(), m_geometricClip->Geometry()->Masked(m_brush));
        return;
    }
    const QRect part = Shown();
    if (!part.isEmpty())
        DrawPart(painter, rect.topLeft(), *m_brush, part);
}

QRect MeterVisual::Shown() const
{
    if (!m_brush)
        return {};
    // Whole pixels of the image, so that no resampling happens.
    const QImage& image = *m_brush;
    const qreal k = image.devicePixelRatio();
    const QMarginsF insets = m_insetClip ? m_insetClip->Insets() : QMarginsF();
    // For a 20 by 200 image at ratio 2, a size of 10 by 100 and a top inset of 25.2, top is
    // round(50.4) = 50 and bottom is 200. The cap at the image's size keeps the part inside it
    // when the visual is larger.
    const qreal left = std::round(insets.left() * k);
    const qreal top = std::round(insets.top() * k);
    const qreal right = std::min<qreal>(std::round((m_size.width() - insets.right()) * k), image.width());
    const qreal bottom = std::min<qreal>(std::round((m_size.height() - insets.bottom()) * k), image.height());
    if (right <= left || bottom <= top)
        return {};
    // QRect corners are inclusive, hence the minus one: 50 and 200 give rows 50 to 199.
    return QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                 QPoint(static_cast<int>(right) - 1, static_cast<int>(bottom) - 1));
}

void MeterVisual::DrawPart(QPainter& painter, QPointF topLeft, const QImage& image, const QRect& part)
{
    const qreal k = image.devicePixelRatio();
    const QRectF source(part);
    painter.drawImage(QRectF(topLeft + source.topLeft() / k, source.size() / k), image, source);
}

void MeterVisual::Invalidate() const
{
    if (m_host)
        m_host->RepaintWhole();
}

void MeterVisual::ShownChanged(const QRect& before) const
{
    if (m_host)
        m_host->RepaintShown(*this, before, Shown());
}

} // namespace Vt::Controls
