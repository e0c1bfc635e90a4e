/*
 * Lets the meter paint one of its opaque pieces through a child widget placed over it.
 */
#include "vt/controls/meters/MeterCore.h"

#include "vt/controls/meters/MeterBase.h"

#include <QPainter>

namespace Vt::Controls
{

MeterCore::MeterCore(MeterBase& meter) : QWidget(&meter), m_meter(meter)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void MeterCore::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Without this shift the meter's coordinates would start at this widget's corner.
    painter.translate(-pos());
    m_meter.PaintCore(painter, *this);
}

} // namespace Vt::Controls
