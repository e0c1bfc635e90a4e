/*
 * Draws check box and radio button indicators itself, adds a frame over Fusion's on unfocused text
 * boxes, and leaves other primitives to Fusion. The two outline colours are copied from the theme
 * at construction, so a later change in the theme does not reach them. Fill, mark and focus
 * colours come from the option's palette at each draw.
 */
#include "vt/controls/ThemeStyle.h"

#include "vt/controls/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace Vt::Controls
{

ThemeStyle::ThemeStyle(const Theme& theme)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))),
      m_outline(theme.Color(QStringLiteral("brushControlOutline"))),
      m_disabledOutline(theme.Color(QStringLiteral("brushTextDisabled")))
{
}

void ThemeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (option != nullptr && painter != nullptr &&
        (element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton))
    {
        // Fusion is bypassed here, so DrawIndicator has to show each state itself: disabled,
        // focused, pressed, ticked and partly ticked.
        DrawIndicator(element == PE_IndicatorRadioButton, *option, *painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // An empty text box is nothing but its frame: over Fusion's, one that shows. A focused
    // box keeps Fusion's frame in the highlight colour.
    if (element == PE_FrameLineEdit && option != nullptr && painter != nullptr &&
        (option->state & State_HasFocus) == 0)
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen((option->state & State_Enabled) ? m_outline : m_disabledOutline, 1.0));
        painter->setBrush(Qt::NoBrush);
        // A 1-pixel pen is centred on its path, so the half-pixel inset keeps the line on whole
        // pixels inside the rectangle: a width of 16 gives a path from 0.5 to 15.5.
        painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 2.0, 2.0);
        painter->restore();
    }
}

void ThemeStyle::DrawIndicator(bool round, const QStyleOption& option, QPainter& painter) const
{
    const bool enabled = (option.state & State_Enabled) != 0;
    QColor outline = enabled ? m_outline : m_disabledOutline;
    // Focus shows only once it has been moved by keyboard; after a mouse click the normal outline
    // stays.
    if ((option.state & State_HasFocus) && (option.state & State_KeyboardFocusChange))
        outline = option.palette.color(QPalette::Highlight);
    QColor fill = option.palette.color(QPalette::Base);
    if (option.state & State_Sunken)
        fill = fill.lighter(170);
    const QColor mark = option.palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF box = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(outline, 1.0));
    painter.setBrush(fill);
    if (round)
        painter.drawEllipse(box);
    else
        painter.drawRoundedRect(box, 2.0, 2.0);

    // The marks scale with the box. A 16-pixel indicator gives w = 15, so the radio dot has a
    // radius of 3.75.
    const qreal w = box.width();
    const qreal h = box.height();
    if (round)
    {
        if (option.state & State_On)
        {
            painter.setPen(Qt::NoPen);
            painter.setBrush(mark);
            painter.drawEllipse(box.center(), w * 0.25, h * 0.25);
        }
    }
    else if (option.state & State_NoChange)
    {
        // Tested before State_On, so a partly ticked box gets a dash. The pen is a seventh of the
        // width, about 2.1 at w = 15, and stays at 1.5 for boxes narrower than 10.5.
        painter.setPen(QPen(mark, std::max(1.5, w / 7.0), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(box.left() + w * 0.25, box.center().y()),
                         QPointF(box.right() - w * 0.25, box.center().y()));
    }
    else if (option.state & State_On)
    {
        QPainterPath tick;
        tick.moveTo(box.left() + w * 0.24, box.top() + h * 0.52);
        tick.lineTo(box.left() + w * 0.42, box.top() + h * 0.70);
        tick.lineTo(box.left() + w * 0.77, box.top() + h * 0.30);
        painter.setPen(QPen(mark, std::max(1.5, w / 7.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The fill brush is still set, and drawPath would fill the open tick as if its ends were
        // joined.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    }
    painter.restore();
}

} // namespace Vt::Controls
