#include "vt/controls/meters/MeterBase.h"

#include <QHideEvent>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

namespace Vt::Controls
{

namespace
{

// The window's pixels under a meter were written by the background fill of the whole dirty
// region before any meter paints, so with hundreds of meters they have left the caches again;
// the blend then waits for them row by row. Asking for all of them first overlaps those waits.
// Only a hint: nothing is read or written, and a painter on anything but an image is left be.
void PrefetchTarget(const QPainter& painter, const QRectF& area)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return;
    const auto& image = *static_cast<const QImage*>(device);
    const int bytesPerPixel = image.depth() / 8;
    const QRect target = painter.deviceTransform().mapRect(area).toAlignedRect() & image.rect();
    if (bytesPerPixel <= 0 || target.isEmpty())
        return;
    constexpr qsizetype cLine = 64;
    const uchar* bits = image.constBits();
    const qsizetype first = static_cast<qsizetype>(target.left()) * bytesPerPixel;
    const qsizetype last = static_cast<qsizetype>(target.right() + 1) * bytesPerPixel - 1;
    for (int y = target.top(); y <= target.bottom(); ++y)
    {
        const uchar* row = bits + y * image.bytesPerLine();
        for (qsizetype x = first; x < last + cLine; x += cLine)
            __builtin_prefetch(row + std::min(x, last), 1, 3);
    }
}

} // namespace

MeterBase::MeterBase(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

MeterBase::~MeterBase() = default;

void MeterBase::SetIsStereo(bool isStereo)
{
    if (m_isStereo == isStereo)
        return;
    m_isStereo = isStereo;
    if (m_ready)
        GetContext();
}

void MeterBase::Measure()
{
    if (!m_context)
        GetContext();
    m_ready = true;
}

QSize MeterBase::sizeHint() const
{
    // Layouts ask for the size first: that is the measure pass.
    const_cast<MeterBase*>(this)->Measure();
    const QSizeF size = m_context ? m_context->Size() : QSizeF();
    return QSize(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height())));
}

void MeterBase::GetContext()
{
    m_contextChanged.Unsubscribe();
    m_context.reset();
    m_context = GetMeterContext();
    if (m_context)
        m_contextChanged = m_context->OnChanged().Subscribe([this] { Redraw(); });
    updateGeometry();
    update();
}

void MeterBase::SetChildVisual(std::unique_ptr<MeterVisual> visual)
{
    m_childVisual = std::move(visual);
    update();
}

void MeterBase::Redraw()
{
    GetContext();
}

void MeterBase::Cleanup()
{
    m_contextChanged.Unsubscribe();
    m_context.reset();
}

void MeterBase::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Moved to a screen of another scale (or drawn into an image of one): faces painted
    // for that scale keep their edges sharp.
    const qreal scale = MeterVisual::PaintScale(painter);
    if (scale != DisplayScale())
    {
        m_displayScale = scale;
        if (m_ready)
            GetContext();
    }
    if (!m_childVisual)
        return;
    PrefetchTarget(painter, QRectF(rect()));
    m_childVisual->Paint(painter, QRectF(rect()));
}

void MeterBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_context)
        Measure();
}

void MeterBase::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A minimised window stays loaded.
    if (!event->spontaneous())
        Cleanup();
}

} // namespace Vt::Controls
