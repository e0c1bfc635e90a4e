/*
 * Stateless helpers: a recursive search of child widgets, a brief disabling that drops focus, and
 * two escapes for text shown literally.
 */
#include "vt/controls/Utils.h"

namespace Vt::Controls
{

QWidget* Utils::FindChild(const QWidget* parent, const QString& name)
{
    if (parent == nullptr)
        return nullptr;
    for (QObject* object : parent->children())
    {
        auto* child = qobject_cast<QWidget*>(object);
        // Layouts and other non-widget children are skipped together with anything below them.
        if (child == nullptr)
            continue;
        if (child->objectName() == name)
            return child;
        if (QWidget* found = FindChild(child, name))
            return found;
    }
    return nullptr;
}

void Utils::LoseFocus(QWidget* control)
{
    if (control == nullptr)
        return;
    const Qt::FocusPolicy policy = control->focusPolicy();
    // The control's own setting, not the one it inherits from a disabled parent.
    const bool explicitlyDisabled = control->testAttribute(Qt::WA_ForceDisabled);
    control->setFocusPolicy(Qt::NoFocus);
    // Disabling a focused widget makes Qt move the focus on.
    control->setEnabled(false);
    // Covers the case where disabling left the focus here.
    if (control->hasFocus())
        control->clearFocus();
    // Under a disabled parent this only clears the control's own setting; it stays disabled with
    // the parent.
    control->setEnabled(!explicitlyDisabled);
    control->setFocusPolicy(policy);
}

QString Utils::PlainToolTip(const QString& text)
{
    if (text.isEmpty())
        return {};
    // The pre style keeps line breaks and runs of spaces, which rich text would otherwise
    // collapse.
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped());
}

QString Utils::PlainButtonText(const QString& text)
{
    // replace edits in place, hence the copy; "A&B" becomes "A&&B".
    QString doubled = text;
    return doubled.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace Vt::Controls
