/*
 * Finds a panel's FabricatorImpl among its child objects and creates it on first use, so even
 * reading the items source of a new panel creates one.
 */
#include "vt/controls/Fabricator.h"

#include <typeinfo>

namespace Vt::Controls
{

FabricatorImpl& Fabricator::GetFabricator(StackPanel& panel)
{
    for (QObject* child : panel.children())
    {
        // Matches the exact type only, not classes derived from it.
        if (typeid(*child) == typeid(FabricatorImpl))
            return static_cast<FabricatorImpl&>(*child);
    }
    return *new FabricatorImpl(panel); // owned by the panel
}

const Fabricator::Source* Fabricator::GetItemsSource(StackPanel& panel)
{
    return GetFabricator(panel).ItemsSource();
}

void Fabricator::SetItemsSource(StackPanel& panel, const Source* source)
{
    GetFabricator(panel).SetItemsSource(source);
}

} // namespace Vt::Controls
