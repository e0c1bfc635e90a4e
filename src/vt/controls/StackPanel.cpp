/*
 * Stacks widgets through a box layout whose last item is an empty stretch, added by the private
 * constructor that the public ones delegate to. Child counts and positions leave that stretch out,
 * and insertions go in front of it. The layout's item order is the only record of the children.
 * Removal takes a child out of the layout at once but leaves its deletion to the event loop.
 */
#include "vt/controls/StackPanel.h"

#include "vt/controls/ColumnLayout.h"

#include <stdexcept>
#include <string>

namespace Vt::Controls
{
namespace
{

QBoxLayout::Direction DirectionOf(Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
}

void Discard(QWidget* child)
{
    // Hidden at once, deleted once the event that led here has been handled: a child may be
    // removed from inside one of its own handlers.
    child->hide();
    // Without a parent the child is no longer deleted along with the panel, so the pending
    // deleteLater() is what frees it.
    child->setParent(nullptr);
    child->deleteLater();
}

} // namespace

StackPanel::StackPanel(Qt::Orientation orientation, QWidget* parent)
    : StackPanel(orientation, new QBoxLayout(DirectionOf(orientation)), parent)
{
}

StackPanel::StackPanel(FixedHeightColumn, QWidget* parent)
    : StackPanel(Qt::Vertical, new ColumnLayout, parent)
{
}

StackPanel::StackPanel(Qt::Orientation orientation, QBoxLayout* layout, QWidget* parent)
    : QWidget(parent), m_orientation(orientation), m_layout(layout)
{
    setLayout(m_layout); // the panel owns it from here
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // Children keep their natural length along the stack; the rest of the room stays empty.
    m_layout->addStretch(1);
}

void StackPanel::SetOrientation(Qt::Orientation orientation)
{
    m_orientation = orientation;
    m_layout->setDirection(DirectionOf(orientation));
}

std::vector<QWidget*> StackPanel::Children() const
{
    std::vector<QWidget*> children;
    for (int i = 0; i < ChildCount(); ++i)
    {
        if (QWidget* w = m_layout->itemAt(i)->widget())
            children.push_back(w);
    }
    return children;
}

int StackPanel::ChildCount() const
{
    return m_layout->count() - 1; // less the closing stretch
}

QWidget* StackPanel::ChildAt(int index) const
{
    QLayoutItem* item = index >= 0 && index < ChildCount() ? m_layout->itemAt(index) : nullptr;
    return item ? item->widget() : nullptr;
}

int StackPanel::IndexOfChild(const QWidget* child) const
{
    return child ? m_layout->indexOf(child) : -1;
}

void StackPanel::AddChild(QWidget* child)
{
    InsertChild(ChildCount(), child);
}

void StackPanel::InsertChild(int index, QWidget* child)
{
    if (index < 0 || index > ChildCount())
        throw std::out_of_range("StackPanel: no place " + std::to_string(index));
    // With three children the stretch is item 3; inserting at 3 pushes it to 4, so it stays last.
    m_layout->insertWidget(index, child);
    // Also undoes an earlier hide(): a child meant to start hidden has to be hidden after it is
    // inserted.
    child->show();
}

void StackPanel::ReplaceChild(int index, QWidget* child)
{
    // Looked up before anything is touched, so a bad index throws with the panel unchanged.
    QWidget* old = ChildAt(index);
    if (!old)
        throw std::out_of_range("StackPanel: no child " + std::to_string(index));
    m_layout->removeWidget(old);
    Discard(old);
    InsertChild(index, child);
}

void StackPanel::RemoveChildAt(int index)
{
    QWidget* old = ChildAt(index);
    if (!old)
        throw std::out_of_range("StackPanel: no child " + std::to_string(index));
    m_layout->removeWidget(old);
    Discard(old);
}

void StackPanel::ClearChildren()
{
    // The loop ends because a removal shortens the layout at once, though the widget itself is
    // deleted later.
    while (ChildCount() > 0)
        RemoveChildAt(ChildCount() - 1);
}

} // namespace Vt::Controls
