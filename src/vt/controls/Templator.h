// Fills a panel with one element per item of an observed collection, made by a data template
// (a function of the item), and keeps it in step with the collection.
#pragma once

#include "vt/controls/TemplatorImpl.h"

#include <typeinfo>

namespace Vt::Controls
{

template <class T> class Templator
{
public:
    using Source = typename TemplatorImpl<T>::Source;
    using DataTemplate = typename TemplatorImpl<T>::DataTemplate;

    static const Source* GetItemsSource(StackPanel& panel) { return GetTemplator(panel).ItemsSource(); }
    static void SetItemsSource(StackPanel& panel, const Source* source)
    {
        GetTemplator(panel).SetItemsSource(source);
    }
    static const DataTemplate& GetDataTemplate(StackPanel& panel)
    {
        return GetTemplator(panel).GetDataTemplate();
    }
    static void SetDataTemplate(StackPanel& panel, DataTemplate dataTemplate)
    {
        GetTemplator(panel).SetDataTemplate(std::move(dataTemplate));
    }

private:
    // The panel's own Templator for items of T, made on first use.
    static TemplatorImpl<T>& GetTemplator(StackPanel& panel)
    {
        for (QObject* child : panel.children())
        {
            if (typeid(*child) == typeid(TemplatorImpl<T>))
                return static_cast<TemplatorImpl<T>&>(*child);
        }
        return *new TemplatorImpl<T>(panel); // owned by the panel
    }
};

} // namespace Vt::Controls
