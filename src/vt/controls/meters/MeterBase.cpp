#include "vt/controls/meters/MeterBase.h"

#include <QHideEvent>
#include <QPainter>
#include <QShowEvent>
#include <cmath>

namespace Vt::Controls
{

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
