#include "vt/controls/ColumnLayout.h"

namespace Vt::Controls
{

bool ColumnLayout::CanPlaceFast() const
{
    if (direction() != QBoxLayout::TopToBottom || spacing() != 0 || alignment() != Qt::Alignment() ||
        contentsMargins() != QMargins())
        return false;
    for (int i = 0; i < count(); ++i)
    {
        QLayoutItem* item = itemAt(i);
        if (item->isEmpty())
            continue;
        // Where the height is fixed, the box layout gives the item exactly that height, at the
        // top of the room the items above left, the whole width wide.
        if (item->hasHeightForWidth() || item->minimumSize().height() != item->maximumSize().height() ||
            item->sizeHint().height() != item->minimumSize().height())
            return false;
    }
    return true;
}

void ColumnLayout::setGeometry(const QRect& rect)
{
    if (!CanPlaceFast())
    {
        m_placed.clear();
        QBoxLayout::setGeometry(rect);
        return;
    }
    QLayout::setGeometry(rect);
    m_placed.resize(static_cast<std::size_t>(count()));
    int y = rect.top();
    for (int i = 0; i < count(); ++i)
    {
        QLayoutItem* item = itemAt(i);
        Placed& placed = m_placed[static_cast<std::size_t>(i)];
        if (item->isEmpty())
        {
            // Placed again once it shows, as the box layout would.
            placed = {};
            continue;
        }
        const QRect place(rect.left(), y, rect.width(), item->sizeHint().height());
        y += place.height();
        if (placed.item == item && placed.rect == place)
            continue;
        item->setGeometry(place);
        placed = {item, place};
    }
}

QLayoutItem* ColumnLayout::takeAt(int index)
{
    // A taken item's slot goes with it, so no later item is mistaken for it.
    if (index >= 0 && static_cast<std::size_t>(index) < m_placed.size())
        m_placed.erase(m_placed.begin() + index);
    return QBoxLayout::takeAt(index);
}

} // namespace Vt::Controls
