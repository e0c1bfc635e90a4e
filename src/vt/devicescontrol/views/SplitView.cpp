/*
 * Places a side pane and a content widget by hand, without a Qt layout. Changes of pane, content,
 * open state, mode or size all end in Arrange, which works out both rectangles from the current
 * state alone.
 */
#include "vt/devicescontrol/views/SplitView.h"

#include <algorithm>

namespace Vt::DevicesControl::Views
{

SplitView::SplitView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("splitView"));
}

void SplitView::SetPane(QWidget* pane)
{
    delete m_pane.data();
    m_pane = pane;
    if (pane)
    {
        pane->setParent(this);
        // In the overlay mode the content lies beneath the open pane and would show through an
        // unfilled background.
        pane->setAutoFillBackground(true);
        pane->show();
    }
    Arrange();
}

void SplitView::SetContent(QWidget* content)
{
    delete m_content.data();
    m_content = content;
    if (content)
    {
        content->setParent(this);
        content->show();
    }
    Arrange();
}

void SplitView::SetIsPaneOpen(bool isOpen)
{
    if (isOpen == m_isPaneOpen)
        return;
    // The state changes before the handler runs, so a handler asking IsPaneOpen gets the new value
    // while the geometry is still the old one.
    m_isPaneOpen = isOpen;
    if (isOpen && m_onPaneOpening)
        m_onPaneOpening();
    else if (!isOpen && m_onPaneClosing)
        m_onPaneClosing();
    Arrange();
}

void SplitView::SetDisplayMode(DisplayMode mode)
{
    m_displayMode = mode;
    Arrange();
}

QSize SplitView::sizeHint() const
{
    return {960, 600};
}

QSize SplitView::minimumSizeHint() const
{
    return {cOpenPaneLength + 120, 200};
}

void SplitView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Arrange();
}

void SplitView::Arrange()
{
    // At width 960 with the pane open, inline content starts at 300 and is 660 wide; overlay
    // content starts at 48 and is 912 wide, its first 252 pixels covered.
    const int paneWidth = std::min(width(), m_isPaneOpen ? cOpenPaneLength : cCompactPaneLength);
    const int contentLeft =
        m_displayMode == DisplayMode::CompactInline ? paneWidth : std::min(width(), cCompactPaneLength);
    if (m_content)
        m_content->setGeometry(contentLeft, 0, std::max(0, width() - contentLeft), height());
    if (m_pane)
    {
        m_pane->setGeometry(0, 0, paneWidth, height());
        m_pane->raise();
    }
}

} // namespace Vt::DevicesControl::Views
