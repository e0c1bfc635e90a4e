#include "vt/controls/LazyComboBox.h"

#include <QEvent>

namespace Vt::Controls
{

bool LazyComboBox::HasPopup() const
{
    // The popup is the one child window a combo box has.
    for (const QObject* child : children())
    {
        if (child->isWidgetType() && static_cast<const QWidget*>(child)->isWindow())
            return true;
    }
    return false;
}

void LazyComboBox::changeEvent(QEvent* event)
{
    // Qt's handling of a font change sets the popup's font (building it) and drops the cached
    // size hints. Without a popup and before any size hint there is nothing to bring up to date.
    if (event->type() == QEvent::FontChange && !m_sized && lineEdit() == nullptr && !HasPopup())
    {
        m_fontPending = true;
        QWidget::changeEvent(event);
        return;
    }
    if (event->type() == QEvent::FontChange)
        m_fontPending = false;
    QComboBox::changeEvent(event);
}

void LazyComboBox::showPopup()
{
    if (m_fontPending)
    {
        m_fontPending = false;
        QEvent fontChange(QEvent::FontChange);
        QComboBox::changeEvent(&fontChange);
    }
    QComboBox::showPopup();
}

QSize LazyComboBox::sizeHint() const
{
    m_sized = true;
    return QComboBox::sizeHint();
}

QSize LazyComboBox::minimumSizeHint() const
{
    m_sized = true;
    return QComboBox::minimumSizeHint();
}

} // namespace Vt::Controls
