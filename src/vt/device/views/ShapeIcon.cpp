/*
 * Wraps a QPainterPath in a QIconEngine, so that the icon is filled anew from its outline at the
 * size asked for instead of being scaled from a bitmap. Pixmap requests go through scaledPixmap,
 * which sets up a transparent pixmap and calls the same paint that draws directly. Padlock builds
 * its outline from simple shapes and passes it to Create like a caller's own.
 */
#include "vt/device/views/ShapeIcon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPalette>

#include <algorithm>

namespace Vt::Device::Views
{

namespace
{

class ShapeIconEngine final : public QIconEngine
{
public:
    explicit ShapeIconEngine(QPainterPath shape) : m_shape(std::move(shape)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // Read at each paint rather than stored, so a drawing made after a palette change takes
        // the new colour. Modes other than Disabled share the active text colour.
        const QPalette palette = QGuiApplication::palette();
        const QColor colour = mode == QIcon::Disabled
                                  ? palette.color(QPalette::Disabled, QPalette::ButtonText)
                                  : palette.color(QPalette::Active, QPalette::ButtonText);
        // The shorter side sets the scale, which keeps the shape's proportions. In a 48 x 32 rect
        // the scale is 32 / 24 = 1.33, the shape is 32 wide, and the translation starts it at x =
        // 24 - 16 = 8, y = 0.
        const double scale = std::min(rect.width(), rect.height()) / ShapeIcon::cBoxSize;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Taken through QRectF because QRect::center works in whole pixels and would shift the
        // shape.
        const QPointF centre = QRectF(rect).center();
        painter->translate(centre.x() - ShapeIcon::cBoxSize * scale / 2,
                           centre.y() - ShapeIcon::cBoxSize * scale / 2);
        painter->scale(scale, scale);
        painter->fillPath(m_shape, colour);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // Size 24 x 24 at scale 2 gives 48 x 48 pixels with a device pixel ratio of 2, so the
        // painter below still works in 24 x 24 logical units.
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        // A new QPixmap holds undefined pixels, and paint covers just the shape.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new ShapeIconEngine(m_shape); }

private:
    QPainterPath m_shape;
};

} // namespace

QIcon ShapeIcon::Create(const QPainterPath& shape)
{
    // QIcon takes ownership of the engine.
    return QIcon(new ShapeIconEngine(shape));
}

QIcon ShapeIcon::Padlock()
{
    QPainterPath shackle;
    shackle.moveTo(8, 11);
    shackle.lineTo(8, 8);
    // Half a circle around (12, 8) with radius 4: from 180 degrees, the point (8, 8) just reached,
    // clockwise over the top to (16, 8).
    shackle.arcTo(8, 4, 8, 8, 180, -180);
    shackle.lineTo(16, 11);
    QPainterPathStroker stroker;
    stroker.setWidth(2.2);
    // The engine only fills, so the open line must first become an outline 2.2 wide.
    QPainterPath lock = stroker.createStroke(shackle);
    QPainterPath body;
    body.addRoundedRect(5, 10.5, 14, 10.5, 2, 2);
    QPainterPath hole;
    hole.addEllipse(QPointF(12, 14.8), 1.6, 1.6);
    hole.addRect(11.3, 15, 1.4, 3.2);
    // The shackle's legs end at y = 11, inside the body that starts at 10.5. Uniting the two
    // merges that overlap, which would be left blank under QPainterPath's default odd-even fill if
    // the outlines were merely put together.
    lock = lock.united(body).subtracted(hole);
    return Create(lock);
}

} // namespace Vt::Device::Views
