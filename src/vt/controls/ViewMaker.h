// One declared child of a ViewStackPanel: the view type to make, and the view it made last.
// Changing the view type to another value has the panel make that view anew.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace Vt::Common::Views
{
class IViewFactory;
}

namespace Vt::Controls
{

class ViewMaker
{
public:
    using OnChange = std::function<void(ViewMaker&)>;

    explicit ViewMaker(std::int32_t viewType = 0) : m_viewType(viewType) {}
    virtual ~ViewMaker() = default;

    std::int32_t ViewType() const { return m_viewType; }
    void SetViewType(std::int32_t viewType);

    // The view made last; null before, or once its panel has deleted it.
    QWidget* Element() const { return m_element; }

    // Element = the factory's view of this type, without a view model.
    QWidget* MakeView(Common::Views::IViewFactory& factory);

    OnChange OnChanged;

private:
    std::int32_t m_viewType;
    QPointer<QWidget> m_element;
};

// A declared child of a ViewGrid, with its cell.
class GridViewMaker : public ViewMaker
{
public:
    using ViewMaker::ViewMaker;

    int Row = 0;
    int Column = 0;
    int RowSpan = 1;
    int ColumnSpan = 1;
};

} // namespace Vt::Controls
