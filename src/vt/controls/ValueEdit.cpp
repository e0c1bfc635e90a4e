#include "vt/controls/ValueEdit.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace Vt::Controls
{

namespace
{

// The frame's line, then a pixel of padding on either side of the text.
constexpr int cBorder = 1;
constexpr int cPadding = 1;
constexpr qreal cRadius = 2.0;

} // namespace

ValueEdit::ValueEdit(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    setTextMargins(cBorder + cPadding, 0, cBorder + cPadding, 0);
}

void ValueEdit::SetColours(const Colours& colours)
{
    m_colours = colours;
    QPalette p = palette();
    // The frame and its fill are painted here; the line edit draws only text and selection.
    p.setColor(QPalette::Base, Qt::transparent);
    p.setColor(QPalette::Text, colours.text);
    p.setColor(QPalette::Disabled, QPalette::Text, colours.disabledText);
    p.setColor(QPalette::Highlight, colours.accent);
    setPalette(p);
    update();
}

QSize ValueEdit::sizeHint() const
{
    // The text's line, the line edit's own margin of a pixel above and below, and the frame.
    return {QLineEdit::sizeHint().width(), std::max(fontMetrics().height(), 14) + 2 + 2 * cBorder};
}

QSize ValueEdit::minimumSizeHint() const
{
    return {QLineEdit::minimumSizeHint().width(), sizeHint().height()};
}

void ValueEdit::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(hasFocus() ? m_colours.accent : m_colours.border, cBorder));
        painter.setBrush(m_colours.background);
        const qreal half = cBorder / 2.0;
        painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), cRadius, cRadius);
    }
    QLineEdit::paintEvent(event);
}

} // namespace Vt::Controls
