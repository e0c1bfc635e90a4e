/*
 * Keeps a set of radio buttons and one selected value in step in both directions. A new value is
 * stored first, then the buttons are checked against it by tag, then the signal is emitted; a
 * click travels back through Radio_Checked into the same setter. Initialise, run by the first
 * valid value at the latest, turns the tags into values of one type and connects the buttons, so
 * they have to be added before it.
 */
#include "vt/controls/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace Vt::Controls
{
namespace
{

// The types are compared first because QVariant can call values of different numeric types equal,
// such as int 1 and double 1.0. An invalid variant matches nothing, not even another invalid one.
bool SameValue(const QVariant& a, const QVariant& b)
{
    return a.isValid() && b.isValid() && a.metaType() == b.metaType() && a == b;
}

} // namespace

RadioGroup::RadioGroup(QWidget* parent) : StackPanel(Qt::Vertical, parent)
{
}

QRadioButton* RadioGroup::AddRadio(const QString& text, const QVariant& tag)
{
    auto* radio = new QRadioButton(text);
    if (tag.isValid())
        SetTag(*radio, tag);
    AddChild(radio);
    return radio;
}

QVariant RadioGroup::Tag(const QAbstractButton& button)
{
    return button.property(cTagProperty);
}

void RadioGroup::SetTag(QAbstractButton& button, const QVariant& tag)
{
    button.setProperty(cTagProperty, tag);
}

std::vector<QRadioButton*> RadioGroup::Radios() const
{
    std::vector<QRadioButton*> radios;
    for (QWidget* child : Children())
    {
        if (auto* radio = qobject_cast<QRadioButton*>(child))
            radios.push_back(radio);
    }
    return radios;
}

void RadioGroup::SetSelectedItem(const QVariant& value)
{
    if (m_selectedItem.metaType() == value.metaType() && m_selectedItem == value)
        return;
    // Stored before the buttons change: setChecked() fires toggled, and Radio_Checked then finds
    // the tag equal to this value and stops, so the change is not announced twice.
    m_selectedItem = value;
    OnSelectionChanged(value);
    emit SelectedItemChanged(value);
}

void RadioGroup::Initialise(const ValueType& type)
{
    // The group of this instance: buttons of two groups on one page never interfere.
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    for (QRadioButton* radio : Radios())
    {
        QVariant tag = Tag(*radio);
        // With no tag the caption serves, less its shortcut mark: "&Auto" is read as "Auto".
        if (!tag.isValid() || (tag.metaType() == QMetaType::fromType<QString>() && tag.toString().isEmpty()))
            tag = radio->text().remove(QLatin1Char('&'));
        if (tag.metaType() == QMetaType::fromType<QString>())
        {
            const QVariant parsed = type.Parse(tag.toString());
            if (!parsed.isValid())
                qWarning("RadioGroup: tag \"%s\" is no value of %s", qPrintable(tag.toString()),
                         type.MetaType().isValid() ? type.MetaType().name() : "the bound type");
            tag = parsed;
        }
        SetTag(*radio, tag);
        m_group->addButton(radio);
        connect(radio, &QRadioButton::toggled, this,
                [this, radio](bool checked)
                {
                    if (checked)
                        Radio_Checked(radio);
                });
    }
    m_initialised = true;
}

void RadioGroup::OnSelectionChanged(const QVariant& value)
{
    if (!value.isValid())
        return;
    if (!m_initialised)
        Initialise(ValueType::OfValue(value));
    // An exclusive group keeps one button checked; no button at all is checked when none
    // carries the value.
    m_group->setExclusive(false);
    for (QRadioButton* radio : Radios())
        radio->setChecked(SameValue(Tag(*radio), value));
    m_group->setExclusive(true);
}

void RadioGroup::Radio_Checked(QRadioButton* button)
{
    const QVariant tag = Tag(*button);
    if (!SameValue(tag, m_selectedItem))
        SetSelectedItem(tag);
}

} // namespace Vt::Controls
