/*
 * Stores the descriptors and the factory for one panel and refills the panel each time either is
 * set.
 */
#include "vt/controls/PopulatorImpl.h"

#include <QWidget>

namespace Vt::Controls
{

PopulatorImpl::PopulatorImpl(StackPanel& panel) : QObject(&panel), m_panelRef(&panel)
{
}

void PopulatorImpl::SetItemsSource(std::optional<std::vector<Common::ViewModels::ViewDescriptor>> source)
{
    m_itemsSource = std::move(source);
    Populate();
}

void PopulatorImpl::SetViewFactory(Common::Views::IViewFactory* factory)
{
    m_viewFactory = factory;
    Populate();
}

void PopulatorImpl::Populate()
{
    // Taking the source or factory away leaves the present views in place.
    if (!m_itemsSource || !m_viewFactory || !m_panelRef)
        return;
    m_panelRef->ClearChildren();
    for (const auto& descriptor : *m_itemsSource)
    {
        // A descriptor for which the factory returns null is skipped.
        if (QWidget* view = m_viewFactory->CreateView(descriptor))
            m_panelRef->AddChild(view);
    }
}

} // namespace Vt::Controls
