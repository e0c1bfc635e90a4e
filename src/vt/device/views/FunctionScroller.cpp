#include "vt/device/views/FunctionScroller.h"

#include <QEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace Vt::Device::Views
{

FunctionScroller::FunctionScroller(QWidget* parent)
    : QScrollArea(parent), m_host(new QWidget(this)), m_pageLayout(new QVBoxLayout(m_host))
{
    setObjectName(QStringLiteral("functionScroller"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Up and down the column of panels scrolls, not the panel.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The panel's own ground shows through.
    viewport()->setAutoFillBackground(false);
    m_host->setObjectName(QStringLiteral("pageHost"));
    m_pageLayout->setContentsMargins(0, 0, 0, 0);
    setWidget(m_host);
    m_host->installEventFilter(this);
    horizontalScrollBar()->installEventFilter(this);
}

int FunctionScroller::BarHeight() const
{
    return horizontalScrollBar()->isVisibleTo(this) ? horizontalScrollBar()->sizeHint().height() : 0;
}

QSize FunctionScroller::sizeHint() const
{
    if (widget() == nullptr)
        return {};
    const QSize hint = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
    return {hint.width(), hint.height() + BarHeight()};
}

QSize FunctionScroller::minimumSizeHint() const
{
    // Any width: what does not fit scrolls. The page's whole height: the panel does not scroll
    // up and down inside itself, the column of panels does.
    if (widget() == nullptr)
        return {};
    return {0, widget()->minimumSizeHint().height() + BarHeight()};
}

bool FunctionScroller::hasHeightForWidth() const
{
    return m_host->hasHeightForWidth();
}

int FunctionScroller::heightForWidth(int width) const
{
    // Never narrower than the page's minimum: below it the page scrolls, it does not wrap more.
    const int height = m_host->heightForWidth(std::max(width, m_host->minimumSizeHint().width()));
    return height < 0 ? -1 : height + BarHeight();
}

bool FunctionScroller::eventFilter(QObject* watched, QEvent* event)
{
    // The page changed its size, or the bar came or went: the panel asks for its size again.
    if ((watched == m_host && event->type() == QEvent::LayoutRequest) ||
        (watched == horizontalScrollBar() &&
         (event->type() == QEvent::Show || event->type() == QEvent::Hide)))
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

} // namespace Vt::Device::Views
