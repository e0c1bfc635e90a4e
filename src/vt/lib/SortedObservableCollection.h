#pragma once
// An observable list kept in ascending natural order by Add and Move (binary-search insert).
// UpdateAt and the inherited index-based operations do not re-sort.
#include "vt/lib/NaturalOrder.h"
#include "vt/lib/ObservableCollection.h"

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace Vt::Lib
{

template <typename T, typename Compare = NaturalOrder<T>>
class SortedObservableCollection : public ObservableCollection<T>
{
public:
    SortedObservableCollection() = default;
    explicit SortedObservableCollection(Compare compare) : m_compare(std::move(compare)) {}

    // Inserts at the index the search finds: in front of the equal element it stopped at, or
    // at the insertion point.
    void Add(T item)
    {
        const int found = Find(item);
        this->InsertItem(static_cast<std::size_t>(found >= 0 ? found : ~found), std::move(item));
    }

    // Removes one element that compares equal to item; returns its index, or the negative
    // complement of the insertion point when none was removed.
    int RemoveUnique(const T& item)
    {
        const int found = Find(item);
        if (found >= 0)
            this->RemoveItem(static_cast<std::size_t>(found));
        return found;
    }

    // Removes every element the predicate picks, from the last to the first.
    template <std::predicate<const T&> Pred> void RemoveAll(Pred predicate)
    {
        for (std::size_t i = this->Count(); i-- > 0;)
        {
            if (predicate((*this)[i]))
                this->RemoveItem(i);
        }
    }

    // For each given item: removes the first element equal to it (by equality, not order).
    template <typename Range> void RemoveItems(const Range& items)
    {
        for (const auto& item : items)
            this->Remove(item);
    }

    // Takes item out (the first equal element) and adds it again, after its sort key changed.
    void Move(const T& item)
    {
        T copy = item;
        this->Remove(item);
        Add(std::move(copy));
    }

    // Replaces the element at index without re-sorting: the caller guarantees the place.
    void UpdateAt(T item, std::size_t index)
    {
        if (index >= this->Count())
            throw std::out_of_range("index");
        this->RemoveItem(index);
        this->InsertItem(index, std::move(item));
    }

    // The first element in list order that the predicate picks, or an empty T.
    template <std::predicate<const T&> Pred> T Find(Pred predicate) const
    {
        for (const auto& element : *this)
        {
            if (predicate(element))
                return element;
        }
        return T{};
    }

    // Binary search: the index of an equal element, or the complement of the insertion point.
    int Find(const T& item) const
    {
        int lo = 0;
        int hi = static_cast<int>(this->Count()) - 1;
        while (lo <= hi)
        {
            const int mid = lo + ((hi - lo) / 2);
            const int order = m_compare((*this)[static_cast<std::size_t>(mid)], item);
            if (order == 0)
                return mid;
            if (order < 0)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        return ~lo;
    }

private:
    Compare m_compare;
};

} // namespace Vt::Lib
