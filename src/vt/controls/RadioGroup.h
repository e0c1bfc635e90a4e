// A column (or row) of radio buttons bound to one value. Each button stands for the value
// in its "Tag" property, or its text when it has none; at the first selection the texts are
// read as values of the selected value's type (enumeration member names, integers, bytes,
// booleans). Setting SelectedItem checks exactly the button whose tag equals it; the user
// checking a button writes its tag to SelectedItem and raises SelectedItemChanged.
#pragma once

#include "vt/controls/StackPanel.h"
#include "vt/controls/ValueType.h"

#include <QVariant>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QRadioButton;

namespace Vt::Controls
{

class RadioGroup : public StackPanel
{
    Q_OBJECT

public:
    static constexpr const char* cTagProperty = "Tag";

    explicit RadioGroup(QWidget* parent = nullptr);

    QRadioButton* AddRadio(const QString& text, const QVariant& tag = {});

    static QVariant Tag(const QAbstractButton& button);
    static void SetTag(QAbstractButton& button, const QVariant& tag);

    const QVariant& SelectedItem() const { return m_selectedItem; }
    void SetSelectedItem(const QVariant& value);
    // A value of a known type: an enumeration reads the tags as its member names.
    template <class T> void SetSelected(T value)
    {
        if (!m_initialised)
            Initialise(ValueType::Of<T>());
        SetSelectedItem(QVariant::fromValue(value));
    }

    // Prepares the buttons for values of `type`; runs once, at the first selection.
    void Initialise(const ValueType& type);
    bool IsInitialised() const { return m_initialised; }

    std::vector<QRadioButton*> Radios() const;

signals:
    void SelectedItemChanged(const QVariant& value);

private:
    void OnSelectionChanged(const QVariant& value);
    void Radio_Checked(QRadioButton* button);

    QVariant m_selectedItem;
    QButtonGroup* m_group = nullptr;
    bool m_initialised = false;
};

} // namespace Vt::Controls
