#include "vt/controls/ElidedLabel.h"

#include "vt/controls/Utils.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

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

QSize ElidedLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return {fontMetrics().horizontalAdvance(text()) + margins.left() + margins.right() + 2 * margin(),
            QLabel::sizeHint().height()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    const int ellipsis = text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(QChar(0x2026));
    return {ellipsis + margins.left() + margins.right() + 2 * margin(), QLabel::minimumSizeHint().height()};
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
