/*
 * Fills a QGridLayout with widgets made from the declared makers. Populate hooks each maker's
 * OnChanged to OnMakerChanged and calls it once, so first creation and later remaking share one
 * path. It runs on a new factory and on each show that the application itself causes, and does
 * nothing until a factory is set.
 */
#include "vt/controls/ViewGrid.h"

#include "vt/common/views/IViewFactory.h"

#include <QShowEvent>

namespace Vt::Controls
{
namespace
{

// GrowFlag is part of Minimum, Preferred and Expanding alike, so all of these count as stretching;
// Fixed and Maximum do not.
bool Stretches(QSizePolicy::Policy policy)
{
    return (policy & QSizePolicy::GrowFlag) != 0;
}

} // namespace

ViewGrid::ViewGrid(QWidget* parent) : QWidget(parent), m_layout(new QGridLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

// The reference stays good when more views are added, because the vector holds pointers. The view
// itself is made by the next Populate.
GridViewMaker& ViewGrid::AddView(std::int32_t viewType, int row, int column, int rowSpan, int columnSpan)
{
    auto maker = std::make_unique<GridViewMaker>(viewType);
    maker->Row = row;
    maker->Column = column;
    maker->RowSpan = rowSpan;
    maker->ColumnSpan = columnSpan;
    m_views.push_back(std::move(maker));
    return *m_views.back();
}

void ViewGrid::SetRowCount(int rows)
{
    // Sized first, since SetRowHeight ignores rows outside m_rows. A negative count leaves no
    // rows.
    m_rows.assign(static_cast<std::size_t>(std::max(0, rows)), Length::Auto);
    for (int r = 0; r < rows; ++r)
        SetRowHeight(r, Length::Auto);
}

void ViewGrid::SetColumnCount(int columns)
{
    m_columns.assign(static_cast<std::size_t>(std::max(0, columns)), Length::Auto);
    for (int c = 0; c < columns; ++c)
        SetColumnWidth(c, Length::Auto);
}

void ViewGrid::SetRowHeight(int row, Length length)
{
    if (row < 0 || row >= RowCount())
        return;
    m_rows[static_cast<std::size_t>(row)] = length;
    m_layout->setRowStretch(row, length == Length::Star ? 1 : 0);
}

void ViewGrid::SetColumnWidth(int column, Length length)
{
    if (column < 0 || column >= ColumnCount())
        return;
    m_columns[static_cast<std::size_t>(column)] = length;
    m_layout->setColumnStretch(column, length == Length::Star ? 1 : 0);
}

void ViewGrid::SetViewFactory(Common::Views::IViewFactory* factory)
{
    if (m_viewFactory && m_viewFactory == factory)
        return;
    m_viewFactory = factory;
    Populate();
}

QWidget* ViewGrid::GetAt(int column, int row) const
{
    for (const auto& maker : m_views)
    {
        if (maker->Row == row && maker->Column == column)
            return maker->Element();
    }
    return nullptr;
}

void ViewGrid::Populate()
{
    if (!m_viewFactory || m_views.empty())
        return;
    for (const auto& maker : m_views)
    {
        GridViewMaker* gridMaker = maker.get();
        // The callback hands over a plain ViewMaker, so the grid maker with its cell is captured
        // instead.
        maker->OnChanged = [this, gridMaker](ViewMaker&) { OnMakerChanged(*gridMaker); };
        OnMakerChanged(*gridMaker);
    }
}

void ViewGrid::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window; the views are kept then.
    if (!event->spontaneous())
        Populate();
}

void ViewGrid::OnMakerChanged(GridViewMaker& maker)
{
    if (!m_viewFactory)
        return;
    // The old view must be taken out before MakeView, which overwrites Element().
    if (QWidget* old = maker.Element())
    {
        m_layout->removeWidget(old);
        old->hide();
        old->setParent(nullptr);
        // Deferred deletion keeps the old view alive until the event loop runs again, in case the
        // change came from one of its own handlers.
        old->deleteLater();
        SetRowHeight(maker.Row, Length::Auto);
        SetColumnWidth(maker.Column, Length::Auto);
    }
    QWidget* element = maker.MakeView(*m_viewFactory);
    if (!element)
        return;
    const QSizePolicy policy = element->sizePolicy();
    // A view spanning several rows leaves its first row automatic: an Expanding view gives Star
    // with RowSpan 1 but Auto with RowSpan 2.
    SetRowHeight(maker.Row,
                 maker.RowSpan == 1 && Stretches(policy.verticalPolicy()) ? Length::Star : Length::Auto);
    SetColumnWidth(maker.Column, maker.ColumnSpan == 1 && Stretches(policy.horizontalPolicy())
                                     ? Length::Star
                                     : Length::Auto);
    m_layout->addWidget(element, maker.Row, maker.Column, maker.RowSpan, maker.ColumnSpan);
    element->show();
}

} // namespace Vt::Controls
