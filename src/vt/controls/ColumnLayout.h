// A top-to-bottom box layout for a long column of fixed-height items (the open device panels):
// placing the column again touches only the items whose place changed, so appending one item
// to hundreds moves that one alone. Whatever the fast placement cannot place as the box layout
// would (an item that may stretch or shrink, one whose height follows its width, spacing or
// margins) is left to the box layout. The items' heights are read once after each change of the
// column or of an item (Qt invalidates the layout for both), not again at every placement.
#pragma once

#include <QBoxLayout>
#include <QRect>

#include <vector>

namespace Vt::Controls
{

class ColumnLayout : public QBoxLayout
{
public:
    explicit ColumnLayout(QWidget* parent = nullptr) : QBoxLayout(QBoxLayout::TopToBottom, parent) {}

    void setGeometry(const QRect& rect) override;
    QLayoutItem* takeAt(int index) override;
    void invalidate() override;

private:
    // Whether the fast placement can place the column; reads the items' heights when the layout
    // changed since it last did.
    bool Measure();

    static constexpr int cEmpty = -1;
    bool m_measured = false;
    bool m_fast = false;
    // Per item in layout order: its fixed height, or cEmpty for an item that takes no room.
    std::vector<int> m_heights;

    // Per item in layout order: the item and the rectangle it was last given. An item added in
    // between no longer matches its slot, so it and those below it are placed again.
    struct Placed
    {
        QLayoutItem* item = nullptr;
        QRect rect;
    };
    std::vector<Placed> m_placed;
};

} // namespace Vt::Controls
