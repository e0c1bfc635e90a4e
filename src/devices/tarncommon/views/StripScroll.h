#pragma once
// The scroller of a Tarn operation page's row of strips: sideways only, and always as tall as
// its strips, so that a list of device panels gives each panel the room it needs instead of
// squeezing them all.
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace Devices::TarnCommon::Views
{

class StripScroll final : public QScrollArea
{
public:
    explicit StripScroll(QWidget* parent = nullptr) : QScrollArea(parent)
    {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setObjectName(QStringLiteral("scroll"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        viewport()->setAutoFillBackground(false);
    }

    QSize minimumSizeHint() const override
    {
        const QSize base = QScrollArea::minimumSizeHint();
        if (!widget())
            return base;
        const int height = widget()->minimumSizeHint().height() + horizontalScrollBar()->sizeHint().height() +
                           2 * frameWidth();
        return {base.width(), std::max(base.height(), height)};
    }
    QSize sizeHint() const override
    {
        const QSize base = QScrollArea::sizeHint();
        return {base.width(), std::max(base.height(), minimumSizeHint().height())};
    }

protected:
    // The strips' height follows what they hold (a view built when shown, a settings panel
    // opened below it): the scroller's own hints change with it, so its layout asks again.
    bool viewportEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::viewportEvent(event);
    }
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::event(event);
    }
};

} // namespace Devices::TarnCommon::Views
