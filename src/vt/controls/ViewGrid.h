// A grid of declared views: one view per GridViewMaker in Views, placed in the maker's cell,
// made by ViewFactory when the grid is shown or gets another factory, and remade when a
// maker's view type changes. The grid's rows and columns are declared by the view; a row or
// column holding a single stretching view shares out the spare room (1*), the others keep
// their content's size (auto).
#pragma once

#include "vt/controls/ViewMaker.h"

#include <QGridLayout>
#include <QWidget>
#include <memory>
#include <vector>

namespace Vt::Controls
{

class ViewGrid : public QWidget
{
    Q_OBJECT

public:
    enum class Length
    {
        Auto, // the size of the content
        Star, // a share of the spare room
    };

    explicit ViewGrid(QWidget* parent = nullptr);

    std::vector<std::unique_ptr<GridViewMaker>>& Views() { return m_views; }
    GridViewMaker& AddView(std::int32_t viewType, int row, int column, int rowSpan = 1, int columnSpan = 1);

    // The declared rows and columns, all automatic at first.
    void SetRowCount(int rows);
    void SetColumnCount(int columns);
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    Length RowHeight(int row) const { return m_rows.at(static_cast<std::size_t>(row)); }
    Length ColumnWidth(int column) const { return m_columns.at(static_cast<std::size_t>(column)); }

    Common::Views::IViewFactory* ViewFactory() const { return m_viewFactory; }
    void SetViewFactory(Common::Views::IViewFactory* factory);

    // The view of the first maker placed at (column, row), or null.
    QWidget* GetAt(int column, int row) const;

    void Populate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnMakerChanged(GridViewMaker& maker);
    void SetRowHeight(int row, Length length);
    void SetColumnWidth(int column, Length length);

    QGridLayout* m_layout;
    std::vector<std::unique_ptr<GridViewMaker>> m_views;
    std::vector<Length> m_rows;
    std::vector<Length> m_columns;
    Common::Views::IViewFactory* m_viewFactory = nullptr;
};

} // namespace Vt::Controls
