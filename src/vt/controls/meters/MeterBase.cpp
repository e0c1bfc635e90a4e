#include "vt/controls/meters/MeterBase.h"

#include "vt/controls/meters/MeterCore.h"
#include "vt/controls/meters/MeterRepaints.h"

#include <QHideEvent>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>
#include <array>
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
    auto context = GetMeterContext();
    // The same context again keeps its subscription: hundreds of meters share one.
    if (context != m_context || !m_contextChanged.IsSubscribed())
    {
        m_contextChanged.Unsubscribe();
        m_context = std::move(context);
        if (m_context)
            m_contextChanged = m_context->OnChanged().Subscribe([this] { Redraw(); });
    }
    updateGeometry();
    DropCores();
    update();
}

void MeterBase::SetChildVisual(std::unique_ptr<MeterVisual> visual)
{
    for (Core& core : m_cores)
        core.Visual = nullptr;
    m_childVisual = std::move(visual);
    DropCores();
    update();
}

void MeterBase::DropCores()
{
    // Until they are laid out again, cores paint all of the meter under them and a change
    // repaints the whole meter. Out of a paint they are put away at once: the new look may
    // not be opaque there. In a paint (a change of scale) the look is the same. They are laid
    // out again at the next change that is repainted, so meters that are not (a panel out of
    // view) make none.
    m_coreScale = 0;
    if (!testAttribute(Qt::WA_WState_InPaintEvent))
        for (Core& core : m_cores)
            core.Widget->hide();
}

namespace
{

// What differs between two shown parts of a bar, as one rectangle.
QRect Changed(const QRect& before, const QRect& after)
{
    if (before.isEmpty())
        return after;
    if (after.isEmpty())
        return before;
    if (before.left() == after.left() && before.right() == after.right())
    {
        if (before.bottom() == after.bottom())
            return QRect(before.left(), std::min(before.top(), after.top()), before.width(),
                         std::abs(before.top() - after.top()));
        if (before.top() == after.top())
            return QRect(before.left(), std::min(before.bottom(), after.bottom()) + 1, before.width(),
                         std::abs(before.bottom() - after.bottom()));
    }
    if (before.top() == after.top() && before.bottom() == after.bottom())
    {
        if (before.left() == after.left())
            return QRect(std::min(before.right(), after.right()) + 1, before.top(),
                         std::abs(before.right() - after.right()), before.height());
        if (before.right() == after.right())
            return QRect(std::min(before.left(), after.left()), before.top(),
                         std::abs(before.left() - after.left()), before.height());
    }
    return before | after;
}

// The parts of a rectangle outside a hole in it: the rows above and below the hole, then the
// columns beside it.
std::array<QRect, 4> Around(const QRect& whole, const QRect& hole)
{
    if (hole.isEmpty())
        return {whole};
    const QRect& w = whole;
    const QRect& h = hole;
    return {w & QRect(QPoint(w.left(), w.top()), QPoint(w.right(), h.top() - 1)),
            w & QRect(QPoint(w.left(), h.bottom() + 1), QPoint(w.right(), w.bottom())),
            w & QRect(QPoint(w.left(), h.top()), QPoint(h.left() - 1, h.bottom())),
            w & QRect(QPoint(h.right() + 1, h.top()), QPoint(w.right(), h.bottom()))};
}

} // namespace

void MeterBase::RepaintWhole()
{
    QWidget* parent = parentWidget();
    if (!parent || isWindow() || !isVisible() || !updatesEnabled())
    {
        update();
        return;
    }
    if (!m_repaints || m_repaints->parent() != parent)
        m_repaints = &MeterRepaints::Of(*parent);
    m_repaints->Add(geometry());
}

void MeterBase::RepaintShown(const MeterVisual& visual, const QRect& before, const QRect& after)
{
    const QRect changed = Changed(before, after);
    const auto core =
        std::find_if(m_cores.begin(), m_cores.end(), [&](const Core& c) { return c.Visual == &visual; });
    if (m_coreScale == 0 && isVisible() && updatesEnabled())
        ScheduleLayOutCores();
    if (core == m_cores.end() || DisplayScale() != m_coreScale)
    {
        RepaintWhole();
        return;
    }
    // Only what changed, in whole view pixels around it: a tick then writes a few rows of most
    // bars, and the display takes no more than those. Inside the core as the core's pixels; the
    // rest (a bar's ends, where its bezel's corners are translucent) as the meter's own.
    const qreal k = DisplayScale();
    auto viewPixels = [&](const QRect& part)
    {
        const QRect device = part.translated(core->At);
        const int left = static_cast<int>(std::floor(device.left() / k));
        const int top = static_cast<int>(std::floor(device.top() / k));
        const int right = static_cast<int>(std::ceil((device.right() + 1) / k));
        const int bottom = static_cast<int>(std::ceil((device.bottom() + 1) / k));
        return QRect(left, top, right - left, bottom - top);
    };
    const QRect inside = changed & core->Covered;
    if (!inside.isEmpty())
        core->Widget->update(viewPixels(inside).translated(-core->Widget->pos()));
    for (const QRect& part : Around(changed, inside))
        if (!part.isEmpty())
            update(viewPixels(part));
}

void MeterBase::PaintVisuals(QPainter& painter) const
{
    if (m_childVisual)
        m_childVisual->Paint(painter, QRectF(rect()));
}

void MeterBase::PaintCore(QPainter& painter, const MeterCore& widget) const
{
    const auto core =
        std::find_if(m_cores.begin(), m_cores.end(), [&](const Core& c) { return c.Widget == &widget; });
    const qreal k = MeterVisual::PaintScale(painter);
    if (core == m_cores.end() || !core->Visual || core->Visual->Core().IsEmpty() || k != m_coreScale ||
        k != DisplayScale())
    {
        PaintVisuals(painter);
        return;
    }
    // The lit part from the lit image, the rest from the unlit one: both hold the bar over its
    // background already.
    const OpaqueCore& opaque = core->Visual->Core();
    const QPointF at = QPointF(core->At) / k;
    const QRect lit = core->Visual->Shown() & core->Covered;
    for (const QRect& part : Around(core->Covered, lit))
        if (!part.isEmpty())
            MeterVisual::DrawPart(painter, at, *opaque.Unlit, part);
    if (!lit.isEmpty())
        MeterVisual::DrawPart(painter, at, *opaque.Lit, lit);
}

void MeterBase::ScheduleLayOutCores()
{
    // Never from within a paint or a grab: a widget shown there is not painted in it.
    if (m_coresPending)
        return;
    m_coresPending = true;
    QMetaObject::invokeMethod(
        this,
        [this]
        {
            m_coresPending = false;
            LayOutCores();
        },
        Qt::QueuedConnection);
}

void MeterBase::LayOutCores()
{
    // Laid out for the screen's scale: a picture taken at another (a 2x grab) paints them
    // from that scale's images over the same place.
    const qreal k = DisplayScale();
    if (k != devicePixelRatioF())
        return;
    m_coreScale = k;
    std::size_t used = 0;
    const MeterVisual* root = m_childVisual.get();
    auto whole = [](const QRectF& r) { return std::floor(r.x()) == r.x() && std::floor(r.y()) == r.y(); };
    // Bars at whole view pixels lie at the same place at every scale, and at a whole scale a
    // view pixel is whole device pixels: elsewhere there are no cores.
    if (root && isVisible() && k == std::floor(k) && whole(root->Unsnapped(QRectF(rect()))))
    {
        const QRectF rootRect = root->Placement(QRectF(rect()), k);
        const QPoint rootAt = (rootRect.topLeft() * k).toPoint();
        for (const auto& child : root->Children())
        {
            const OpaqueCore& opaque = child->Core();
            if (opaque.IsEmpty() || opaque.Lit->devicePixelRatio() != k || !whole(child->Unsnapped(rootRect)))
                continue;
            const QPoint at = (child->Placement(rootRect, k).topLeft() * k).toPoint();
            // The images were drawn for the bar where it lies in the background.
            if (at - rootAt != opaque.Origin)
                continue;
            const QRect core = opaque.Area;
            // Whole view pixels inside the core.
            const QRect device = core.translated(at);
            const int left = static_cast<int>(std::ceil(device.left() / k));
            const int top = static_cast<int>(std::ceil(device.top() / k));
            const int right = static_cast<int>(std::floor((device.right() + 1) / k));
            const int bottom = static_cast<int>(std::floor((device.bottom() + 1) / k));
            if (right <= left || bottom <= top)
                continue;
            if (used == m_cores.size())
                m_cores.push_back({nullptr, new MeterCore(*this), {}, {}});
            Core& entry = m_cores[used++];
            entry.Visual = child.get();
            entry.At = at;
            entry.Covered = QRect(
                QPoint(static_cast<int>(left * k) - at.x(), static_cast<int>(top * k) - at.y()),
                QPoint(static_cast<int>(right * k) - at.x() - 1, static_cast<int>(bottom * k) - at.y() - 1));
            entry.Widget->setGeometry(left, top, right - left, bottom - top);
            entry.Widget->show();
        }
    }
    // Kept for the next layout; a hidden core paints nothing and takes no repaint.
    for (std::size_t i = used; i < m_cores.size(); ++i)
    {
        m_cores[i].Visual = nullptr;
        m_cores[i].Widget->hide();
    }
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

void MeterBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    DropCores();
}

void MeterBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_context)
        Measure();
    DropCores();
}

void MeterBase::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A minimised window stays loaded.
    if (!event->spontaneous())
        Cleanup();
}

} // namespace Vt::Controls
