#include "vt/controls/LimitedTextBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

namespace Vt::Controls
{
namespace
{

// Refuses every edit whose resulting text the box does not accept. QLineEdit then keeps the
// text it had, so an over-long paste is refused as a whole.
class BudgetValidator : public QValidator
{
public:
    explicit BudgetValidator(const LimitedTextBox& box) : QValidator(nullptr), m_box(box) {}

    State validate(QString& input, int&) const override
    {
        return m_box.Accepts(input) ? Acceptable : Invalid;
    }

private:
    const LimitedTextBox& m_box;
};

} // namespace

LimitedTextBox::LimitedTextBox(QWidget* parent) : QLineEdit(parent)
{
    setInputMethodHints(inputMethodHints() | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    auto* validator = new BudgetValidator(*this);
    validator->setParent(this);
    setValidator(validator);
}

std::optional<qsizetype> LimitedTextBox::EncodedLength(QStringView text, Vt::Controls::TextEncoding encoding)
{
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        const char16_t c = text[i].unicode();
        if (encoding == TextEncoding::Ascii)
        {
            if (c > 0x7F)
                return std::nullopt;
            ++bytes;
            continue;
        }
        if (QChar::isHighSurrogate(c))
        {
            if (i + 1 >= text.size() || !QChar::isLowSurrogate(text[i + 1].unicode()))
                return std::nullopt;
            ++i;
            bytes += 4; // a pair is 4 bytes in UTF-16 and in UTF-8
            continue;
        }
        if (QChar::isLowSurrogate(c))
            return std::nullopt;
        if (encoding == TextEncoding::Utf8)
            bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        else
            bytes += 2;
    }
    return bytes;
}

bool LimitedTextBox::Accepts(QStringView text) const
{
    const std::optional<qsizetype> bytes = EncodedLength(text, m_encoding);
    return bytes && (m_maxLengthBytes <= 0 || *bytes <= m_maxLengthBytes);
}

void LimitedTextBox::focusInEvent(QFocusEvent* event)
{
    // A closing context menu or a reactivated window gives back the focus of the same edit.
    const bool resumed =
        event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason;
    if (!resumed || !m_oldText)
        m_oldText = text();
    QLineEdit::focusInEvent(event);
}

void LimitedTextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A context menu or another window takes the focus only for a while: the edit goes on.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    const QString current = text();
    const bool changed = !m_oldText || current != *m_oldText;
    m_oldText.reset();
    if (changed)
        emit OnTextEntered(current);
    emit LostFocus();
}

void LimitedTextBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        MoveFocusOn();
        return;
    case Qt::Key_Escape:
        event->accept();
        if (m_oldText)
            setText(*m_oldText);
        MoveFocusOn();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void LimitedTextBox::MoveFocusOn()
{
    // Leaving the box is what commits; with nowhere else to go, the focus is dropped.
    if (!focusNextChild() || hasFocus())
        clearFocus();
}

} // namespace Vt::Controls
