// A horizontal strip of Tabs bound to one value: setting SelectedItem checks the tab whose
// Value equals it (and disables it, so it cannot be clicked again); clicking another tab
// writes that tab's Value, as an int, to SelectedItem and raises SelectedItemChanged.
// The tabs are prepared at the first selection, so they must be in place before it.
#pragma once

#include "vt/controls/StackPanel.h"
#include "vt/controls/Style.h"
#include "vt/controls/Tab.h"
#include "vt/controls/ValueType.h"

#include <QBrush>
#include <QVariant>
#include <vector>

namespace Vt::Controls
{

class TabSelector : public StackPanel
{
    Q_OBJECT

public:
    explicit TabSelector(QWidget* parent = nullptr);

    Tab* AddTab(const QString& text, const QString& name = {}, int value = Tab::cUnset);

    const QVariant& SelectedItem() const { return m_selectedItem; }
    // A null value is stored and changes nothing else.
    void SetSelectedItem(const QVariant& value);
    // A value of a known type: an enumeration prepares the tabs named after its members.
    template <class T> void SetSelected(T value)
    {
        if (!m_initialised)
            Initialise(ValueType::Of<T>());
        SetSelectedItem(QVariant::fromValue(value));
    }

    const Vt::Controls::Style& TabStyle() const { return m_tabStyle; }
    void SetTabStyle(const Vt::Controls::Style& style) { m_tabStyle = style; }
    const QBrush& BrushSelected() const { return m_brushSelected; }
    void SetBrushSelected(const QBrush& brush) { m_brushSelected = brush; }

    // Prepares the tabs for values of `type`; runs once, at the first selection.
    void Initialise(const ValueType& type);
    bool IsInitialised() const { return m_initialised; }

    std::vector<Tab*> Tabs() const;

signals:
    void SelectedItemChanged(const QVariant& value);

private:
    void OnSelectionChanged(const QVariant& value);
    void Button_Checked(Tab* tab);

    QVariant m_selectedItem;
    Vt::Controls::Style m_tabStyle;
    QBrush m_brushSelected;
    bool m_initialised = false;
};

} // namespace Vt::Controls
