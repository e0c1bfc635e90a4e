// Fills a panel with the views of an observed collection of view sources (the open device
// panels of a page) and keeps it in step with the collection.
#pragma once

#include "vt/controls/FabricatorImpl.h"

namespace Vt::Controls
{

class Fabricator
{
public:
    using Source = FabricatorImpl::Source;

    static const Source* GetItemsSource(StackPanel& panel);
    static void SetItemsSource(StackPanel& panel, const Source* source);

private:
    static FabricatorImpl& GetFabricator(StackPanel& panel);
};

} // namespace Vt::Controls
