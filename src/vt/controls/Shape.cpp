/*
 * Draws one filled and outlined figure that follows the widget's size. The setters store a value
 * and request a repaint; paintEvent works the geometry out afresh from the stored values.
 */
#include "vt/controls/Shape.h"

#include <QPainter>

namespace Vt::Controls
{

Shape::Shape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::SetFill(const QBrush& fill)
{
    m_fill = fill;
    update();
}

void Shape::SetStroke(const QBrush& stroke)
{
    m_stroke = stroke;
    update();
}

void Shape::SetStrokeThickness(double thickness)
{
    m_strokeThickness = thickness;
    update();
}

void Shape::SetPath(const QPainterPath& path)
{
    m_path = path;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool stroked = m_stroke.style() != Qt::NoBrush && m_strokeThickness > 0.0;
    // Half the pen's width falls outside the outline; the inset keeps it within the widget.
    const double inset = stroked ? m_strokeThickness / 2.0 : 0.0;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    if (m_path.isEmpty())
    {
        path.addEllipse(box);
    }
    else
    {
        const QRectF bounds = m_path.boundingRect();
        QTransform fit;
        if (bounds.width() > 0 && bounds.height() > 0)
        {
            // Points pass through these calls in reverse order. With the box at (2, 2) sized 40 x
            // 20 and bounds at (10, 20) sized 20 x 10, point (30, 30) becomes (20, 10), then (40,
            // 20), then (42, 22).
            fit.translate(box.left(), box.top());
            fit.scale(box.width() / bounds.width(), box.height() / bounds.height());
            fit.translate(-bounds.left(), -bounds.top());
        }
        path = fit.map(m_path);
    }
    painter.setPen(stroked ? QPen(m_stroke, m_strokeThickness) : QPen(Qt::NoPen));
    painter.setBrush(m_fill);
    painter.drawPath(path);
}

} // namespace Vt::Controls
