/*
 * Cuts a brush to a shape with soft edges and reuses the result while the same brush object comes
 * back.
 */
#include "vt/controls/meters/ClipGeometry.h"

#include <QPainter>

namespace Vt::Controls
{

const QImage& ClipGeometry::Masked(const std::shared_ptr<const QImage>& brush) const
{
    if (m_maskedFrom.lock() == brush && !m_masked.isNull())
        return m_masked;

    m_masked = QImage(brush->size(), QImage::Format_ARGB32_Premultiplied);
    m_masked.setDevicePixelRatio(brush->devicePixelRatio());
    m_masked.fill(Qt::transparent);
    QPainter painter(&m_masked);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(m_path, Qt::black);
    // SourceIn scales the brush by the alpha already painted: an edge pixel half covered by the
    // shape keeps half of it.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.drawImage(QPointF(0, 0), *brush);
    painter.end();
    m_maskedFrom = brush;
    return m_masked;
}

} // namespace Vt::Controls
