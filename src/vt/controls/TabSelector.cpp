/*
 * Keeps one selected value and the checked state of the tabs in step, both ways. A value set from
 * code is stored, then pushed to the tabs; a tab that becomes checked sends its Value back through
 * the same setter. The first valid value also prepares the tabs, so one added later gets no style,
 * name lookup or click handling.
 */
#include "vt/controls/TabSelector.h"

#include "vt/controls/Variants.h"

#include <QtGlobal>

namespace Vt::Controls
{

TabSelector::TabSelector(QWidget* parent) : StackPanel(Qt::Horizontal, parent)
{
}

Tab* TabSelector::AddTab(const QString& text, const QString& name, int value)
{
    auto* tab = new Tab(text);
    tab->setObjectName(name);
    tab->SetValue(value);
    AddChild(tab);
    return tab;
}

std::vector<Tab*> TabSelector::Tabs() const
{
    std::vector<Tab*> tabs;
    for (QWidget* child : Children())
    {
        if (auto* tab = qobject_cast<Tab*>(child))
            tabs.push_back(tab);
    }
    return tabs;
}

void TabSelector::SetSelectedItem(const QVariant& value)
{
    // QVariant can find values of different types equal, such as int 1 and double 1.0, so the
    // types are compared too.
    if (m_selectedItem == value && m_selectedItem.metaType() == value.metaType())
        return;
    // Stored before the tabs change: setChecked emits toggled at once, and Button_Checked ends
    // that echo by comparing with this value.
    m_selectedItem = value;
    OnSelectionChanged(value);
    emit SelectedItemChanged(value);
}

void TabSelector::Initialise(const ValueType& type)
{
    for (Tab* tab : Tabs())
    {
        m_tabStyle.ApplyTo(*tab);
        // Without a brush of the selector's, a tab draws its selected look in its own
        // foreground, as its palette has it when painted.
        if (m_brushSelected.style() != Qt::NoBrush)
            tab->SetBrushSelected(m_brushSelected);
        if (type.IsEnum() && tab->Value() == Tab::cUnset)
        {
            if (const auto member = type.MemberValue(tab->objectName()))
                tab->SetValue(static_cast<int>(*member));
            else
                qWarning("TabSelector: tab \"%s\" names no member of %s", qPrintable(tab->objectName()),
                         type.MetaType().name());
        }
        // Each run connects again, so callers test m_initialised first; a second run would leave
        // two handlers on a tab.
        connect(tab, &Tab::toggled, this,
                [this, tab](bool checked)
                {
                    if (checked)
                        Button_Checked(tab);
                });
    }
    m_initialised = true;
}

void TabSelector::OnSelectionChanged(const QVariant& value)
{
    if (!value.isValid())
        return;
    if (!m_initialised)
        Initialise(ValueType::OfValue(value));
    const std::int32_t selected = Variants::ToInt32(value);
    for (Tab* tab : Tabs())
    {
        // With 1 selected, a click on tab 2 brings 2 here: tab 1 is unchecked and enabled again,
        // tab 2 disabled.
        const bool isSelected = tab->Value() == selected;
        tab->setChecked(isSelected);
        tab->setEnabled(!isSelected);
    }
}

void TabSelector::Button_Checked(Tab* tab)
{
    if (!m_selectedItem.isValid() || tab->Value() != Variants::ToInt32(m_selectedItem))
        SetSelectedItem(tab->Value());
}

} // namespace Vt::Controls
