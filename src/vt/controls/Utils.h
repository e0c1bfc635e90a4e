#pragma once
// Small helpers of the controls: a search of the widget tree by object name, and a way to
// take the keyboard focus away from a control.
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
};

} // namespace Vt::Controls
