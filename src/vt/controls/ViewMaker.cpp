/*
 * Remembers a view type and the widget last made from it, and reports a changed type through
 * OnChanged.
 */
#include "vt/controls/ViewMaker.h"

#include "vt/common/views/IViewFactory.h"

namespace Vt::Controls
{

void ViewMaker::SetViewType(std::int32_t viewType)
{
    if (viewType == m_viewType)
        return;
    // Stored before the callback, whose handler may call MakeView.
    m_viewType = viewType;
    if (OnChanged)
        OnChanged(*this);
}

QWidget* ViewMaker::MakeView(Common::Views::IViewFactory& factory)
{
    m_element = factory.CreateView(m_viewType, nullptr);
    return m_element;
}

} // namespace Vt::Controls
