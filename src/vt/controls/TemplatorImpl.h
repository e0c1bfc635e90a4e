// The Templator of one panel: one element per item of an observed collection, made by the
// data template and kept in step with the collection's adds, removes and resets. Held by the
// panel as a child object; it watches the panel only weakly. The collection must outlive the
// panel or be unset first, and raise its changes on the UI thread.
#pragma once

#include "vt/controls/StackPanel.h"
#include "vt/lib/Event.h"
#include "vt/lib/IReadOnlyObservableCollection.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <utility>

namespace Vt::Controls
{

template <class T> class TemplatorImpl : public QObject
{
public:
    using Source = Lib::IReadOnlyObservableCollection<T>;
    // Makes the element shown for an item; null makes none.
    using DataTemplate = std::function<QWidget*(const T&)>;

    explicit TemplatorImpl(StackPanel& panel) : QObject(&panel), m_panelRef(&panel) {}

    const Source* ItemsSource() const { return m_itemsSource; }

    // A new source is shown and followed; null stops following the current one, which stays
    // stored together with its elements (so setting it again changes nothing).
    void SetItemsSource(const Source* source)
    {
        if (source == m_itemsSource)
            return;
        m_subscription.Unsubscribe();
        if (!source)
            return;
        m_itemsSource = source;
        Populate();
        m_subscription = source->CollectionChanged().Subscribe([this](const Lib::CollectionChange& change)
                                                               { OnCollectionChanged(change); });
    }

    const DataTemplate& GetDataTemplate() const { return m_dataTemplate; }
    void SetDataTemplate(DataTemplate dataTemplate)
    {
        m_dataTemplate = std::move(dataTemplate);
        Populate();
    }

    void Populate()
    {
        if (!m_panelRef)
            return;
        if (!m_clearsWithoutSource && !m_itemsSource)
            return;
        m_panelRef->ClearChildren();
        if (!m_itemsSource || !m_dataTemplate)
            return;
        for (const T& item : m_itemsSource->Items())
        {
            if (QWidget* element = m_dataTemplate(item))
                m_panelRef->AddChild(element);
        }
    }

protected:
    // For a generator that brings its own template and leaves the panel alone until it has a
    // source.
    TemplatorImpl(StackPanel& panel, DataTemplate dataTemplate)
        : QObject(&panel), m_panelRef(&panel), m_dataTemplate(std::move(dataTemplate)),
          m_clearsWithoutSource(false)
    {
    }

private:
    void OnCollectionChanged(const Lib::CollectionChange& change)
    {
        if (!m_panelRef || !m_itemsSource)
            return;
        const auto& items = m_itemsSource->Items();
        const int index = static_cast<int>(change.index);
        switch (change.kind)
        {
        case Lib::CollectionChange::Kind::Add:
            // Where the panel lacks elements for earlier items (none could be made), the new
            // one goes last rather than nowhere.
            if (m_dataTemplate && change.index < items.size())
            {
                if (QWidget* element = m_dataTemplate(items[change.index]))
                    m_panelRef->InsertChild(std::min(index, m_panelRef->ChildCount()), element);
            }
            break;
        case Lib::CollectionChange::Kind::Remove:
            if (index < m_panelRef->ChildCount())
                m_panelRef->RemoveChildAt(index);
            break;
        case Lib::CollectionChange::Kind::Reset:
            Populate();
            break;
        }
    }

    QPointer<StackPanel> m_panelRef;
    const Source* m_itemsSource = nullptr;
    DataTemplate m_dataTemplate;
    bool m_clearsWithoutSource = true;
    Lib::Subscription m_subscription;
};

} // namespace Vt::Controls
