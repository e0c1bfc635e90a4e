/*
 * Forwards each call to the PopulatorImpl kept among the panel's children, so source and factory
 * set in separate calls, in either order, meet in one object.
 */
#include "vt/controls/Populator.h"

namespace Vt::Controls
{

PopulatorImpl& Populator::GetPopulator(StackPanel& panel)
{
    // Direct children only, or the populator of a nested panel could be taken for this one's.
    if (auto* impl = panel.findChild<PopulatorImpl*>(QString(), Qt::FindDirectChildrenOnly))
        return *impl;
    return *new PopulatorImpl(panel); // owned by the panel
}

const std::optional<Populator::Descriptors>& Populator::GetItemsSource(StackPanel& panel)
{
    return GetPopulator(panel).ItemsSource();
}

void Populator::SetItemsSource(StackPanel& panel, std::optional<Descriptors> source)
{
    GetPopulator(panel).SetItemsSource(std::move(source));
}

Common::Views::IViewFactory* Populator::GetViewFactory(StackPanel& panel)
{
    return GetPopulator(panel).ViewFactory();
}

void Populator::SetViewFactory(StackPanel& panel, Common::Views::IViewFactory* factory)
{
    GetPopulator(panel).SetViewFactory(factory);
}

} // namespace Vt::Controls
