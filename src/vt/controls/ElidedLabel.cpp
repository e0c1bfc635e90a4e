/*
 * Draws the label's text itself, cut to the width inside the margins, while QLabel keeps the whole
 * text. ShownText is computed anew at each call, so the tool tip has to be refreshed whenever the
 * text, size or font changes; SetFullText, resizeEvent and changeEvent do this. Calling setText
 * directly would leave the old tool tip.
 */
#include "vt/controls/ElidedLabel.h"

#include "vt/controls/Utils.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QtMath>

namespace Vt::Controls
{

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void ElidedLabel::SetFullText(const QString& text)
{
    if (text == this->text())
        return;
    setText(text);
    updateGeometry();
    UpdateToolTip();
}

int ElidedLabel::TextWidth() const
{
    return std::max(contentsRect().width() - 2 * margin(), 0);
}

QString ElidedLabel::ShownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, TextWidth());
}

int ElidedLabel::WidthFor(const QString& text) const
{
    if (text.isEmpty())
        return 0;
    // Rounded up, with a pixel to spare: eliding measures in fractions of a pixel.
    const QMargins margins = contentsMargins();
    // An advance of 40.2 becomes 41 and then 42, plus the same margins that TextWidth takes off
    // again.
    return qCeil(QFontMetricsF(font()).horizontalAdvance(text)) + 1 + margins.left() + margins.right() +
           2 * margin();
}

QSize ElidedLabel::sizeHint() const
{
    return {WidthFor(text()), QLabel::sizeHint().height()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    // A text narrower than the ellipsis keeps its own width as the minimum, and an empty one needs
    // none.
    return {std::min(WidthFor(text()), WidthFor(QString(QChar(0x2026)))), QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(), ShownText(),
                          foregroundRole());
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    UpdateToolTip();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
    {
        updateGeometry();
        UpdateToolTip();
    }
}

void ElidedLabel::UpdateToolTip()
{
    setToolTip(IsElided() ? Utils::PlainToolTip(text()) : QString());
}

} // namespace Vt::Controls
