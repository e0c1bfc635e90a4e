/*
 * Keeps a vector and reports changes to it through events. Adding, inserting and removing go
 * through InsertItem or RemoveItem, which change the vector first and then call Notify; Clear
 * empties it and notifies by itself. Handlers raised there therefore find the new contents in the
 * list. Derived classes can call the two protected methods directly, and then must supply a valid
 * index themselves.
 */
#pragma once
// A list that announces each insertion and removal: one CollectionChanged, then
// PropertyChanged("Count") and PropertyChanged("Item[]").
#include "vt/lib/IReadOnlyObservableCollection.h"
#include "vt/lib/Notifier.h"

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Vt::Lib
{

template <typename T>
class ObservableCollection : public Notifier, public virtual IReadOnlyObservableCollection<T>
{
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    ObservableCollection() = default;
    ObservableCollection(const ObservableCollection&) = default;
    ObservableCollection& operator=(const ObservableCollection&) = default;
    ~ObservableCollection() override = default;

    CollectionChangedEvent& CollectionChanged() const override { return m_collectionChanged; }
    const std::vector<T>& Items() const override { return m_items; }

    std::size_t Count() const { return m_items.size(); }
    bool Empty() const { return m_items.empty(); }
    const T& operator[](std::size_t index) const { return m_items[index]; }
    const T& At(std::size_t index) const { return m_items.at(index); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    // Index of the first element equal to item, or -1.
    int IndexOf(const T& item) const
    {
        // Linear search by ==, so the first of several duplicates wins: in {5, 7, 7}, looking for
        // 7 gives 1.
        for (std::size_t i = 0; i < m_items.size(); ++i)
        {
            if (m_items[i] == item)
                return static_cast<int>(i);
        }
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item) { InsertItem(m_items.size(), std::move(item)); }

    void Insert(std::size_t index, T item)
    {
        // An index equal to the size is allowed and appends; RemoveAt rejects it, as no element
        // stands there.
        if (index > m_items.size())
            throw std::out_of_range("index");
        InsertItem(index, std::move(item));
    }

    void RemoveAt(std::size_t index)
    {
        if (index >= m_items.size())
            throw std::out_of_range("index");
        RemoveItem(index);
    }

    // Removes the first element equal to item; returns whether there was one.
    bool Remove(const T& item)
    {
        const int index = IndexOf(item);
        if (index < 0)
            return false;
        // From here on only the index is used, so item may refer to the very element being erased.
        RemoveItem(static_cast<std::size_t>(index));
        return true;
    }

    void Clear()
    {
        m_items.clear();
        // Raised even when the list was already empty. Reset concerns the whole list, so its index
        // is just 0.
        Notify(CollectionChange{CollectionChange::Kind::Reset, 0});
    }

protected:
    // Does not check index: it must be at most the size, which Add and Insert ensure.
    void InsertItem(std::size_t index, T item)
    {
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        Notify(CollectionChange{CollectionChange::Kind::Add, index});
    }

    // Does not check index: it must be below the size. The change carries the position the element
    // had, which after the erase belongs to its successor, if there is one.
    void RemoveItem(std::size_t index)
    {
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
        Notify(CollectionChange{CollectionChange::Kind::Remove, index});
    }

private:
    void Notify(const CollectionChange& change)
    {
        m_collectionChanged.Raise(change);
        // The base class depends on T, so its names are found only through this->.
        NotifyChanged(this->cCountProperty);
        NotifyChanged(this->cItemsProperty);
    }

    std::vector<T> m_items;
    // Mutable so that the const CollectionChanged() can hand out a reference that is not const.
    mutable CollectionChangedEvent m_collectionChanged;
};

} // namespace Vt::Lib
