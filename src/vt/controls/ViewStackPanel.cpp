/*
 * Fills a stack panel with widgets made from the declared makers, in their order. Populate hooks
 * each maker to OnMakerChanged and runs it once, on a new factory and on each show not caused by
 * the window system.
 */
#include "vt/controls/ViewStackPanel.h"

#include "vt/common/views/IViewFactory.h"

#include <QShowEvent>

namespace Vt::Controls
{

ViewStackPanel::ViewStackPanel(QWidget* parent) : StackPanel(Qt::Vertical, parent)
{
}

ViewMaker& ViewStackPanel::AddView(std::int32_t viewType)
{
    m_views.push_back(std::make_unique<ViewMaker>(viewType));
    return *m_views.back();
}

void ViewStackPanel::SetViewFactory(Common::Views::IViewFactory* factory)
{
    if (m_viewFactory && m_viewFactory == factory)
        return;
    m_viewFactory = factory;
    Populate();
}

void ViewStackPanel::Populate()
{
    if (!m_viewFactory || m_views.empty())
        return;
    for (const auto& maker : m_views)
    {
        maker->OnChanged = [this](ViewMaker& changed) { OnMakerChanged(changed); };
        OnMakerChanged(*maker);
    }
}

void ViewStackPanel::showEvent(QShowEvent* event)
{
    StackPanel::showEvent(event);
    if (!event->spontaneous())
        Populate();
}

void ViewStackPanel::OnMakerChanged(ViewMaker& maker)
{
    if (!m_viewFactory)
        return;
    // Looked up before MakeView, which overwrites Element() and with it the only link to the old
    // child.
    const int index = IndexOfChild(maker.Element());
    QWidget* element = maker.MakeView(*m_viewFactory);
    if (index >= 0)
    {
        // Replacing at the same index keeps the maker's place among its siblings.
        if (element)
            ReplaceChild(index, element);
        else
            RemoveChildAt(index);
    }
    else if (element)
    {
        AddChild(element);
    }
}

} // namespace Vt::Controls
