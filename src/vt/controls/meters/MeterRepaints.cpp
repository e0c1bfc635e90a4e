#include "vt/controls/meters/MeterRepaints.h"

#include <QEvent>
#include <QWidget>

namespace Vt::Controls
{

namespace
{

qint64 Area(const QRect& r)
{
    return static_cast<qint64>(r.width()) * r.height();
}

// Two areas are one when the rectangle around both paints little that neither holds: the
// spacing between meters side by side, not the panel's other controls.
bool Merge(QRect& into, const QRect& area)
{
    const QRect both = into | area;
    const qint64 apart = Area(into) + Area(area);
    if (Area(both) * 4 > apart * 5)
        return false;
    into = both;
    return true;
}

} // namespace

MeterRepaints::MeterRepaints(QWidget& parent) : QObject(&parent), m_parent(parent)
{
    parent.installEventFilter(this);
}

MeterRepaints& MeterRepaints::Of(QWidget& parent)
{
    if (auto* own = parent.findChild<MeterRepaints*>(QString(), Qt::FindDirectChildrenOnly))
        return *own;
    return *new MeterRepaints(parent);
}

void MeterRepaints::Add(const QRect& area)
{
    if (area.isEmpty())
        return;
    QRect grown = area;
    // Merged into what it joins, and that again into what the grown one now joins.
    for (auto it = m_pending.begin(); it != m_pending.end();)
    {
        if (Merge(grown, *it))
        {
            m_pending.erase(it);
            it = m_pending.begin();
        }
        else
            ++it;
    }
    m_pending.push_back(grown);
    m_parent.update(grown);
}

bool MeterRepaints::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_parent && event->type() == QEvent::Paint)
        m_pending.clear();
    return false;
}

} // namespace Vt::Controls
