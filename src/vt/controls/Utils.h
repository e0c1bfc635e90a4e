#pragma once
// Small helpers of the controls: a search of the widget tree by object name, a way to take
// the keyboard focus away from a control, and tool tips and button texts of outside text.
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

    // A text for a button, check box, radio button, tab or group box that shows it as it is:
    // those take a lone "&" as the mark of a keyboard shortcut and hide it, so each "&" is
    // doubled. For names that come from outside (devices, presets, channels, parts, products);
    // our own captions keep their marks.
    static QString PlainButtonText(const QString& text);
};

} // namespace Vt::Controls
