#pragma once
// The device panel's function area as a scroll area: a page wider than the room the panel has
// keeps its own width and scrolls sideways inside the panel, with the bar at the panel's foot,
// where it would otherwise widen the panel (and the whole column of panels) past the window.
// Its height is the page's, and the bar's while the bar shows, so the panel keeps asking for
// the height its page needs.
#include <QScrollArea>

class QVBoxLayout;

namespace Vt::Device::Views
{

class FunctionScroller final : public QScrollArea
{
public:
    explicit FunctionScroller(QWidget* parent = nullptr);

    // Where the page goes.
    QVBoxLayout& PageLayout() const { return *m_pageLayout; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // A page whose height follows its width (text that wraps, rows that flow) tells it through.
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the bar adds to the height while it shows.
    int BarHeight() const;

    QWidget* m_host;
    QVBoxLayout* m_pageLayout;
};

} // namespace Vt::Device::Views
