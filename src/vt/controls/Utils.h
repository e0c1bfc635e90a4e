#pragma once
// Small helpers of the controls: a search of the widget tree by object name, a way to take
// the keyboard focus away from a control, and tool tips of outside text.
#include <QString>
#include <QWidget>

namespace Vt::Controls
{

class Utils
{
public:
    // The first widget below parent (depth first, pre-order; the parent itself is never
    // compared) whose objectName is exactly name, or null.
    static QWidget* FindChild(const QWidget* parent, const QString& name);

    template <class T> static T* FindChild(const QWidget* parent, const QString& name)
    {
        return qobject_cast<T*>(FindChild(parent, name));
    }

    // Moves the keyboard focus away from the control; its focus policy and enabled state
    // stay as they were. A null control is ignored.
    static void LoseFocus(QWidget* control);

    // A tool tip that shows the text as it is: a tool tip takes text that looks like markup as
    // rich text, so the text goes escaped into one of its own.
    static QString PlainToolTip(const QString& text);
};

} // namespace Vt::Controls
