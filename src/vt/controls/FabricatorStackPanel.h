// A stack panel whose ItemsSource is its Fabricator's.
#pragma once

#include "vt/controls/Fabricator.h"

namespace Vt::Controls
{

// Passes its items source on to Fabricator and keeps the pointer as well, so ItemsSource() answers
// without a lookup. A source set directly through Fabricator::SetItemsSource does not show up
// here. The source is not owned.
class FabricatorStackPanel : public StackPanel
{
    Q_OBJECT

public:
    explicit FabricatorStackPanel(QWidget* parent = nullptr) : StackPanel(Qt::Vertical, parent) {}
    explicit FabricatorStackPanel(FixedHeightColumn column, QWidget* parent = nullptr)
        : StackPanel(column, parent)
    {
    }

    const Fabricator::Source* ItemsSource() const { return m_itemsSource; }
    void SetItemsSource(const Fabricator::Source* source)
    {
        m_itemsSource = source;
        Fabricator::SetItemsSource(*this, source);
    }

private:
    const Fabricator::Source* m_itemsSource = nullptr;
};

} // namespace Vt::Controls
