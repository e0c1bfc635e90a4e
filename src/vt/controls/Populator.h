// Fills a panel with one view per view descriptor, made by one view factory. The descriptors
// are read when set; later changes of their list are not followed.
#pragma once

#include "vt/controls/PopulatorImpl.h"

namespace Vt::Controls
{

class Populator
{
public:
    using Descriptors = std::vector<Common::ViewModels::ViewDescriptor>;

    static const std::optional<Descriptors>& GetItemsSource(StackPanel& panel);
    static void SetItemsSource(StackPanel& panel, std::optional<Descriptors> source);
    static Common::Views::IViewFactory* GetViewFactory(StackPanel& panel);
    static void SetViewFactory(StackPanel& panel, Common::Views::IViewFactory* factory);

private:
    // The panel's own Populator, made on first use.
    static PopulatorImpl& GetPopulator(StackPanel& panel);
};

} // namespace Vt::Controls
