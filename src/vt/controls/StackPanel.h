// A panel that stacks its children in a row or a column, in the order they were added: the
// base of the selectors and of the view generators' panels.
#pragma once

#include <QBoxLayout>
#include <QWidget>
#include <vector>

namespace Vt::Controls
{

class StackPanel : public QWidget
{
    Q_OBJECT

public:
    explicit StackPanel(Qt::Orientation orientation = Qt::Vertical, QWidget* parent = nullptr);
    // A column of children of fixed heights (see ColumnLayout): placing it again after a child
    // came or went moves only the children whose place changed.
    struct FixedHeightColumn
    {
    };
    explicit StackPanel(FixedHeightColumn, QWidget* parent = nullptr);

    Qt::Orientation Orientation() const { return m_orientation; }
    void SetOrientation(Qt::Orientation orientation);

    // The children in stacking order.
    std::vector<QWidget*> Children() const;
    int ChildCount() const;
    QWidget* ChildAt(int index) const;
    int IndexOfChild(const QWidget* child) const;

    void AddChild(QWidget* child);
    // index from 0 to ChildCount(); the panel takes ownership of the child.
    void InsertChild(int index, QWidget* child);
    void ReplaceChild(int index, QWidget* child);
    // Removes and deletes the child at index.
    void RemoveChildAt(int index);
    // Removes and deletes every child.
    void ClearChildren();

private:
    StackPanel(Qt::Orientation orientation, QBoxLayout* layout, QWidget* parent);

    Qt::Orientation m_orientation;
    QBoxLayout* m_layout;
};

} // namespace Vt::Controls
