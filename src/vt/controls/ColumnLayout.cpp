#include "vt/controls/ColumnLayout.h"

namespace Vt::Controls
{

void ColumnLayout::invalidate()
{
    m_measured = false;
    QBoxLayout::invalidate();
}

bool ColumnLayout::Measure()
{
    if (m_measured && (!m_fast || m_heights.size() == static_cast<std::size_t>(count())))
        return m_fast;
    m_measured = true;
    m_fast = direction() == QBoxLayout::TopToBottom && spacing() == 0 && alignment() == Qt::Alignment() &&
             contentsMargins() == QMargins();
    m_heights.clear();
    if (!m_fast)
        return false;
    m_heights.reserve(static_cast<std::size_t>(count()));
    for (int i = 0; i < count(); ++i)
    {
        QLayoutItem* item = itemAt(i);
        if (item->isEmpty())
        {
            m_heights.push_back(cEmpty);
            continue;
        }
        // Where the height is fixed, the box layout gives the item exactly that height, at the
        // top of the room the items above left, the whole width wide.
        const int height = item->sizeHint().height();
        if (item->hasHeightForWidth() || item->minimumSize().height() != height ||
            item->maximumSize().height() != height)
        {
            m_fast = false;
            m_heights.clear();
            return false;
        }
        m_heights.push_back(height);
    }
    return true;
}

void ColumnLayout::setGeometry(const QRect& rect)
{
    if (!Measure())
    {
        m_placed.clear();
        QBoxLayout::setGeometry(rect);
        return;
    }
    QLayout::setGeometry(rect);
    m_placed.resize(m_heights.size());
    int y = rect.top();
    for (std::size_t i = 0; i < m_heights.size(); ++i)
    {
        Placed& placed = m_placed[i];
        if (m_heights[i] == cEmpty)
        {
            // Placed again once it shows, as the box layout would.
            placed = {};
            continue;
        }
        QLayoutItem* item = itemAt(static_cast<int>(i));
        const QRect place(rect.left(), y, rect.width(), m_heights[i]);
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
